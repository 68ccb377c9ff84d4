#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "AdPlatformRoutes.h"

namespace adplatform {

// A static file host over one folder, as the maker's configuration service
// is: a GET of "/a/b.config" answers the file a/b.config under the folder.
// Only plain names (letters, digits, ".", "_", "-") in each segment are
// served, never "." or "..", so nothing outside the folder can be read.
class DocumentFolder {
public:
    explicit DocumentFolder(std::filesystem::path root);

    // 200 with the file, 404 when there is no such file; null for a path
    // this host does not serve (an unsafe or empty one).
    std::optional<Reply> Serve(const std::string& path) const;
    static bool IsSafePath(const std::string& path);

private:
    std::filesystem::path root_;
};

}  // namespace adplatform
