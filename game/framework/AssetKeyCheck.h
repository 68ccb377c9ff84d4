#pragma once
#include <optional>
#include <string>
#include <string_view>

// Asset keys built from data (a track element's "path", a localised texture
// name) are checked here before anything loads them: a key is relative, its
// folders are separated by '/', and it holds only letters, digits, ' ', '_',
// '-', '.', '(' and ')'. Empty folders, "." and "..", absolute paths, drive
// letters and backslashes are refused.
class AssetKeyCheck {
public:
    static bool IsUsable(std::string_view key);
    // The key when usable; otherwise logs an error naming `what` and gives nothing.
    static std::optional<std::string> Checked(std::string_view key, std::string_view what);
};
