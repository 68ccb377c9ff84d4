/*
 * Keeps a map of typed values in memory and mirrors it to an SQLite table. Opening checks the file
 * and loads its rows into values_, after which reads are answered from memory alone. Writes change
 * values_ and note the key in dirty_, or set clearAll_ for a full wipe, and a save replays those
 * marks in one transaction. The public calls take mutex_, while the private helpers expect it to
 * be held or run before the object is shared. Without a usable file the same calls go on working
 * in memory.
 */
#include "engine/store/PlayerPrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored type codes of the "type" column.
constexpr int kTypeInt = 0;
// These codes are stored in players' files, so a changed number would make existing rows load as
// another type or be dropped.
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// How long SQLite keeps retrying a locked database before it reports busy. The store's mutex is
// held meanwhile, so reads from other threads can wait as long.
constexpr int kBusyTimeoutMs = 2000;

// One row per key. "value" has no declared type, so SQLite keeps each value
// in the storage class it was bound with (INTEGER, REAL or TEXT).
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

std::string Quote(const fs::path& file) { return "\"" + file.string() + "\""; }

// SQLite's reports can run over many lines; the log gets the first one.
std::string FirstLine(std::string_view text) {
    constexpr size_t kMaxLength = 200;
    // With no newline, find returns npos, the largest size_t, and min picks the 200 limit. A
    // newline at index 40 gives the first 40 characters.
    return std::string(text.substr(0, std::min(text.find('\n'), kMaxLength)));
}

// Codes that mean the file itself cannot serve as a store. Busy, locked,
// out-of-memory, full-disk and I/O errors are taken as passing trouble: the
// file is left alone and the session runs in memory.
bool IsFileFault(int code, bool fileExists) {
    // The low byte is the primary result code. Extended codes are switched on after opening, so a
    // corruption variant such as 267 must be reduced to 11, SQLITE_CORRUPT, to match a case here.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            // A file that is there but cannot be opened counts as faulty and is moved aside. With
            // no file there is nothing to move, so the trouble lies in the folder and the session
            // runs in memory.
            return fileExists;
        default:
            return false;
    }
}

// Local time as fixed-width digits, so names sort by time within a folder: five past nine in the
// morning ends in "-090500". It holds no colons, which Windows forbids in file names.
std::string Timestamp() {
    const LocalDateTime now = LocalClock::ToDateTime(LocalClock::NowTicks());
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

// Renames the store and its journal files to "<file>.corrupt-<timestamp>"
// (a counter is added if that name is taken). The shared-memory index is
// only a cache and is removed, so a fresh store never picks up old frames.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    aside = base;
    std::error_code ec;
    // Tries the plain name, then "-2", "-3" and so on. The "-wal" name is tested too, since an
    // earlier move may have left a log there without a main file.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside.string() + "-wal", ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    if (fs::exists(file, ec)) {
        fs::rename(file, aside, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // The journals take the new base name plus their own suffix, so SQLite still finds them beside
    // the moved file and saves held only in the log stay recoverable.
    for (const char* suffix : {"-wal", "-journal"}) {
        const fs::path companion = file.string() + suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    fs::remove(file.string() + "-shm", ec);
    return true;
}

}  // namespace

// The statements must be finalized first: sqlite3_close_v2 keeps the connection, and with it the
// file, alive until the last one is gone.
void PlayerPrefsStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void PlayerPrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PlayerPrefsStore::PlayerPrefsStore() = default;

// Closes without saving; only Close, Save or a further Open writes pending changes.
PlayerPrefsStore::~PlayerPrefsStore() { CloseFile(true); }

// ---- file --------------------------------------------------------------------

bool PlayerPrefsStore::Open(const fs::path& file) {
    std::lock_guard lock(mutex_);
    // Changes pending for the previous file are written there before the maps are cleared. Values
    // set while no file was open are not carried into the new one.
    if (db_) {
        SaveLocked();
        CloseFile(true);
    }
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    warnedMemoryOnly_ = false;
    saveFailing_ = false;
    file_ = file;

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    // SQLite takes an empty name for a throw-away database; that must not
    // pass for a store that keeps anything.
    OpenResult result = file.empty() ? OpenResult{OpenStatus::Unavailable, "no file name"} : TryOpenFile();
    // The handle is released before the rename, and without a checkpoint, so the log is moved as
    // it was found. The maps are cleared because loading may have stopped halfway. A second
    // failure is not retried and falls through to memory-only mode.
    if (result.status == OpenStatus::Corrupt) {
        CloseFile(false);
        values_.clear();
        dirty_.clear();
        fs::path aside;
        std::string error;
        if (MoveAside(file, aside, error)) {
            Debug::LogError("PlayerPrefs: the store " + Quote(file) + " is unreadable or corrupt (" +
                            result.reason + "); moved it aside to " + Quote(aside) +
                            " and started a fresh store");
            result = TryOpenFile();
        } else {
            result = {OpenStatus::Unavailable, result.reason + "; moving it aside failed: " + error};
        }
    }
    if (result.status != OpenStatus::Ok) {
        Debug::LogError("PlayerPrefs: cannot use the store " + Quote(file) + " (" + result.reason +
                        "); preferences live in memory only and will not persist");
        CloseFile(false);
        values_.clear();
        dirty_.clear();
        file_.clear();
        // The error above has already told of the memory-only mode, so later writes and saves do
        // not warn again.
        warnedMemoryOnly_ = true;
        return false;
    }
    return true;
}

// Turns an SQLite failure into a result, and the code decides whether Open moves the file aside.
// Call it right after the failing call, since the message comes from the connection's latest
// error.
PlayerPrefsStore::OpenResult PlayerPrefsStore::Fail(int code, std::string_view what) {
    std::error_code ec;
    const bool exists = fs::exists(file_, ec);
    std::string reason(what);
    reason += ": ";
    reason += db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    return {IsFileFault(code, exists) ? OpenStatus::Corrupt : OpenStatus::Unavailable, reason};
}

PlayerPrefsStore::OpenResult PlayerPrefsStore::TryOpenFile() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before rc is
    // tested; otherwise it would leak, and Fail could not read its message.
    db_.reset(raw);
    if (rc != SQLITE_OK) return Fail(rc, "open");
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    // The first read of the file: a file that is not a database fails here.
    Statement check;
    // The argument 1 stops the check at the first problem, which is enough to reject the file. An
    // intact database gives a single row reading "ok".
    if (!Prepare(check, "PRAGMA integrity_check(1)"))
        return Fail(sqlite3_errcode(db_.get()), "integrity check");
    int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return Fail(step, "integrity check");
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        return {OpenStatus::Corrupt, "integrity check: " + FirstLine(verdict ? verdict : "no verdict")};
    }
    // Ends the read that the check still holds open after its one row, because SQLite cannot
    // switch to WAL while a read is in progress. The verdict text dies with the statement, so it
    // must be used before this.
    check.reset();

    if (OpenResult schema = CheckSchema(); schema.status != OpenStatus::Ok) return schema;

    // Write-ahead log with synchronous=FULL: a save is one transaction whose
    // commit is a single append to the log, synced before Save returns. A
    // crash or power cut at any instant leaves either the previous save or
    // this one, never a mix, and a save that returned is durable (NORMAL
    // could lose the last saves on power loss, which the player would see as
    // lost coins). One sync per save costs little at the game's save rate.
    // Where WAL is unavailable SQLite keeps its rollback journal, which with
    // FULL gives the same guarantees.
    Exec("PRAGMA journal_mode = WAL");
    // Unlike the journal mode, this setting is required: without it a save that returned could
    // still be lost, so failure here refuses the file.
    if (!Exec("PRAGMA synchronous = FULL")) return Fail(sqlite3_errcode(db_.get()), "set synchronous");

    if (OpenResult rows = LoadRows(); rows.status != OpenStatus::Ok) return rows;

    // Prepared once and reused by every save until CloseFile. They come last because the table
    // must exist before SQLite can compile them.
    if (!Prepare(upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") ||
        !Prepare(erase_, "DELETE FROM prefs WHERE key = ?1") || !Prepare(eraseAll_, "DELETE FROM prefs")) {
        return Fail(sqlite3_errcode(db_.get()), "prepare");
    }
    return {};
}

// Accepts a database that has a fitting prefs table, creates the table in an empty one and reports
// anything else as corrupt, which makes Open move the file aside.
PlayerPrefsStore::OpenResult PlayerPrefsStore::CheckSchema() {
    Statement tables;
    if (!Prepare(tables, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        return Fail(sqlite3_errcode(db_.get()), "read schema");
    }
    bool hasPrefs = false;
    int tableCount = 0;
    int step;
    while ((step = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        ++tableCount;
        if (name != nullptr && std::string_view(name) == "prefs") hasPrefs = true;
    }
    // The loop ends on errors as well as at the last row. Without this test a failed read could
    // look like an empty database.
    if (step != SQLITE_DONE) return Fail(step, "read schema");
    tables.reset();

    if (!hasPrefs) {
        // An empty database is a new store; one with other tables belongs to
        // something else and is not ours to write into.
        if (tableCount > 0) return {OpenStatus::Corrupt, "no prefs table"};
        if (!Exec(kCreateSchema)) return Fail(sqlite3_errcode(db_.get()), "create schema");
        return {};
    }

    // pk is the column's place in the primary key counted from 1, and 0 for columns outside it.
    // INSERT OR REPLACE relies on that key to overwrite a row rather than add another.
    Statement columns;
    if (!Prepare(columns, "SELECT name, pk FROM pragma_table_info('prefs')")) {
        return Fail(sqlite3_errcode(db_.get()), "read schema");
    }
    std::set<std::string> names;
    bool keyIsPrimary = false;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        const std::string column = name ? name : "";
        if (column == "key" && sqlite3_column_int(columns.get(), 1) == 1) keyIsPrimary = true;
        names.insert(column);
    }
    if (step != SQLITE_DONE) return Fail(step, "read schema");
    // Comparing sets ignores column order but rejects a missing or an extra column.
    if (names != std::set<std::string>{"key", "type", "value"} || !keyIsPrimary) {
        return {OpenStatus::Corrupt, "the prefs table has the wrong columns"};
    }
    return {};
}

PlayerPrefsStore::OpenResult PlayerPrefsStore::LoadRows() {
    Statement select;
    if (!Prepare(select, "SELECT key, type, value FROM prefs"))
        return Fail(sqlite3_errcode(db_.get()), "load");
    int unreadable = 0;
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The length comes from SQLite, not from a terminator, so a key with a zero byte inside
        // survives. The text is fetched first because the byte count refers to that form.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        // A type that is not an integer becomes -1, which matches none of the codes, so the row
        // ends up among the unreadable ones.
        const int type = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
        const int storage = sqlite3_column_type(row, 2);
        if (type == kTypeInt && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits. A stored 3000000000 exceeds the int32_t maximum of
            // 2147483647 and falls through to the unreadable rows instead of being cut down to a
            // wrong number.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                values_.insert_or_assign(std::move(key), static_cast<int32_t>(v));
                continue;
            }
        } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values_.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
            continue;
        } else if (type == kTypeFloat && storage == SQLITE_NULL) {
            // SQLite stores a bound NaN as NULL.
            values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (type == kTypeString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
            const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 2));
            // SQLite returns a null pointer for a zero-length blob, which loads as an empty
            // string.
            values_.insert_or_assign(std::move(key), std::string(bytes ? bytes : "", bytes ? size : 0));
            continue;
        }
        // A row no reader can use: drop it from the file at the next save.
        ++unreadable;
        // The key is not in values_, and WriteChanges reads a dirty key without a value as a
        // deletion. HasUnsavedChanges is therefore true straight after such a load.
        dirty_.insert(std::move(key));
    }
    if (step != SQLITE_DONE) return Fail(step, "load");
    if (unreadable > 0) {
        Debug::LogError("PlayerPrefs: ignored " + std::to_string(unreadable) +
                        " stored value(s) of unknown type in " + Quote(file_) +
                        "; they are removed at the next save");
    }
    return {};
}

// The statement takes ownership of the result, and a previous one is finalized. SQL holding no
// statement compiles without error but yields null, which counts as failure too.
bool PlayerPrefsStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK && raw != nullptr;
}

bool PlayerPrefsStore::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Releases the connection but neither saves nor touches the maps, and does nothing harmful when
// already closed. With checkpoint true, SQLite is left to fold the log into the main file when the
// last connection closes.
void PlayerPrefsStore::CloseFile(bool checkpoint) {
    if (db_ && !checkpoint) {
        // Leave the write-ahead log as a killed process would.
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    }
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    db_.reset();
}

// The values stay readable in memory afterwards. If the final save fails, the dirty marks stay as
// well, but the file is closed all the same.
void PlayerPrefsStore::Close() {
    std::lock_guard lock(mutex_);
    if (!db_) return;
    SaveLocked();
    CloseFile(true);
    file_.clear();
    warnedMemoryOnly_ = false;
}

bool PlayerPrefsStore::Save() {
    std::lock_guard lock(mutex_);
    return SaveLocked();
}

bool PlayerPrefsStore::SaveLocked() {
    if (!db_) {
        WarnMemoryOnly();
        return false;
    }
    // With nothing pending, a save succeeds without touching the disk, so frequent calls are
    // cheap.
    if (dirty_.empty() && !clearAll_) return true;
    if (!WriteChanges()) {
        // The message is copied before ROLLBACK, which would replace it on the connection.
        const std::string error = sqlite3_errmsg(db_.get());
        // Autocommit is 0 only while a transaction is open. If BEGIN failed or SQLite already
        // rolled back by itself, there is nothing to undo.
        if (sqlite3_get_autocommit(db_.get()) == 0) Exec("ROLLBACK");
        // A run of failed saves is logged once; the next success that writes something resets the
        // flag.
        if (!saveFailing_) {
            Debug::LogError("PlayerPrefs: saving to " + Quote(file_) + " failed (" + error +
                            "); the changes stay in memory and the next save tries again");
        }
        saveFailing_ = true;
        return false;
    }
    // The marks are dropped only after the commit, so a failed save can be repeated in full.
    dirty_.clear();
    clearAll_ = false;
    saveFailing_ = false;
    return true;
}

bool PlayerPrefsStore::WriteChanges() {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through the changes. Any false return below leaves the rollback to SaveLocked.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        // A statement must be reset before its parameters can be bound again. Clearing them also
        // drops the pointers to strings that SQLite did not copy.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    // The wipe comes before the upserts. After DeleteAll and SetInt("coins", 5), all rows go and
    // then coins is inserted, so the file ends with that one row.
    if (clearAll_ && !run(eraseAll_.get())) return false;
    for (const std::string& key : dirty_) {
        sqlite3_stmt* statement = nullptr;
        const auto it = values_.find(key);
        if (it == values_.end()) {
            if (clearAll_) continue;  // already gone with the rest
            statement = erase_.get();
            // SQLITE_STATIC makes SQLite use the string in place. That holds because dirty_ and
            // values_ do not change under the lock and run clears the bindings before the next
            // key.
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            statement = upsert_.get();
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const auto* i = std::get_if<int32_t>(&it->second)) {
                sqlite3_bind_int(statement, 2, kTypeInt);
                sqlite3_bind_int(statement, 3, *i);
            } else if (const auto* f = std::get_if<float>(&it->second)) {
                sqlite3_bind_int(statement, 2, kTypeFloat);
                // Each finite float fits a double exactly, so narrowing it again on load gives
                // back the same value.
                sqlite3_bind_double(statement, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(it->second);
                sqlite3_bind_int(statement, 2, kTypeString);
                sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (!run(statement)) return false;
    }
    return Exec("COMMIT");
}

// Unlike Close, this drops pending changes and leaves the log unmerged, so the next Open has to
// recover from it.
void PlayerPrefsStore::SimulateCrashForTests() {
    std::lock_guard lock(mutex_);
    CloseFile(false);
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    file_.clear();
    warnedMemoryOnly_ = false;
    saveFailing_ = false;
}

bool PlayerPrefsStore::IsOpen() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

fs::path PlayerPrefsStore::File() const {
    std::lock_guard lock(mutex_);
    return file_;
}

bool PlayerPrefsStore::HasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return clearAll_ || !dirty_.empty();
}

void PlayerPrefsStore::WarnMemoryOnly() {
    // One warning per memory-only spell, since each write and save would otherwise repeat it.
    // Close and Open rearm the flag.
    if (warnedMemoryOnly_) return;
    warnedMemoryOnly_ = true;
    Debug::LogWarning(
        "PlayerPrefs: no store file is open; preferences live in memory only and will not persist");
}

// ---- values ------------------------------------------------------------------

void PlayerPrefsStore::SetValue(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    if (!db_) WarnMemoryOnly();
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // Setting a key to the value it already has still marks it for writing. The lookup comes first
    // so that a repeated write builds no new string.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Naming the alternative fixes the stored type, which later decides both the type code in the file
// and which getter finds the value.
void PlayerPrefsStore::SetInt(std::string_view key, int32_t value) {
    SetValue(key, Value(std::in_place_type<int32_t>, value));
}

void PlayerPrefsStore::SetFloat(std::string_view key, float value) {
    SetValue(key, Value(std::in_place_type<float>, value));
}

void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
    SetValue(key, Value(std::in_place_type<std::string>, value));
}

// Types are not converted: a key set to the float 2.5 gives defaultValue here, just like a missing
// key.
int32_t PlayerPrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

// Returns a copy made under the lock, so later writes cannot change or free what the caller holds.
std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// True for a value of any type, so GetInt may still return its default for a key that exists.
bool PlayerPrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!db_) WarnMemoryOnly();
    const auto it = values_.find(key);
    // A key with no value leaves no mark, so deleting it does not cause a write.
    if (it == values_.end()) return;
    values_.erase(it);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PlayerPrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!db_) WarnMemoryOnly();
    values_.clear();
    // Earlier marks are covered by the wipe itself. Keys set after this call are marked anew and
    // written after it in the same save.
    dirty_.clear();
    clearAll_ = true;
}

}  // namespace engine
