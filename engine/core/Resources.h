#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Loads assets by resource path (relative to an asset root, no extension
// needed). A missing asset gives an empty result and one log line.
class Resources {
public:
    // Text assets: tried as given, then with .txt, .json, .bytes appended.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path);
};

}  // namespace engine
