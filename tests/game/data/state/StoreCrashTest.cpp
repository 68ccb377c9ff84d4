// Kills a child process running the player-state operations at random
// points, then checks that the store it leaves behind is consistent and
// keeps every change that had been saved before the kill.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "data/config/TaskTemplate.h"
#include "data/state/TaskManager.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

// RunChild and ExpectConsistent work in different processes, and what passes between them is the
// store file and the pipe.
class StoreCrashTest : public StateFixture {
protected:
    // The child: starts the game on the store and plays until it is killed,
    // writing the play count to `report` after each saved win.
    [[noreturn]] void RunChild(int report, unsigned seed) {
        engine::PlayerPrefs::Open(PrefsFile());
        Start();
        // The seed is handed in by the parent, so the order of operations can be repeated, though
        // the moment of the kill depends on timing.
        std::mt19937 random(seed);
        ShopManager& shop = ShopManager::Instance();
        ThemeManager& themes = ThemeManager::Instance();
        ChallengeManager& challenge = ChallengeManager::instance();
        TaskManager& tasks = *TaskManager::Instance();
        for (;;) {
            switch (random() % 6) {
                case 0: {
                    themes.CompleteGame();
                    // The count is reported only after CompleteGame has returned. A kill between
                    // the save and the report leaves the store one win ahead, never behind.
                    const int saved = themes.playTimes;
                    // So few bytes go into a pipe in one piece, so the parent cannot read half a
                    // number. On failure _exit leaves without running the test framework's exit
                    // code in the child, and the parent sees an ending that was not the signal.
                    if (write(report, &saved, sizeof saved) != sizeof saved) _exit(3);
                    break;
                }
                case 1: shop.weapons[random() % shop.weapons.size()]->Upgrade("shop"); break;
                case 2: {
                    // Get comes before the selection, so a kill between the two leaves an owned
                    // item unselected and not a selected item unowned.
                    auto& item = shop.motorcycles[random() % shop.motorcycles.size()];
                    item->Get("gem");
                    shop.SetSelectedMotorcycle(item);
                    break;
                }
                case 3:
                    if (challenge.isChallenging()) challenge.Stop(); else challenge.Start();
                    break;
                case 4:
                    tasks.DriveMeters(static_cast<int>(random() % 40));
                    tasks.GetCoin(static_cast<int>(random() % 40));
                    tasks.Save();
                    // The reset comes before the loop over taskNodes and not inside it, because it
                    // replaces the set that the loop walks through.
                    if (tasks.allTaskGetted()) tasks.ResetTask();
                    for (auto& node : tasks.taskNodes) node->Get();
                    break;
                default: PlayerGamingGradeData::_Ins().GetGradeReward(1); break;
            }
        }
    }

    // Reads the raw store without starting the game, because a start corrects bad levels and
    // selections and would hide what the kill left behind.
    void ExpectConsistent(int lastReported) {
        using engine::PlayerPrefs;
        const int playTimes = PlayerPrefs::GetInt("gamePlayTimes");
        EXPECT_GE(playTimes, lastReported) << "a saved win was lost";
        // Stars and wins have to reach the store in the same save; otherwise a kill between two
        // saves would leave one of the counts ahead.
        EXPECT_EQ(PlayerPrefs::GetInt(PlayerGamingGradeData::kGradeCurrStarCount), playTimes)
            << "every win carries its star";

        const std::string grades = PlayerPrefs::GetString(PlayerGamingGradeData::kGradeGamingData);
        if (!grades.empty()) {
            // The reset makes the next _Ins call read the grades from the store. An empty text is
            // skipped above, as the child may die before it writes any.
            PlayerGamingGradeData::ResetForTests();
            const auto& states = PlayerGamingGradeData::_Ins().GetAllGamingGradeData();
            EXPECT_EQ(states.size(), 3u) << grades;
            const int reached = GradeDesignData::GetGradeIndex(playTimes);
            // A grade whose stars have been reached must have left state 0, whether or not its
            // reward was taken.
            for (int p = 0; p < reached && p < static_cast<int>(states.size()); ++p)
                EXPECT_NE(states[static_cast<size_t>(p)].hasGetReward, 0) << grades << " with " << playTimes << " stars";
        }

        const std::string archive = PlayerPrefs::GetString("task_archives");
        if (!archive.empty()) {
            // With exceptions turned off, broken text gives a value that is not an array, so the
            // check below fails with the text shown instead of the parse throwing.
            const engine::Json tasks = engine::Json::parse(archive, nullptr, false);
            ASSERT_TRUE(tasks.is_array()) << archive;
            EXPECT_LE(tasks.size(), 3u);
            for (const auto& t : tasks) EXPECT_NE(TaskTemplate::Tem(t["key"].get<std::string>()), nullptr) << archive;
        }

        // A weapon never upgraded has no key and counts as level 1; the fixture's three attribute
        // rows make 3 the top.
        for (const char* weapon : {"w0", "w1", "w2", "w3"}) {
            const int level = PlayerPrefs::GetInt(std::string("weapon") + weapon + "level", 1);
            EXPECT_GE(level, 1);
            EXPECT_LE(level, 3);
        }
        const std::string selected = PlayerPrefs::GetString("selected_motorcycle_key");
        // The free m0 is left out, as it is owned without a purchase. Any other selected
        // motorcycle needs its stored mark of 1.
        if (!selected.empty() && selected != "m0") {
            EXPECT_EQ(PlayerPrefs::GetInt("motor" + selected), 1) << selected;
        }

        const int level = PlayerPrefs::GetInt("challengeLevelIndex");
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 8);
        if (PlayerPrefs::GetInt("isChallenging") == 1) {
            EXPECT_EQ(PlayerPrefs::GetInt("completedLevelCount"), 0);
        }
    }
};

// The same store goes through all twelve rounds, so damage adds up and lastReported stays valid
// from one round to the next.
TEST_F(StoreCrashTest, StoreIsConsistentAfterAKillAtAnyPoint) {
    std::mt19937 random(20240615);
    int lastReported = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Closed before the fork so that the child opens the store itself and shares no open
        // handle with the parent.
        engine::PlayerPrefs::Close();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const unsigned seed = static_cast<unsigned>(random());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunChild(pipeFds[1], seed);
        }
        // The parent has to give up its own write end, or the read loop below would wait forever
        // after the child has died.
        close(pipeFds[1]);
        // The child gets between 20 and just under 200 milliseconds, so the kill can also fall
        // into the start-up.
        usleep(static_cast<useconds_t>(20'000 + random() % 180'000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before the parent opens the same file.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        // Reports written before the kill stay in the pipe. They are read until it is empty, and
        // the highest count is kept.
        int saved = 0;
        while (read(pipeFds[0], &saved, sizeof saved) == sizeof saved) lastReported = std::max(lastReported, saved);
        close(pipeFds[0]);

        ASSERT_TRUE(engine::PlayerPrefs::Open(PrefsFile()));
        ExpectConsistent(lastReported);
    }
    // Without a single reported win the checks above would pass without having tested anything.
    EXPECT_GT(lastReported, 0) << "the child never got to a win";
}

}  // namespace
