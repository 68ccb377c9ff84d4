#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefsStore;

// The player's preferences: one process-wide key-value store of 32-bit
// ints, 32-bit floats and UTF-8 strings (see PlayerPrefsStore for the rules).
// Writes stay in memory until Save. The application opens the store in the
// player's data folder at start-up and calls Close (or Save) at a normal
// quit; before Open everything works in memory only.
class PlayerPrefs {
public:
    static constexpr const char* DefaultFileName = "prefs.sqlite";

    static bool Open(const std::filesystem::path& file);
    static void Close();
    static bool Save();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Tests: loses the unsaved state and drops the file as a crash would.
    static void SimulateCrashForTests();

    // The store behind the statics.
    static PlayerPrefsStore& Store();
};

}  // namespace engine
