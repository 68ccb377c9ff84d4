/*
 * Drives a small state machine whose states carry enter, update and exit callbacks, and checks the
 * order in which those callbacks run. The fixture registers two states that append lines to one
 * shared trace, so a test calls SetNextState and Update and then compares the trace. A request for
 * a named state is only stored and takes effect in the next Update, while a request for "None"
 * leaves the current state at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/LiteFSM.h"

using Oruk::LiteFSM;
using Oruk::LiteFSMState;

namespace {
struct Machine : ::testing::Test {
    LiteFSM fsm;
    std::vector<std::string> trace;
    void SetUp() override {
        for (std::string n : {"ride", "jump"}) {
            fsm.Add(
                n, [this, n](LiteFSMState& s) { trace.push_back("enter " + n + " from " + s.LastState); },
                [this, n](LiteFSMState& s) {
                    // TickTime is written in hundredths of a second. Adding 0.5 before the cast
                    // rounds to the nearest whole number, so a float sum slightly below 0.05 still
                    // prints 5.
                    trace.push_back("update " + n + " " + std::to_string(s.LoopTimes) + " " +
                                    std::to_string(static_cast<int>(s.TickTime * 100 + 0.5f)));
                },
                [this, n](LiteFSMState&) { trace.push_back("exit " + n); });
        }
    }
};
}  // namespace

TEST_F(Machine, RequestedStateIsEnteredAtTheNextTickWithoutAnUpdate) {
    fsm.SetNextState("ride");
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(fsm.CurState(), nullptr);
    fsm.Update(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter ride from None"}));
    fsm.Update(0.02f);
    fsm.Update(0.03f);
    // Two updates of 0.02 and 0.03 follow the entering tick, which gives LoopTimes 2 and TickTime
    // 0.05. The entering tick's own 0.02 is not counted.
    EXPECT_EQ(trace.back(), "update ride 2 5");
    EXPECT_EQ(trace[1], "update ride 1 2") << "first update's TickTime is that tick's delta";
}

TEST_F(Machine, ChangeRunsExitThenEnterAndRemembersTheLastState) {
    fsm.SetNextState("ride");
    fsm.Update(0.02f);
    fsm.SetNextState("jump");
    fsm.Update(0.02f);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter ride from None", "exit ride", "enter jump from ride"}));
    EXPECT_EQ(fsm.CurState()->LoopTimes, 0);
}

TEST_F(Machine, RequestingTheCurrentStateCancelsAPendingChange) {
    fsm.SetNextState("ride");
    fsm.Update(0.02f);
    fsm.SetNextState("jump");
    fsm.SetNextState("ride");
    // Asking for the state that is already current replaces the stored "jump" with "None", and
    // this pending "None" does not make the next tick exit "ride".
    EXPECT_EQ(fsm.NextState(), "None");
    fsm.Update(0.02f);
    EXPECT_EQ(fsm.CurState()->Name, "ride");
}

TEST_F(Machine, NoneExitsAtOnceAndLockIgnoresRequests) {
    fsm.SetNextState("ride");
    fsm.Update(0.02f);
    fsm.StateLocked = true;
    // The lock drops even "None", which would otherwise exit without waiting for a tick.
    fsm.SetNextState("None");
    fsm.SetNextState("jump");
    fsm.Update(0.02f);
    EXPECT_EQ(fsm.CurState()->Name, "ride");
    fsm.StateLocked = false;
    fsm.SetNextState("None");
    EXPECT_EQ(trace.back(), "exit ride");
    EXPECT_EQ(fsm.CurState(), nullptr);
    size_t n = trace.size();
    fsm.Update(0.02f);
    EXPECT_EQ(trace.size(), n);
}

TEST_F(Machine, UnknownStateAndDuplicateNamesAreLogged) {
    engine::LogCapture log;
    fsm.SetNextState("fly");
    fsm.Update(0.02f);
    EXPECT_TRUE(log.Contains("fly"));
    EXPECT_EQ(fsm.CurState(), nullptr);
    // A duplicate name is logged, yet Add still returns a state rather than null.
    EXPECT_NE(fsm.Add("ride", nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("already added"));
}
