/*
 * Checks that a data folder has one lock holder at a time, both inside one process and between
 * processes. Every test gets its own temporary folder. TryInChild forks to see the lock as another
 * program would and passes the result back through the exit status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/DataFolderLock.h"

namespace engine {
namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test runs at the same time from contending for one folder.
        dir_ = std::filesystem::temp_directory_path() / ("moto-lock-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }
    // The result of a lock attempt made by a child process.
    DataFolderLock::Result TryInChild() const {
        const pid_t pid = fork();
        if (pid == 0) {
            DataFolderLock other;
            // _exit ends the child at once, without running the parent's remaining tests or exit
            // handlers. An exit status carries only 8 bits, so Result values must fit 0 to 255.
            _exit(static_cast<int>(other.Acquire(dir_)));
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return static_cast<DataFolderLock::Result>(WEXITSTATUS(status));
    }
    std::filesystem::path dir_;
};

TEST_F(DataFolderLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(dir_), DataFolderLock::Result::Locked);
    EXPECT_TRUE(first.held());

    DataFolderLock second;
    EXPECT_EQ(second.Acquire(dir_), DataFolderLock::Result::Busy);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(TryInChild(), DataFolderLock::Result::Busy);

    first.Release();
    EXPECT_EQ(TryInChild(), DataFolderLock::Result::Locked);
    // This also shows that the lock the child took did not outlive it.
    EXPECT_EQ(second.Acquire(dir_), DataFolderLock::Result::Locked);
}

TEST_F(DataFolderLockTest, MovedLockStaysHeldAndDestructionReleases) {
    {
        DataFolderLock first;
        ASSERT_EQ(first.Acquire(dir_), DataFolderLock::Result::Locked);
        DataFolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(TryInChild(), DataFolderLock::Result::Busy);
    }
    // Both objects are gone here; the moved-to one held the lock, so its destruction freed it.
    EXPECT_EQ(TryInChild(), DataFolderLock::Result::Locked);
}

TEST_F(DataFolderLockTest, MissingFolderFailsWithAReason) {
    DataFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Acquire(dir_ / "missing", &why), DataFolderLock::Result::Failed);
    EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace engine
