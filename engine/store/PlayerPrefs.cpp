/*
 * Forwards each static call to one shared PlayerPrefsStore, which holds the values and does the
 * file work, the locking and the reporting of errors.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/store/PlayerPrefsStore.h"

namespace engine {

// The store is built on the first call, whichever static makes it, and C++ guarantees that this
// happens once even with several threads. Its destructor runs at program exit and closes the file
// without saving, so pending changes need Save or Close before then.
PlayerPrefsStore& PlayerPrefs::Store() {
    static PlayerPrefsStore store;
    return store;
}

bool PlayerPrefs::Open(const std::filesystem::path& file) { return Store().Open(file); }
void PlayerPrefs::Close() { Store().Close(); }
bool PlayerPrefs::Save() { return Store().Save(); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

void PlayerPrefs::SimulateCrashForTests() { Store().SimulateCrashForTests(); }

}  // namespace engine
