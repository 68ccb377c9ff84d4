#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's data folder, the read-only streaming assets and plain file
// access. Failures return false / nothing and write one log line.
//
// Any path piece that comes from data or from a server is joined through
// SafeJoin, which refuses "..", absolute paths and empty names.
class Files {
public:
    // The persistent data folder (created when set or first used). Defaults to
    // $MOTO_DATA_DIR, else $XDG_DATA_HOME/moto, else ~/.local/share/moto;
    // setting an empty path goes back to that default.
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static std::filesystem::path PersistentDataPath();

    // Primary asset root / "StreamingAssets". The game only reads there.
    static std::filesystem::path StreamingAssetsPath();

    // base / relative when `relative` is a safe relative path (no "..", "."
    // or empty pieces, not absolute, no backslash or NUL); nothing otherwise.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& base,
                                                         std::string_view relative);

    static bool CreateDirectory(const std::filesystem::path& dir);  // with parents
    static bool Exists(const std::filesystem::path& path);          // file or folder
    static bool IsFile(const std::filesystem::path& path);
    static bool IsDirectory(const std::filesystem::path& path);

    // Nothing when the file is missing (no log) or unreadable (logged).
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

    // Atomic: a temporary file in the same folder is written, flushed to disk
    // and renamed over `file`; a failed write leaves the old file untouched.
    // Missing parent folders are created.
    static bool WriteText(const std::filesystem::path& file, std::string_view text);
    static bool WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

    // Removes a file or an empty folder; true when nothing is left at `path`.
    static bool Delete(const std::filesystem::path& path);
    // Removes a folder and everything below it; true when nothing is left.
    static bool DeleteDirectory(const std::filesystem::path& dir);

    // Direct children of `dir`, sorted by name; empty when `dir` is missing.
    static std::vector<std::filesystem::path> ListDirectories(const std::filesystem::path& dir);
    // Regular files of `dir` whose name matches `pattern` ("*" any run,
    // "?" one character, everything else literal and case-sensitive).
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dir,
                                                        std::string_view pattern = "*");
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Name of a fresh temporary file next to `file` (used by atomic writes and
    // downloads): ".<name>.tmp-<random>".
    static std::filesystem::path TempPathNextTo(const std::filesystem::path& file);
};

}  // namespace engine
