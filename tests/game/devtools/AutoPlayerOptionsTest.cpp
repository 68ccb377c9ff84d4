// The automatic player's flags: what each command line turns into, which
// flags stay for the engine, and the mistakes refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/AutoPlayerLevels.h"
#include "devtools/AutoPlayerOptions.h"
#include "devtools/AutoPlayerSuite.h"

namespace {

// One command line and what it must become. For a refused line only the error is checked, so the
// fields after ok are mere fillers there.
struct FlagCase {
    const char* name;
    std::vector<std::string> args;
    bool ok;
    std::vector<std::string> left;  // what the engine still gets
    std::string level;
    std::string mode;
    uint32_t seed;
    int sample;
};

class AutoPlayerFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AutoPlayerFlags, ParseAsThePlayerExpects) {
    const FlagCase& c = GetParam();
    // Take removes the flags it uses from the vector it is given, so it works on a copy and the
    // case stays as written.
    std::vector<std::string> args = c.args;
    AutoPlayerOptions o;
    std::string error;
    ASSERT_EQ(AutoPlayerOptions::Take(args, o, error), c.ok) << error;
    // A refusal must give a reason; the options are not looked at after one.
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(args, c.left);
    EXPECT_EQ(o.level, c.level);
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.sample, c.sample);
}

// The seed is both read and left in place, as the engine needs it too: OneLevel ends with seed 9
// and still passes on "--seed 9". Cases without the flags show the defaults: mode normal, seed 1
// and sample 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoPlayerFlags,
    ::testing::Values(
        FlagCase{"OneLevel", {"--headless", "--autoplay", "--level", "203", "--mode", "challenge", "--seed", "9"}, true,
                 {"--headless", "--seed", "9"}, "203", "challenge", 9, 0},
        FlagCase{"AllWithASample", {"--autoplay-all", "--autoplay-sample", "5"}, true, {}, "", "normal", 1, 5},
        FlagCase{"NoPlayerFlagsLeaveEverything", {"--headless", "--frames", "10"}, true, {"--headless", "--frames", "10"},
                 "", "normal", 1, 0},
        FlagCase{"UnknownMode", {"--autoplay", "--mode", "arcade"}, false, {}, "", "", 0, 0},
        FlagCase{"LevelWithoutKey", {"--autoplay", "--level"}, false, {}, "", "", 0, 0},
        FlagCase{"LevelWithoutAutoplay", {"--level", "101"}, false, {}, "", "", 0, 0},
        FlagCase{"OneAndAll", {"--autoplay", "--autoplay-all"}, false, {}, "", "", 0, 0},
        FlagCase{"ZeroSample", {"--autoplay-all", "--autoplay-sample", "0"}, false, {}, "", "", 0, 0},
        FlagCase{"NegativeHang", {"--autoplay", "--autoplay-hang", "-3"}, false, {}, "", "", 0, 0},
        FlagCase{"WordySeed", {"--autoplay", "--seed", "seven"}, false, {}, "", "", 0, 0}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// Three out of ten are taken at 0, 10 / 3 = 3 and 20 / 3 = 6, rounded down, so the first entry is
// always in. A sample of 0 means no sampling, like one larger than the list.
TEST(AutoPlayerLevelsSample, SpreadsEvenlyAndKeepsEverythingWhenAskedForMore) {
    std::vector<AutoPlayerLevels::Entry> all;
    for (int i = 0; i < 10; ++i) all.push_back({"normal", std::to_string(100 + i)});
    const auto three = AutoPlayerLevels::Sample(all, 3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].level, "100");
    EXPECT_EQ(three[1].level, "103");
    EXPECT_EQ(three[2].level, "106");
    EXPECT_EQ(AutoPlayerLevels::Sample(all, 10).size(), 10u);
    EXPECT_EQ(AutoPlayerLevels::Sample(all, 50).size(), 10u);
    EXPECT_EQ(AutoPlayerLevels::Sample(all, 0).size(), 10u);
}

TEST(AutoPlayerSuiteJobs, TheFlagThenMotoJobsThenEveryCore) {
    EXPECT_EQ(AutoPlayerSuite::Jobs(3, "5", 8), 3);
    EXPECT_EQ(AutoPlayerSuite::Jobs(0, "5", 8), 5);
    EXPECT_EQ(AutoPlayerSuite::Jobs(0, nullptr, 8), 8);
    // The text must be a positive number from end to end: "4x" is not read as 4, and junk falls
    // through to the core count instead of failing.
    for (const char* junk : {"", "0", "-2", "two", "4x"}) EXPECT_EQ(AutoPlayerSuite::Jobs(0, junk, 8), 8) << junk;
    // The standard library may report 0 cores when it cannot tell; at least one job must remain or
    // nothing would run.
    EXPECT_EQ(AutoPlayerSuite::Jobs(0, nullptr, 0), 1);  // the core count unknown
}

}  // namespace
