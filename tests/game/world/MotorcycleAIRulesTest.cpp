// The AI rider's rules: pursuit speed inside and outside its window, the
// steering states' decisions from the radar, and the badge and emoji cells.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "world/MotorcycleAIRules.h"

namespace {

using Rules = MotorcycleAIRules;

// ahead is positive when the rider is in front of the player and negative when it is behind. hostZ
// is the player's own position, held against maxPursuitPos.
struct PursuitCase {
    const char* name;
    float ahead, sideways, hostZ, maxPursuitPos;
    float expectRpm;
};

class PursuitSpeed : public ::testing::TestWithParam<PursuitCase> {};

TEST_P(PursuitSpeed, ScalesThePlayersCruisingRpm) {
    // A row of level 101: window 45 long and 6 wide, idling 0.8, sprint 1.2, else 0.86.
    const Rules::Pursuit row{45, 6, 0.86f, 0.8f, 1.2f};
    const PursuitCase& c = GetParam();
    // The tolerance covers the rounded figure in the table: 44.9 behind gives 500 * (1 + 0.2 *
    // 44.9 / 45) = 599.7778, written as 599.778.
    EXPECT_NEAR(Rules::PursuitMaxRpm(row, 500, c.ahead, c.sideways, c.hostZ, c.maxPursuitPos), c.expectRpm, 1e-3f);
}

// No player position gets past the largest float, so a case with this limit is decided by the
// window alone.
constexpr float kNoFinish = std::numeric_limits<float>::max();

// Inside the window the factor slides from 1 beside the player to the idling scale ahead or the
// sprint scale behind: 22.5 of 45 ahead gives 0.9 * 500 = 450, 22.5 behind gives 1.1 * 500 = 550.
// The limits themselves count as outside, so 45 ahead, 6 sideways and a player at exactly 900 get
// 0.86 * 500 = 430.
INSTANTIATE_TEST_SUITE_P(
    MotorcycleAI, PursuitSpeed,
    ::testing::Values(PursuitCase{"LevelWithThePlayer", 0, 0, 100, 900, 500},
                      PursuitCase{"HalfwayAheadSlowsTowardIdling", 22.5f, 1, 100, 900, 450},
                      PursuitCase{"HalfwayBehindSpeedsTowardSprint", -22.5f, -2, 100, 900, 550},
                      PursuitCase{"NearTheWindowEndBehind", -44.9f, 0, 100, 900, 599.778f},
                      PursuitCase{"AtTheWindowEndUsesSpeedScale", 45, 0, 100, 900, 430},
                      PursuitCase{"FarBehindUsesSpeedScale", -80, 0, 100, 900, 430},
                      PursuitCase{"TooFarSidewaysUsesSpeedScale", 5, 6, 100, 900, 430},
                      PursuitCase{"PlayerPastThePursuitRange", 5, 0, 900, 900, 430},
                      PursuitCase{"FinishNotKnownYetKeepsTheWindow", -9, 0, 100, kNoFinish, 520}),
    [](const ::testing::TestParamInfo<PursuitCase>& i) { return std::string(i.param.name); });

enum class State { Running, Turning, Aligning };

// The radar triple holds the free distance ahead, to the left and to the right. An empty next
// means the rule stays in its state.
struct SteerCase {
    const char* name;
    State state;
    float x, targetX, t;
    bool turnLeft;
    Rules::Radar radar;
    // Expected:
    float targetXAfter;
    bool turnLeftAfter;
    const char* next;
};

class SteeringDecisions : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteeringDecisions, FollowTheRadar) {
    const SteerCase& c = GetParam();
    const Rules::Steer s{c.x, c.targetX, c.t, c.turnLeft, c.radar, 16};
    const Rules::Decision d = c.state == State::Running   ? Rules::Running(s)
                              : c.state == State::Turning ? Rules::Turning(s)
                                                          : Rules::Aligning(s);
    EXPECT_NEAR(d.targetX, c.targetXAfter, 1e-4f);
    EXPECT_EQ(d.isTurnLeft, c.turnLeftAfter);
    EXPECT_EQ(d.next, c.next);
}

constexpr float N = Rules::kNothing;

// Running eases the goal toward x with t capped at 1: from 2 to 1 at t 0.5, and right onto -1 at t
// 3. Aligning eases toward 3 or -3, so -4 becomes -3.5 at t 0.5. A reading of exactly 16 ahead is
// clear for Turning but an obstacle for Aligning. That exit leaves the goal at 4, while running
// out of room at the side still moves it to 3.
INSTANTIATE_TEST_SUITE_P(
    MotorcycleAI, SteeringDecisions,
    ::testing::Values(
        SteerCase{"RunningSettlesTheGoalOnItsLine", State::Running, 0, 2, 0.5f, false, {N, N, N}, 1, false, ""},
        SteerCase{"RunningGoalReachesTheLineAfterOneSecond", State::Running, -1, 2, 3, false, {N, N, N}, -1, false, ""},
        SteerCase{"SomethingAheadTurnsToTheFreerSide", State::Running, 0, 0, 0, false, {8, 3, 2}, 0, true, "turning"},
        SteerCase{"SomethingAheadTurnsRight", State::Running, 0, 0, 0, true, {8, 1.5f, 4}, 0, false, "turning"},
        SteerCase{"BoxedInKeepsRunning", State::Running, 0, 0, 0, false, {8, 0.5f, 0.8f}, 0, false, ""},
        SteerCase{"NearTheRightEdgeAlignsLeft", State::Running, 4, 4, 0, false, {N, 2, N}, 4, true, "aligning"},
        SteerCase{"InsideTheAlignThresholdStays", State::Running, 3.2f, 3.2f, 0, false, {N, 5, 5}, 3.2f, false, ""},
        SteerCase{"NoRoomToAlignStays", State::Running, -4, -4, 0, false, {N, N, 1.2f}, -4, false, ""},
        SteerCase{"TurningEndsWhenTheWayIsClear", State::Turning, 1, 1, 0.2f, true, {16, 5, 5}, 1, true, "running"},
        SteerCase{"TurningLeftAwayFromACloseThing", State::Turning, 1, 1, 0.25f, true, {6, 5, 5}, -0.5625f, true, ""},
        SteerCase{"TurningRightHasAFloorOnItsReach", State::Turning, 1, 1, 1, false, {15.9f, 5, 5}, 1.09375f, false, ""},
        SteerCase{"TurningIntoNoRoomGivesUp", State::Turning, 1, 1, 1, true, {6, 0.5f, 5}, 1, true, "running"},
        SteerCase{"AligningMovesTheGoalToThree", State::Aligning, 3.4f, 4, 1, true, {N, 5, N}, 3, true, ""},
        SteerCase{"AligningFromTheLeftEdge", State::Aligning, -4, -4, 0.5f, false, {N, N, 5}, -3.5f, false, ""},
        SteerCase{"AligningDoneAtThree", State::Aligning, 3, 3.5f, 1, true, {N, 5, N}, 3.5f, true, "running"},
        SteerCase{"AligningRunsOutOfRoom", State::Aligning, 4, 4, 1, true, {N, 0.8f, N}, 3, true, "running"},
        SteerCase{"AligningStopsForSomethingAhead", State::Aligning, 4, 4, 1, true, {16, 5, N}, 4, true, "running"}),
    [](const ::testing::TestParamInfo<SteerCase>& i) { return std::string(i.param.name); });

TEST(MotorcycleAICells, BadgeAndEmojiOffsetsPickTheirGridCells) {
    struct Cell {
        int rank;
        float u, v;
    };
    // Odd ranks sit in the column at 0.36 and even ones at 0. The row is rank / 2 in steps of an
    // eighth: 5 / 2 = 2 gives -0.25, 15 / 2 = 7 gives -0.875.
    for (const Cell& c : {Cell{1, 0.36f, 0}, Cell{2, 0, -0.125f}, Cell{5, 0.36f, -0.25f}, Cell{15, 0.36f, -0.875f}}) {
        const engine::Vector2 o = Rules::RankBadgeOffset(c.rank);
        EXPECT_FLOAT_EQ(o.x, c.u) << "rank " << c.rank;
        EXPECT_FLOAT_EQ(o.y, c.v) << "rank " << c.rank;
    }
    // Columns and rows are a quarter wide, and true starts two rows further down: column 3 gives
    // 0.75, row 1 gives -0.5 - 0.25 = -0.75.
    EXPECT_FLOAT_EQ(Rules::EmojiOffset(true, 3, 1).x, 0.75f);
    EXPECT_FLOAT_EQ(Rules::EmojiOffset(true, 3, 1).y, -0.75f);
    EXPECT_FLOAT_EQ(Rules::EmojiOffset(true, 0, 0).y, -0.5f);
    EXPECT_FLOAT_EQ(Rules::EmojiOffset(false, 2, 1).y, -0.25f);
    EXPECT_FLOAT_EQ(Rules::EmojiOffset(false, 0, 0).y, 0.0f);
}

}  // namespace
