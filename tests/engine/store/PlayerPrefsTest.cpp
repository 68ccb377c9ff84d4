/*
 * Checks a key-value store that keeps its values in memory and writes them to an SQLite file on
 * Save or Close. Most tests follow one path: open, write, save, drop the store as a crash would,
 * reopen and read, so that what is read has come from the file. A second, direct SQLite connection
 * looks at the rows, plants bad ones or makes a write fail. Other tests start from a damaged file,
 * which must be set aside unchanged, or from no usable file, where the store carries on in memory
 * and warns. The static interface shares one store across the process, so the fixture resets it
 * around each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PlayerPrefsStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Binary mode and whole-file reading allow an exact comparison of a file before and after it is
// moved. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before anyone else opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection to the store's file, as another tool would open it.
class RawDatabase {
public:
    // SQLite creates a missing file when something is first written, which is how the damaged-file
    // builders get a database from nothing.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    // The object owns the handle; a copy would close it twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    void Exec(const std::string& sql) {
        char* error = nullptr;
        // ASSERT needs a void function and returns from this one alone: the test is marked as
        // failed, but the caller goes on with its next line.
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
    // Returns the first column of the first row, or -1 when there is no row or the SQL does not
    // compile. A result of 0 therefore also proves that the table exists.
    int64_t Count(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        const int64_t n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return n;
    }

private:
    sqlite3* db_ = nullptr;
};

// Every test gets its own folder and starts with no store open.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test runs going on side by side and the counter separates tests
        // within one run: process 1234 would use moto-prefs-1234-0, then moto-prefs-1234-1.
        dir_ = fs::temp_directory_path() /
               ("moto-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder behind, and its database
        // would be picked up as saved data.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / PlayerPrefs::DefaultFileName;
        PlayerPrefs::SimulateCrashForTests();
    }
    void TearDown() override {
        // The store is dropped before its folder is removed. The error_code form of remove_all
        // keeps a failed cleanup from throwing out of TearDown.
        PlayerPrefs::SimulateCrashForTests();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Kills the store as a crash would and opens the file again.
    void CrashAndReopen() {
        PlayerPrefs::SimulateCrashForTests();
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // rfind with position 0 is a starts-with test. A write-ahead log moved along with its
            // database has the same prefix and is left out, so one damaged store counts as one
            // file.
            if (name.rfind("prefs.sqlite.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

// After the save come an overwrite, a new key and a delete, the three kinds of change that must
// all be undone by the crash. Reading 250 just before it shows that the getters see unsaved
// values.
TEST_F(PlayerPrefsTest, CrashKeepsTheLastSaveAndLosesLaterWrites) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("coin", 100);
    PlayerPrefs::SetString("name", "rider");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("coin", 250);
    PlayerPrefs::SetFloat("sensitivity", 0.5f);
    PlayerPrefs::DeleteKey("name");
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 250);
    CrashAndReopen();

    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "rider");
    EXPECT_FALSE(PlayerPrefs::HasKey("sensitivity"));
}

TEST_F(PlayerPrefsTest, CloseSavesAndNothingIsWrittenBeforeSave) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("gem", 7);
    {
        RawDatabase raw(file_);
        // Zero rather than -1: Open has already created the table, but the value set above is
        // still in memory alone.
        EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs"), 0);
    }
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("gem"), 7);  // still readable after the quit
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("gem"), 7);
}

// Getters do not convert. A key that holds another type behaves like a missing one and yields the
// caller's default: with int 3 stored, GetFloat gives 7.5 and not 3.0, and the string "12" read as
// an int gives -1. Setting a key with a new type replaces the old value altogether.
TEST_F(PlayerPrefsTest, AKeyHoldsOneValueOfOneType) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");

    PlayerPrefs::SetFloat("k", 1.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.25f);

    PlayerPrefs::SetString("s", "12");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    ASSERT_TRUE(PlayerPrefs::Save());

    // The type survives the file, as does the replacement of the first one.
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.25f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "12");
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 2.0f), 2.0f);
}

TEST_F(PlayerPrefsTest, ValuesComeBackBitForBit) {
    // These are values that a trip through decimal text or a careless conversion could change: a
    // fraction with no exact binary form, negative zero, both ends of the range and an infinity.
    // The last literal is 2^24 + 1, which a float cannot hold, so the array already contains
    // 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f};
    const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // A long text, control characters and bytes that are not valid UTF-8 must all come back
    // unchanged, so the store may neither cut nor re-encode them.
    const std::string strings[] = {"", std::string(100000, 'x'), "line\nbreak\ttab", "\xff\xfe not utf-8"};
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    // Kept out of the array because NaN is not equal to itself and would fail the comparison in
    // the loop.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();

    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default is a value that does not occur in the array, so a key lost in the file
        // cannot pass for a stored one.
        const float v = PlayerPrefs::GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(v, floats[i]) << i;
        // Needed for -0.0, which compares equal to 0.0 and would pass the check above with its
        // sign lost.
        EXPECT_EQ(std::signbit(v), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "?"), strings[i]) << i;
    }
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, DeletesReachTheFileAtSave) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key must not make the save below fail.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // DeleteAll then a new write before the save: only the new key is left.
    PlayerPrefs::DeleteAll();
    // Order matters inside one save: if the new value were written first and the table emptied
    // afterwards, "c" would be lost. It must come back as 30, not as the earlier 3.
    PlayerPrefs::SetInt("c", 30);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 30);

    // An unsaved DeleteAll is lost in a crash.
    PlayerPrefs::DeleteAll();
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 30);
}

TEST_F(PlayerPrefsTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    const std::string texts[] = {
        "it's",   "say \"hi\"", "x; DROP TABLE prefs; --", "' OR '1'='1", "Robert'); DELETE FROM prefs; --",
        "%_*?[]", "",
    };
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    // An ordinary row that would vanish if one of the texts were run as a DROP or DELETE instead
    // of being bound as data.
    PlayerPrefs::SetInt("sentinel", 1);
    for (const std::string& text : texts) PlayerPrefs::SetString(text, "value of " + text);
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("sentinel"), 1);
    for (const std::string& text : texts) EXPECT_EQ(PlayerPrefs::GetString(text), "value of " + text) << text;
    // A key cut off at its quote would have been stored under this name.
    EXPECT_FALSE(PlayerPrefs::HasKey("it"));

    // Pasted into a WHERE clause, this text would be true for each row and empty the table. The
    // delete must remove its own row and leave the sentinel and "it's" in place.
    PlayerPrefs::DeleteKey("' OR '1'='1");
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("' OR '1'='1"));
    EXPECT_EQ(PlayerPrefs::GetInt("sentinel"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("it's"));
}

TEST_F(PlayerPrefsTest, ChineseKeysAndValues) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetString("玩家名字", "无敌骑士🏍");
    PlayerPrefs::SetInt("金币", 1000000);
    // In UTF-8 this key is the first three bytes of the six-byte key above, so both must be
    // compared over their full length.
    PlayerPrefs::SetInt("金", 5);  // a key that is a prefix of another
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetString("玩家名字"), "无敌骑士🏍");
    EXPECT_EQ(PlayerPrefs::GetInt("金币"), 1000000);
    EXPECT_EQ(PlayerPrefs::GetInt("金"), 5);
}

// A save is all or nothing: when one row fails, the file keeps its earlier state and the changes
// stay pending in memory, so a later Save can write them without their being set again.
TEST_F(PlayerPrefsTest, AFailedSaveWritesNothingAndTheNextSaveRetries) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("old", 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    // Another connection makes the write of one key in the middle fail.
    RawDatabase raw(file_);
    // RAISE(ABORT) undoes the failing statement but leaves earlier ones in the same transaction
    // standing. Rows written before k150 therefore disappear only if the save rolls back as a
    // whole.
    raw.Exec(
        "CREATE TRIGGER fail_once BEFORE INSERT ON prefs WHEN NEW.key = 'k150' "
        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    for (int i = 0; i < 300; ++i) {
        char key[16];
        // Zero padding gives names from k000 to k299, so the trigger's 'k150' matches exactly one
        // of the 300 keys.
        std::snprintf(key, sizeof key, "k%03d", i);
        PlayerPrefs::SetInt(key, i);
    }
    // A change to a row that already exists, so the test also sees whether an update, and not just
    // the inserts, is taken back.
    PlayerPrefs::SetInt("old", 2);
    {
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains("disk trouble"));
    }
    // One row, the "old" from the first save, still with value 1: neither the new keys nor the
    // update got through.
    EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs"), 1);
    EXPECT_EQ(raw.Count("SELECT value FROM prefs WHERE key = 'old'"), 1);

    raw.Exec("DROP TRIGGER fail_once");
    ASSERT_TRUE(PlayerPrefs::Save());
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("old"), 2);
    // The stored value is 0, which is also what GetInt returns for a missing key, so the default
    // of -1 is needed to tell them apart.
    EXPECT_EQ(PlayerPrefs::GetInt("k000", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("k150", -1), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("k299", -1), 299);
}

// ---- damaged files -----------------------------------------------------------

struct DamagedFile {
    // Becomes the last part of the test's name, so it has to consist of letters and digits.
    const char* name;
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by argument lookup and prints the name in failures; without it the struct
// would be shown as raw bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.name; }

void RandomBytes(const fs::path& file) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(1);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    WriteBytes(file, bytes);
}

// A healthy SQLite file that lacks the prefs table. It opens without an SQLite error, so the store
// has to look at the schema to turn it down.
void ForeignDatabase(const fs::path& file) {
    RawDatabase raw(file);
    raw.Exec("CREATE TABLE scores (player TEXT, score INTEGER); INSERT INTO scores VALUES ('a', 1)");
}

void WrongColumns(const fs::path& file) {
    RawDatabase raw(file);
    // The table name is right but the columns are not, so checking that a table called prefs
    // exists is not enough.
    raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB)");
}

// Starts from a table with the expected columns and real rows, then spoils the pages, so the
// damage lies deeper than the header or the schema. The inner block closes the connection first,
// so that the bytes read back are the complete database.
void DamagedPages(const fs::path& file) {
    {
        RawDatabase raw(file);
        raw.Exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
        // 2000 rows with 200 characters each make about 400,000 bytes of values, so the table is
        // spread over many pages for the loop below to hit.
        raw.Exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'v') FROM n");
    }
    // Scribble over the tree pages after the header page.
    std::string bytes = ReadBytes(file);
    // Overwrites 64 bytes at offsets 4096, 8192 and so on, replacing them with as many, so the
    // length stays the same. The first 4096 bytes are untouched and the file still begins like a
    // valid database.
    for (size_t i = 4096; i + 16 < bytes.size(); i += 4096) bytes.replace(i, 64, 64, '\x5a');
    WriteBytes(file, bytes);
}

class DamagedFileTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedFile> {};

// For each kind of damage, Open must succeed with an empty store, log the problem once and leave
// the old file under another name with its bytes unaltered.
TEST_P(DamagedFileTest, IsMovedAsideAndReplacedByAFreshStore) {
    GetParam().make(file_);
    // Read before Open, because afterwards this path belongs to the fresh store.
    const std::string original = ReadBytes(file_);
    {
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_EQ(log.Count("unreadable or corrupt"), 1) << log.All();
    }
    const std::vector<fs::path> aside = AsideFiles();
    // ASSERT rather than EXPECT, since the next line indexes the first element.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    // One of the rows written by DamagedPages; nothing is salvaged from the old file into the new
    // store.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

    // The fresh store works and opens again without complaint.
    PlayerPrefs::SetInt("coin", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // This capture covers the second opening alone. The replacement must load as an ordinary
    // store, with no new complaint and no second file set aside.
    LogCapture log;
    CrashAndReopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 5);
    EXPECT_FALSE(log.Contains("corrupt"));
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// The lambda turns each entry's name into the test's suffix, so a failure names the kind of damage
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
                         ::testing::Values(DamagedFile{"RandomBytes", RandomBytes},
                                           DamagedFile{"ForeignDatabase", ForeignDatabase},
                                           DamagedFile{"WrongColumns", WrongColumns},
                                           DamagedFile{"DamagedPages", DamagedPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, RowsOfUnknownTypeAreSkippedAndDropped) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("good", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Closed first, so that the rows below are planted in a file the store has finished with and
    // are met by the next Open.
    PlayerPrefs::Close();
    {
        RawDatabase raw(file_);
        // Three different faults: a type number the store does not know, text where an int
        // belongs, and 5000000000, which is above the 32-bit limit of 2147483647. They are skipped
        // one by one, and the good row and the file are kept.
        raw.Exec(
            "INSERT INTO prefs VALUES ('odd type', 9, 1), ('int as text', 0, 'abc'), ('too big', 0, "
            "5000000000)");
    }
    {
        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_TRUE(log.Contains("ignored 3 stored value(s)")) << log.All();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("odd type"));
    EXPECT_EQ(PlayerPrefs::GetInt("int as text", -1), -1);
    // Nothing has been set since Open, yet this save must still remove the three skipped rows from
    // the file; the count below drops from four to one.
    ASSERT_TRUE(PlayerPrefs::Save());
    RawDatabase raw(file_);
    EXPECT_EQ(raw.Count("SELECT count(*) FROM prefs"), 1);
}

// ---- without a file ----------------------------------------------------------

TEST_F(PlayerPrefsTest, WithoutAFileItWorksInMemoryAndSaysSoOnce) {
    // SetUp leaves no store open, so the first SetInt already runs without a file. Two writes, a
    // failed Save and a delete together give one warning.
    LogCapture log;
    PlayerPrefs::SetInt("coin", 3);
    PlayerPrefs::SetString("name", "x");
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("name");
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_EQ(log.Count("will not persist"), 1) << log.All();
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeMadeFallsBackToMemory) {
    // A regular file takes the place of the parent folder, so the folder cannot be created
    // whatever the user's permissions are.
    WriteBytes(dir_ / "blocked", "a file where the folder should be");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir_ / "blocked" / "prefs.sqlite"));
    EXPECT_EQ(log.Count("will not persist"), 1) << log.All();
    PlayerPrefs::SetInt("coin", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Still the one warning from Open: the write and the failed Save after it add none.
    EXPECT_EQ(log.Count("will not persist"), 1);
    EXPECT_EQ(ReadBytes(dir_ / "blocked"), "a file where the folder should be");

    // Resets the count, so the check below shows that a new failed Open warns again instead of
    // being silenced by the earlier one.
    log.Clear();
    EXPECT_FALSE(PlayerPrefs::Open(""));
    EXPECT_EQ(log.Count("will not persist"), 1) << log.All();
}

// Two stores open at once with the same key must not see each other's values, unlike the static
// interface, which works on one shared store. Reading 1 from the first file shows that the second
// store's 2 did not reach it.
TEST_F(PlayerPrefsTest, StoresAreIndependentInstances) {
    PlayerPrefsStore first;
    PlayerPrefsStore second;
    ASSERT_TRUE(first.Open(dir_ / "one.sqlite"));
    ASSERT_TRUE(second.Open(dir_ / "two.sqlite"));
    first.SetInt("k", 1);
    second.SetInt("k", 2);
    EXPECT_TRUE(first.HasUnsavedChanges());
    ASSERT_TRUE(first.Save());
    EXPECT_FALSE(first.HasUnsavedChanges());
    first.Close();
    second.Close();
    PlayerPrefsStore again;
    ASSERT_TRUE(again.Open(dir_ / "one.sqlite"));
    EXPECT_EQ(again.GetInt("k"), 1);
    // Loading rows from the file does not count as a change, so a freshly opened store has nothing
    // to save.
    EXPECT_FALSE(again.HasUnsavedChanges());
}

}  // namespace
}  // namespace engine
