#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A key-value store of 32-bit ints, 32-bit floats and UTF-8 strings, held in
// memory and written to an SQLite file only by Save. A key holds one value
// of one type: setting it with another type replaces the value, and reading
// it as another type gives the caller's default.
//
// Open loads the whole file. A file that is not a readable store (not a
// database, a foreign schema, a failed integrity check) is logged, moved
// aside to "<file>.corrupt-<timestamp>" and replaced by an empty store.
// Without an open file the store works in memory only and says so once.
//
// Thread-safe. Log listeners must not call back into the store.
class PlayerPrefsStore {
public:
    PlayerPrefsStore();
    // Closes the file without saving (like a quit without Close).
    ~PlayerPrefsStore();
    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

    // Closes any open file (saving it), then loads `file`, creating it when
    // absent. The memory state becomes the file's content. False when the
    // store could not be backed by a file and works in memory only.
    bool Open(const std::filesystem::path& file);
    // Saves, then closes the file. The values stay readable in memory.
    void Close();
    // Writes every change since the last save in one transaction. On failure
    // nothing of it reaches the file, the changes stay pending and the next
    // Save tries again. True when the file holds the memory state.
    bool Save();

    bool IsOpen() const;
    std::filesystem::path File() const;
    // Changes (set or deleted keys, or a DeleteAll) not yet saved.
    bool HasUnsavedChanges() const;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Tests: forgets the memory state without saving and drops the database
    // handle the way a killed process would (no checkpoint), so that a later
    // Open shows exactly what the file kept.
    void SimulateCrashForTests();

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenStatus { Ok, Corrupt, Unavailable };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;
    };

    void SetValue(std::string_view key, Value value);
    OpenResult TryOpenFile();
    OpenResult CheckSchema();
    OpenResult LoadRows();
    OpenResult Fail(int code, std::string_view what);
    bool Prepare(Statement& statement, const char* sql);
    bool Exec(const char* sql);
    bool SaveLocked();
    bool WriteChanges();
    void CloseFile(bool checkpoint);
    void WarnMemoryOnly();

    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;  // keys set or deleted since the last save
    bool clearAll_ = false;                     // DeleteAll since the last save
    bool warnedMemoryOnly_ = false;
    bool saveFailing_ = false;
    std::filesystem::path file_;
    // The statements are declared after the database, so they are finalized first.
    Database db_;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
};

}  // namespace engine
