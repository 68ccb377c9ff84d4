/*
 * Checks how TaskManager draws sets of three tasks from the table, counts progress, saves and
 * reloads them, and when it allows a new set; the last test does the same for a single UrgentTask.
 * Two stored values steer the daily tasks: task_seekindex, the next row to draw, and
 * task_archives, the current set with its states. Tests write them or the table before Start, then
 * drive progress through TaskManager or the nodes. A readable archive takes precedence over
 * drawing.
 */
#include "data/config/TaskTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "data/state/TaskManager.h"
#include "data/state/UrgentTask.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class TaskTest : public StateFixture {
protected:
    TaskManager& Tasks() { return *TaskManager::Instance(); }
    // Lists the keys in the order of the current set, so comparing them checks both which tasks
    // were drawn and their order.
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& node : Tasks().taskNodes) keys.push_back(node->template_->key);
        return keys;
    }
};

// The archive is compared as exact text, so the order of the fields and the state written as a
// number are part of what is checked.
TEST_F(TaskTest, FirstStartDrawsTheFirstThreeAndWritesTheArchive) {
    Start();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"task0", "task1", "task2"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("task_seekindex"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("task_archives"),
              R"([{"key":"task0","state":0,"instanceValue":0},{"key":"task1","state":0,"instanceValue":0},)"
              R"({"key":"task2","state":0,"instanceValue":0}])");
}

struct SeekCase {
    const char* name;
    int rows;
    int seek;
    std::vector<std::string> drawn;
    int nextSeek;
};

class TaskSeekTest : public StateFixture, public ::testing::WithParamInterface<SeekCase> {};

// A set starts at the seek index, moved back if fewer than three rows remain: with 10 rows, both 9
// and 40 start at row 7, and -5 starts at 0. The next seek is the start plus 3, even for a table
// of two rows; an empty table leaves it at 0.
TEST_P(TaskSeekTest, SetsComeFromTheTableInOrder) {
    SetTasks(GetParam().rows);
    engine::PlayerPrefs::SetInt("task_seekindex", GetParam().seek);
    Start();
    std::vector<std::string> keys;
    for (const auto& node : TaskManager::Instance()->taskNodes) keys.push_back(node->template_->key);
    EXPECT_EQ(keys, GetParam().drawn);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("task_seekindex"), GetParam().nextSeek);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaskSeekTest,
    ::testing::Values(SeekCase{"nearTheEnd", 10, 9, {"task7", "task8", "task9"}, 10},
                      SeekCase{"exhausted", 10, 40, {"task7", "task8", "task9"}, 10},
                      SeekCase{"negativeSeek", 10, -5, {"task0", "task1", "task2"}, 3},
                      SeekCase{"shortTable", 2, 0, {"task0", "task1"}, 3}, SeekCase{"emptyTable", 0, 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The drives add up to 900 + 250 = 1150 and stop at the target of 1000, after which a further 10
// changes nothing. Coins of zero or less are ignored, so the second task stays at 0.
TEST_F(TaskTest, ProgressClampsAtTheTargetAndCompletes) {
    SetTasks(3, 1000);
    Start();
    TaskNode& meters = *Tasks().taskNodes[0];
    Tasks().DriveMeters(900);
    Tasks().DriveMeters(250);
    EXPECT_EQ(meters.instanceValue, 1000);
    EXPECT_FLOAT_EQ(meters.progress, 1.0f);
    EXPECT_EQ(meters.state, TaskNode::State::completed);
    Tasks().DriveMeters(10);
    EXPECT_EQ(meters.instanceValue, 1000);
    Tasks().GetCoin(0);
    Tasks().GetCoin(-5);
    EXPECT_EQ(Tasks().taskNodes[1]->instanceValue, 0);
    EXPECT_TRUE(Tasks().hasCompletedTask());
}

// A refresh needs two things at once: all rewards taken and the stored time passed. On the second
// day the time has passed but two rewards wait. Once they are taken, ResetRefreshTime moves the
// time to the following midnight, so the set opens only on the third day.
TEST_F(TaskTest, RefreshNeedsEveryRewardAndTheNextMidnight) {
    ZoneGuard zone("UTC");
    engine::LocalClock::SetFixedNow(1'700'000'000'000);
    Start();
    for (const auto& node : Tasks().taskNodes) node->CompleteImmediate();
    Tasks().taskNodes[0]->Get();
    Tasks().ResetRefreshTime();
    Tasks().Save();
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 86'400'000);
    EXPECT_FALSE(Tasks().canRefresh());  // two rewards still waiting
    for (const auto& node : Tasks().taskNodes) node->Get();
    Tasks().ResetRefreshTime();
    EXPECT_FALSE(Tasks().canRefresh());  // before the stored time
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 2 * 86'400'000);
    EXPECT_TRUE(Tasks().canRefresh());
    Tasks().ResetTask();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"task3", "task4", "task5"}));
}

// The unknown key is dropped and not replaced by a new draw, leaving two tasks. A completed state
// outweighs the number, so task1 shows full progress with 3 of 20. The fields may come in any
// order, and initialValue starts at the loaded 2.
TEST_F(TaskTest, ArchiveLoadsStatesAndDropsUnknownKeys) {
    engine::PlayerPrefs::SetString(
        "task_archives",
        R"([{"key":"task1","state":1,"instanceValue":3},{"key":"gone","state":0,"instanceValue":1},{"instanceValue":2,"state":0,"key":"task2"}])");
    Start();
    ASSERT_EQ(Keys(), (std::vector<std::string>{"task1", "task2"}));
    EXPECT_FLOAT_EQ(Tasks().taskNodes[0]->progress, 1.0f);
    EXPECT_EQ(Tasks().taskNodes[1]->instanceValue, 2);
    EXPECT_EQ(Tasks().taskNodes[1]->initialValue, 2);
}

// No seek index is stored, so the new draw starts at the first row.
TEST_F(TaskTest, UnreadableArchiveDrawsANewSet) {
    engine::PlayerPrefs::SetString("task_archives", "{not json");
    Start();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"task0", "task1", "task2"}));
}

// Progress is a share of the target, which has no value for a target of 0. Such a task has to
// complete on its first progress.
TEST_F(TaskTest, TargetOfZeroCompletesWithoutDividing) {
    SetTasks(3, 0);
    Start();
    Tasks().DriveMeters(1);
    EXPECT_EQ(Tasks().taskNodes[0]->state, TaskNode::State::completed);
}

// The target is 2 jumps. A gem is refused and raises nothing, one jump gives 1/2, and five more
// are cut to 2/2. After completion even a jump is refused, so the event count stays at the two
// accepted calls.
TEST_F(TaskTest, UrgentTaskCountsOnlyItsKind) {
    tables_->Set("UrgentTaskTemplate", SyntheticTables::Text({{"u01", "", "@6002", "5", "jump", "2"}}));
    Start();
    UrgentTask task(UrgentTaskTemplate::Tem("u01"));
    int raised = 0;
    task.onExcute.Add([&](UrgentTask*) { ++raised; });
    EXPECT_FALSE(task.Excute(UrgentTaskType::gem));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(task.Excute(UrgentTaskType::jump));
    EXPECT_EQ(task.progress(), "1/2");
    EXPECT_TRUE(task.Excute(UrgentTaskType::jump, 5));
    EXPECT_EQ(task.state, UrgentTask::State::completed);
    EXPECT_EQ(task.progress(), "2/2");
    EXPECT_FALSE(task.Excute(UrgentTaskType::jump));
    EXPECT_EQ(raised, 2);
}

}  // namespace
