// The volley maths the bosses share: volley sizes, the copter's strafe
// line and the drone's two beams.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "world/BossAttackCycle.h"

namespace {

// Each row pairs a pair of bounds with the full set of sizes they may give. Comparing whole maps
// makes a size that never turns up fail the test just as a size outside the set does.
struct VolleyCase {
    const char* name;
    int minComb, maxComb;
    std::map<int, bool> reachable;  // every size the row can draw
};

class BossKindRandomVolleyTest : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(BossKindRandomVolleyTest, DrawsEverySizeFromTheMinimumToTheMaximumAndNoOther) {
    const VolleyCase& c = GetParam();
    // The fixed seed makes the 400 draws the same on each run. If three sizes are equally likely,
    // the chance of 400 draws missing one of them is negligible, so a missing key points at the
    // bounds, not at luck.
    engine::Random::InitState(7);
    std::map<int, bool> drawn;
    for (int i = 0; i < 400; ++i) drawn[BossAttackCycle::RandomVolley(c.minComb, c.maxComb)] = true;
    EXPECT_EQ(drawn, c.reachable);
}

// With the bounds the wrong way round, 4 and 2, the minimum wins and 4 is the only size. Equal
// bounds leave nothing to chance, and 0 with 0 must give an empty volley.
INSTANTIATE_TEST_SUITE_P(Rows, BossKindRandomVolleyTest,
                         ::testing::Values(VolleyCase{"TwoToFour", 2, 4, {{2, true}, {3, true}, {4, true}}},
                                           VolleyCase{"ThreeToFour", 3, 4, {{3, true}, {4, true}}},
                                           VolleyCase{"Fixed", 5, 5, {{5, true}}},
                                           VolleyCase{"MaximumBelowMinimum", 4, 2, {{4, true}}},
                                           VolleyCase{"NoShots", 0, 0, {{0, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StrafeCase {
    const char* name;
    int shotsLeft, volley;
    float ahead;
};

class BossKindStrafeAheadTest : public ::testing::TestWithParam<StrafeCase> {};

// The line is 23 long, from 20 to -3, and the share already fired sets the place on it. With 4 of
// 5 shots left one fifth is fired: 20 - 23 * 0.2 = 15.4. The last shot still counts itself as
// left, so it lands at 1.6, and -3 needs 0 left.
TEST_P(BossKindStrafeAheadTest, WalksFromTwentyAheadTowardsThreeBehind) {
    const StrafeCase& c = GetParam();
    const float ahead = BossAttackCycle::StrafeAhead(c.shotsLeft, c.volley);
    EXPECT_TRUE(std::isfinite(ahead));
    EXPECT_NEAR(ahead, c.ahead, 1e-4f);
}

// The last two rows pin the edges. 7 left of 5 would be a negative share and put the point at
// 29.2, but the start, 20, is expected; a volley of 0 has no share to compute and also stays at
// 20.
INSTANTIATE_TEST_SUITE_P(
    Shots, BossKindStrafeAheadTest,
    ::testing::Values(StrafeCase{"FirstOfFive", 5, 5, 20}, StrafeCase{"SecondOfFive", 4, 5, 15.4f},
                      StrafeCase{"ThirdOfFive", 3, 5, 10.8f}, StrafeCase{"FourthOfFive", 2, 5, 6.2f},
                      StrafeCase{"LastOfFive", 1, 5, 1.6f}, StrafeCase{"PastTheEnd", 0, 5, -3},
                      StrafeCase{"MoreLeftThanTheVolley", 7, 5, 20}, StrafeCase{"EmptyVolley", 0, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

// For the drone the two bounds are no range: minComb is the total of shots and maxComb the number
// of waves they are split over.
struct WavesCase {
    const char* name;
    int minComb, maxComb, perWave;
};

class BossKindDroneWavesTest : public ::testing::TestWithParam<WavesCase> {};

TEST_P(BossKindDroneWavesTest, SplitsTheShotsOverTheWavesByWholeNumberDivision) {
    const WavesCase& c = GetParam();
    EXPECT_EQ(BossAttackCycle::DroneShotsPerWave(c.minComb, c.maxComb), c.perWave);
}

// The remainder is dropped, so 7 shots in 2 waves give 3 each and 1 shot in 2 waves gives 0. Zero
// waves must give 0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Rows, BossKindDroneWavesTest,
                         ::testing::Values(WavesCase{"EightInTwo", 8, 2, 4}, WavesCase{"SixteenInTwo", 16, 2, 8},
                                           WavesCase{"SevenInTwo", 7, 2, 3}, WavesCase{"FewerShotsThanWaves", 1, 2, 0},
                                           WavesCase{"NoWaves", 8, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BeamCase {
    const char* name;
    int initialWave, wave, shotsLeft, perWave;
    float first, second;
};

class BossKindDroneBeamsTest : public ::testing::TestWithParam<BeamCase> {};

// One shot of four fired moves the beam a quarter of 4.5: 3 - 1.125 = 1.875, with the second beam
// at -2.625. Only the parity of the wave counts, so wave 3 repeats wave 1. With perWave 0 the
// share fired is taken as 0, which leaves both beams at the start of their wave.
TEST_P(BossKindDroneBeamsTest, OffsetsByTheSideTheWaveAndTheShareFired) {
    const BeamCase& c = GetParam();
    const BossAttackCycle::Beams b = BossAttackCycle::DroneBeams(c.initialWave, c.wave, c.shotsLeft, c.perWave);
    EXPECT_NEAR(b.first, c.first, 1e-4f);
    EXPECT_NEAR(b.second, c.second, 1e-4f);
}

// A player at x >= 0 (initialWave 1), four shots a wave: the first wave
// sweeps from +3 inwards, the second from -1.5 outwards, the second beam 4.5
// lower; a player at x < 0 mirrors it.
INSTANTIATE_TEST_SUITE_P(
    Shots, BossKindDroneBeamsTest,
    ::testing::Values(BeamCase{"RightOddFirst", 1, 1, 4, 4, 3, -1.5f}, BeamCase{"RightOddSecond", 1, 1, 3, 4, 1.875f, -2.625f},
                      BeamCase{"RightOddThird", 1, 1, 2, 4, 0.75f, -3.75f},
                      BeamCase{"RightOddFourth", 1, 1, 1, 4, -0.375f, -4.875f},
                      BeamCase{"RightEvenFirst", 1, 2, 4, 4, -1.5f, -6},
                      BeamCase{"RightEvenFourth", 1, 2, 1, 4, 1.875f, -2.625f},
                      BeamCase{"RightThirdWaveIsOdd", 1, 3, 4, 4, 3, -1.5f},
                      BeamCase{"LeftOddFirst", 0, 1, 4, 4, -3, 1.5f},
                      BeamCase{"LeftOddFourth", 0, 1, 1, 4, 0.375f, 4.875f},
                      BeamCase{"LeftEvenFirst", 0, 2, 4, 4, 1.5f, 6},
                      BeamCase{"LeftEvenFourth", 0, 2, 1, 4, -1.875f, 2.625f},
                      BeamCase{"WaveWithoutShotsAimsAtItsStart", 1, 1, 0, 0, 3, -1.5f},
                      BeamCase{"EvenWaveWithoutShotsAimsAtItsStart", 0, 2, 0, 0, 1.5f, 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
