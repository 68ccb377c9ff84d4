// The delayed worker on the stepped clock: tasks wait for the clock, not for
// real time, and run where it is stepped, earliest first across workers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DelayedWorker.h"

namespace {

using std::chrono::milliseconds;

// The clock setting is static and outlives a test, so SetUp turns it on and rewinds it to zero,
// and TearDown turns it off again for whatever runs next. Tasks append to ran, which shows both
// whether and in which order they ran.
class SteppedClock : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DelayedWorker::UseSteppedClock(true);
        engine::DelayedWorker::StepTo(0);
    }
    void TearDown() override { engine::DelayedWorker::UseSteppedClock(false); }
    std::vector<std::string> ran;
};

TEST_F(SteppedClock, TasksWaitForTheClockNotForRealTime) {
    engine::DelayedWorker worker;
    worker.After(milliseconds(10), [this] { ran.push_back("a"); });
    // Five times the task's delay passes in real time, yet nothing may run.
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_TRUE(ran.empty());
    // StepTo takes seconds while After takes milliseconds: 0.009 is one millisecond short of the
    // due time, and 0.010 meets it exactly, which is enough.
    engine::DelayedWorker::StepTo(0.009);
    EXPECT_TRUE(ran.empty());
    engine::DelayedWorker::StepTo(0.010);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(SteppedClock, DueTasksOfEveryWorkerRunInDueOrderOnTheSteppingThread) {
    engine::DelayedWorker first;
    engine::DelayedWorker second;
    const auto caller = std::this_thread::get_id();
    bool sameThread = true;
    auto note = [&](const char* name) {
        return [&, name] {
            ran.push_back(name);
            sameThread = sameThread && std::this_thread::get_id() == caller;
        };
    };
    first.After(milliseconds(300), note("first 300"));
    second.After(milliseconds(100), note("second 100"));
    first.After(milliseconds(100), note("first 100"));  // a tie goes to the worker made first
    second.After(milliseconds(200), note("second 200"));
    second.After(milliseconds(900), note("second 900"));
    // Stepping to 500 ms passes the tasks due at 100, 200 and 300 and leaves the one at 900
    // waiting. Order follows due time, not the order of the After calls.
    engine::DelayedWorker::StepTo(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 100", "second 100", "second 200", "first 300"}));
    EXPECT_TRUE(sameThread);
}

TEST_F(SteppedClock, ATaskMayQueueMoreWorkOrDestroyAWorker) {
    engine::DelayedWorker worker;
    auto doomed = std::make_unique<engine::DelayedWorker>();
    doomed->After(milliseconds(200), [this] { ran.push_back("dropped with its worker"); });
    worker.After(milliseconds(100), [&] {
        ran.push_back("outer");
        // Runs at 100 ms, in the middle of a step that goes on to 300, so the doomed worker's task
        // at 200 must vanish even though its time falls within the same step.
        doomed.reset();
        worker.After(milliseconds(0), [this] { ran.push_back("queued by outer"); });  // due at the clock's reading
    });
    engine::DelayedWorker::StepTo(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "queued by outer"}));
}

}  // namespace
