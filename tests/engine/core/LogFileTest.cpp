/*
 * Checks that choosing a log file that cannot be opened is reported once on stderr, that logging
 * continues there, and that a usable file chosen later receives new lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, so the search in the test then fails instead
// of throwing.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A log file that cannot be opened is reported, not silently dropped, and
// logging goes on; a later good file receives the lines.
TEST(DebugLogFile, UnwritableFileIsReportedAndLoggingGoesOn) {
    // The random suffix keeps runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("moto-log-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    // A plain file used as a parent folder makes opening fail even for root, which permissions
    // would not.
    std::ofstream(dir / "not-a-folder") << "x";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Debug::SetLogFile(dir / "not-a-folder" / "game.log"));
    Debug::Log("still logging");
    const std::string err = testing::internal::GetCapturedStderr();
    // Equal first and last positions mean the text occurs at most once; the next check shows that
    // it occurs at all.
    EXPECT_EQ(err.find("cannot be written"), err.rfind("cannot be written")) << "said more than once";
    EXPECT_NE(err.find("not-a-folder/game.log cannot be written"), std::string::npos) << err;
    EXPECT_NE(err.find("still logging"), std::string::npos);

    ASSERT_TRUE(Debug::SetLogFile(dir / "game.log"));
    Debug::Log("into the file");
    // The empty path takes logging off the file before it is read back and its folder removed.
    EXPECT_TRUE(Debug::SetLogFile({}));
    EXPECT_NE(Read(dir / "game.log").find("into the file"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
