/*
 * Runs the whole program entry point, engine::Run, inside the test process and checks its exit
 * code, its files and whether the game's registration callback was called. Each test has its own
 * data folder, passed on the command line by RunWith. Run leaves process-wide state behind, such
 * as the persistent data path, which TearDown resets.
 */
#include "engine/run/Run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DataFolderLock.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named but not created, so a test can tell from its existence whether a run
        // got as far as making it.
        dir_ = std::filesystem::temp_directory_path() / ("moto-run-" + std::to_string(std::random_device{}()));
        options_.program = "testgame";
        options_.windowTitle = "Test Game";
    }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        // With an error code, remove_all reports a failure without throwing. A folder that was
        // never made is not an error.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    int RunWith(std::vector<std::string> args) {
        // The data folder goes in front of the test's own arguments, so each run works in dir_.
        args.insert(args.begin(), {"--data-dir", dir_.string()});
        options_.arguments = std::move(args);
        return engine::Run(options_, [this] { ++gameRegistered_; });
    }
    std::filesystem::path dir_;
    RunOptions options_;
    int gameRegistered_ = 0;
};

TEST_F(RunTest, HeadlessRunRegistersAreasAndGameThenFinishes) {
    EXPECT_EQ(RunWith({"--headless", "--frames", "3"}), 0);
    EXPECT_EQ(gameRegistered_, 1);
    // Every area's types are known by the time the game registers its own.
    EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered("Canvas"));
    EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered("Rigidbody"));
    EXPECT_TRUE(ComponentRegistry::Instance().IsRegistered("MeshRenderer"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / options_.logFileName));
    EXPECT_TRUE(std::filesystem::exists(dir_ / options_.storeFileName));
}

TEST_F(RunTest, BadCommandLineStopsBeforeAnythingStarts) {
    // The first line has a length that is not finite; the second asks for a screenshot without a
    // window.
    EXPECT_EQ(RunWith({"--seconds", "inf"}), kExitUsage);
    EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--screenshot", "x.png"}), kExitUsage);
    EXPECT_EQ(gameRegistered_, 0);
    EXPECT_FALSE(std::filesystem::exists(dir_));
}

TEST_F(RunTest, SecondInstanceOnTheSameDataFolderIsRefused) {
    std::filesystem::create_directories(dir_);
    // Holds the lock until the end of the test and so plays the part of the first instance.
    DataFolderLock running;
    ASSERT_EQ(running.Acquire(dir_), DataFolderLock::Result::Locked);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWith({"--headless", "--frames", "1"}), kExitAlreadyRunning);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("testgame: the game is already running with the data folder " + dir_.string()),
              std::string::npos)
        << err;
    EXPECT_EQ(gameRegistered_, 0);
    // The refusal comes before the store file is created, so the running instance's data is left
    // alone.
    EXPECT_FALSE(std::filesystem::exists(dir_ / options_.storeFileName));
}

// With no usable display the run falls back to headless, unless a
// screenshot was asked for: then it fails instead of exiting 0 without one.
TEST_F(RunTest, ScreenshotWithoutAWindowFails) {
    const char* saved = std::getenv("SDL_VIDEODRIVER");
    // Copied, because setenv may invalidate the text getenv points to. Later, saved is used just
    // to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(RunWith({"--frames", "2"}), 0);
    EXPECT_EQ(RunWith({"--frames", "2", "--screenshot", (dir_ / "shot.png").string()}), kExitFailure);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "shot.png"));
    if (saved)
        setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
