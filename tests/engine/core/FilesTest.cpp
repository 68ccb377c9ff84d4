/*
 * Exercises path joining, reading, writing, deleting, listing and glob matching against real files
 * in a scratch folder. Cases built on the fixture get a fresh folder before the body and lose it
 * afterwards, so what they leave on disk does not reach the next case. Failures are checked from
 * two sides: the returned value, and the text that a LogCapture collects from the point where it
 * is constructed, which is why some captures open half-way through a test. Write cases also count
 * dot-named entries to show that no temporary file stayed behind.
 */
#include "engine/core/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // mkdtemp overwrites the X characters inside the string's own buffer, so the name is final
    // only after the call and is copied to dir after it. A fatal failure here makes gtest skip the
    // test body.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "moto-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Everything in `dir` whose name starts with '.' (temporary files).
    int HiddenFiles() const {
        // The walk is recursive because a temporary file may sit beside a target in a subfolder
        // such as ChannelProfile/tovu.
        int n = 0;
        for (auto& e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string().front() == '.') ++n;
        return n;
    }
    fs::path dir;
};

// One name to join to the base; accepted false means SafeJoin must return no path.
struct SafeJoinCase {
    const char* relative;
    bool accepted;
};

TEST(FilesSafeJoin, RefusesTraversalAbsoluteAndEmptyNames) {
    // Refusal goes by the form of the name, not by where it ends up: "a/.." would resolve to the
    // base itself and is still refused. "a//b" and "a/" contain an empty component, and
    // backslashes are refused with ".." although POSIX treats them as ordinary characters.
    const SafeJoinCase cases[] = {
        {"productInfo.json", true},
        {"ChannelProfile/tovu/productInfo.json", true},
        {"video cache/ad 1.mp4", true},
        {"名字/图片.png", true},
        {"..", false},
        {"../secret", false},
        {"a/../../etc/passwd", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"", false},
        {"a//b", false},
        {"a/", false},
        {"./a", false},
        {"a\\..\\b", false},
    };
    engine::LogCapture log;
    const fs::path base = "/data/moto";
    for (const auto& c : cases) {
        auto joined = Files::SafeJoin(base, c.relative);
        EXPECT_EQ(joined.has_value(), c.accepted) << '"' << c.relative << '"';
        if (joined) {
            EXPECT_EQ(*joined, base / fs::u8path(c.relative));
        }
    }
    // The length is given explicitly because a view built from the literal alone would stop at the
    // NUL and test the valid name "a".
    auto withNul = Files::SafeJoin(base, std::string_view("a\0b", 3));
    EXPECT_FALSE(withNul.has_value());
    EXPECT_TRUE(log.Contains("refused unsafe path"));
}

TEST_F(FilesTest, WriteThenReadTextAndBytesCreatingFolders) {
    // Neither parent folder exists yet, so the write has to create both.
    const fs::path text = dir / "ChannelProfile" / "tovu" / "productInfo.json";
    ASSERT_TRUE(Files::WriteText(text, "{\"a\":1}"));
    EXPECT_EQ(Files::ReadText(text), "{\"a\":1}");

    // Zeros would cut the data short if it passed through a C string, and 10 and 13 would show up
    // any newline translation.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
    const fs::path bin = dir / "bytes.bin";
    ASSERT_TRUE(Files::WriteBytes(bin, bytes));
    EXPECT_EQ(Files::ReadBytes(bin), bytes);

    // Overwrite replaces the whole content, and no temporary file stays.
    ASSERT_TRUE(Files::WriteText(text, "x"));
    EXPECT_EQ(Files::ReadText(text), "x");
    EXPECT_EQ(HiddenFiles(), 0);
}

TEST_F(FilesTest, EmptyFileReadsAsEmptyAndMissingAsNothing) {
    ASSERT_TRUE(Files::WriteText(dir / "empty.txt", ""));
    // An empty optional does not compare equal to "", so this tells an empty file from a missing
    // one.
    EXPECT_EQ(Files::ReadText(dir / "empty.txt"), "");
    engine::LogCapture log;
    EXPECT_FALSE(Files::ReadText(dir / "missing.txt").has_value());
    EXPECT_FALSE(Files::ReadBytes(dir / "missing.bin").has_value());
    // Missing files are an ordinary answer and log nothing. The folder read comes after this
    // check, so the test does not settle whether that case logs.
    EXPECT_EQ(log.All(), "");
    EXPECT_FALSE(Files::ReadText(dir).has_value());  // a folder is not a file
}

// The old content must survive a write that breaks off part-way. With SIGXFSZ ignored, going past
// the limit gives a write error instead of killing the process.
TEST_F(FilesTest, FailedWriteLeavesOldFileAndNoTemporary) {
    const fs::path save = dir / "save.json";
    ASSERT_TRUE(Files::WriteText(save, "old"));
    // A file-size limit makes the write fail half-way, even for root.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::LogCapture log;
    // 65536 bytes against a limit of 1024 must fail. The result is stored, not checked at once,
    // because the limit covers the whole process and has to be lifted before the later steps.
    const bool written = Files::WriteText(save, std::string(64 * 1024, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::ReadText(save), "old");
    EXPECT_EQ(HiddenFiles(), 0);
    EXPECT_TRUE(log.Contains("Files: cannot write"));
}

// A folder already holds the target name, so the write must fail without replacing it.
TEST_F(FilesTest, WriteIntoFolderPathFailsCleanly) {
    ASSERT_TRUE(Files::CreateDirectory(dir / "taken"));
    engine::LogCapture log;
    EXPECT_FALSE(Files::WriteText(dir / "taken", "x"));
    EXPECT_TRUE(Files::IsDirectory(dir / "taken"));
    EXPECT_EQ(HiddenFiles(), 0);
}

// Delete treats a path that is already gone as success but refuses a folder with content;
// DeleteDirectory removes the whole tree.
TEST_F(FilesTest, DeleteFilesAndFolders) {
    ASSERT_TRUE(Files::WriteText(dir / "a" / "b" / "c.txt", "c"));
    EXPECT_TRUE(Files::Exists(dir / "a" / "b" / "c.txt"));
    EXPECT_TRUE(Files::Delete(dir / "a" / "b" / "c.txt"));
    EXPECT_FALSE(Files::Exists(dir / "a" / "b" / "c.txt"));
    EXPECT_TRUE(Files::Delete(dir / "a" / "b" / "c.txt"));  // already gone

    ASSERT_TRUE(Files::WriteText(dir / "a" / "b" / "d.txt", "d"));
    engine::LogCapture log;
    EXPECT_FALSE(Files::Delete(dir / "a"));  // not empty
    EXPECT_TRUE(Files::Exists(dir / "a" / "b" / "d.txt"));
    EXPECT_TRUE(Files::DeleteDirectory(dir / "a"));
    EXPECT_FALSE(Files::Exists(dir / "a"));
}

TEST_F(FilesTest, ListsSortedFoldersAndFilesByPattern) {
    // The names are created out of order, so a sorted listing cannot come from creation order.
    for (const char* name : {"b.mp4", "a.mp4", "a.mp4.part", "notes.txt", "c1.mp4", "c22.mp4"})
        ASSERT_TRUE(Files::WriteText(dir / name, name));
    ASSERT_TRUE(Files::CreateDirectory(dir / "zeta"));
    // This folder matches "*.mp4" by name, which shows that ListFiles filters by kind as well as
    // by pattern.
    ASSERT_TRUE(Files::CreateDirectory(dir / "alpha.mp4"));

    auto names = [](const std::vector<fs::path>& paths) {
        std::vector<std::string> out;
        for (auto& p : paths) out.push_back(p.filename().string());
        return out;
    };
    // The pattern has to cover the whole name, so "a.mp4.part" is left out.
    EXPECT_EQ(names(Files::ListFiles(dir, "*.mp4")),
              (std::vector<std::string>{"a.mp4", "b.mp4", "c1.mp4", "c22.mp4"}));
    // A question mark stands for exactly one character: "c1.mp4" fits and "c22.mp4" does not.
    EXPECT_EQ(names(Files::ListFiles(dir, "c?.mp4")), (std::vector<std::string>{"c1.mp4"}));
    // Without a pattern all six files are returned and the two folders are not.
    EXPECT_EQ(names(Files::ListFiles(dir)).size(), 6u);
    EXPECT_EQ(names(Files::ListDirectories(dir)), (std::vector<std::string>{"alpha.mp4", "zeta"}));
    EXPECT_TRUE(Files::ListFiles(dir / "missing", "*").empty());
    // The names helper strips folders, so this checks separately that the results are full paths.
    EXPECT_EQ(Files::ListFiles(dir, "*.mp4").front(), dir / "a.mp4");
}

// Matching is case-sensitive and covers the whole name. For "abcabd" against "*abd" the first try
// fails at 'c', so the star must be able to go back and take "abc" before "abd" matches. In "a**b"
// both stars match nothing.
TEST(FilesPattern, GlobTable) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"a.json", "*.json", true},    {"a.json.bak", "*.json", false}, {"json", "*json", true},
        {"abc", "a?c", true},          {"ac", "a?c", false},            {"abc", "*", true},
        {"", "*", true},               {"", "?", false},                {"abcabd", "*abd", true},
        {"A.JSON", "*.json", false},   {"x", "x", true},                {"x", "xy", false},
        {"aXbYc", "a*b*c", true},      {"aXbY", "a*b*c", false},        {"ab", "a**b", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

// The persistent path is shared by the whole process, and setting it also creates the folder.
TEST_F(FilesTest, PersistentAndStreamingPaths) {
    const fs::path data = dir / "persistent";
    Files::SetPersistentDataPath(data);
    EXPECT_EQ(Files::PersistentDataPath(), data);
    EXPECT_TRUE(Files::IsDirectory(data));
    Files::SetPersistentDataPath({});  // later tests must not see a deleted folder
    EXPECT_EQ(Files::StreamingAssetsPath(), engine::AssetPaths::PrimaryRoot() / "StreamingAssets");
}

}  // namespace
