#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where assets live on disk: the asset root (assets/ of the source tree by
// default) and the generated-asset root the build writes (tables). Every
// asset path is relative and resolves only inside these roots.
class AssetPaths {
public:
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    static std::filesystem::path PrimaryRoot();

    // True when `relative` is a safe relative path: not empty, not absolute,
    // no "..", no empty or "." pieces, no backslashes or NUL.
    static bool IsSafeRelative(std::string_view relative);

    // Finds `relative` (tried as given, then with each of `extensions`
    // appended) in the roots, first root first. Unsafe paths give nothing.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative,
                                                        const std::vector<std::string>& extensions = {});

    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace engine
