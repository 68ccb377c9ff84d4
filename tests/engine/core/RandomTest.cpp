/*
 * Checks that the shared random generator repeats its sequence for a given seed and keeps its
 * ranges. Integer ranges leave out the maximum, float ranges include both ends, and value() stays
 * below 1. Statistical checks seed the generator first, so their outcome is the same on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Seeds the generator itself, so the result depends on the argument and not on earlier draws. The
// three kinds of draw are mixed to show that they share one sequence; integers this small convert
// to float exactly.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::value());
        out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        out.push_back(Random::Range(-3.0f, 7.0f));
    }
    return out;
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    const std::vector<float> first = Draws(12345);
    EXPECT_EQ(Draws(12345), first);
    EXPECT_NE(Draws(12346), first);
    // Seed 0 must not leave the generator stuck at zero.
    Random::InitState(0);
    EXPECT_NE(Random::NextUInt(), Random::NextUInt());
}

TEST(RandomTest, ValueStaysBelowOne) {
    Random::InitState(7);
    double sum = 0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
    }
    // The mean of 100,000 uniform draws strays by about 0.0009, so 0.01 is a wide margin.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndHitsEveryValue) {
    struct Case {
        int min;
        int max;
    };
    for (const Case c : {Case{0, 10}, Case{-5, 5}, Case{7, 8}, Case{-3, 0}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        Random::InitState(99);
        // One counter for each permitted value. The range checks in the loop must come before the
        // counter is touched, because v - min is used as the index.
        std::vector<int> hits(static_cast<size_t>(c.max - c.min), 0);
        for (int i = 0; i < 5000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++hits[static_cast<size_t>(v - c.min)];
        }
        // With at most ten values, 5000 draws give about 500 hits each, so a zero means the value
        // cannot be reached.
        for (int h : hits) EXPECT_GT(h, 0);
    }
}

// INT_MAX - INT_MIN is 4294967295, which does not fit an int, so the width of the range has to be
// computed in another type.
TEST(RandomTest, IntRangeCoversTheWholeIntSpanWithoutOverflow) {
    Random::InitState(5);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// An empty or reversed integer range is not an error and does not swap its ends; it returns the
// minimum.
TEST(RandomTest, IntRangeGivesMinWhenMaxIsNotAbove) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    // Seeds whose first draw is the largest and the smallest possible.
    Random::InitState(9791954);
    // The seeds belong to this exact generator: a change to seeding or to how a draw becomes a
    // float calls for new ones. The comparison is exact because the end itself must be reached.
    EXPECT_EQ(Random::Range(2.0f, 5.5f), 5.5f);
    Random::InitState(19410999);
    EXPECT_EQ(Random::Range(2.0f, 5.5f), 2.0f);
    // value() draws the same bits but never reaches 1.
    Random::InitState(9791954);
    EXPECT_LT(Random::value(), 1.0f);
}

// Unlike integer ranges, a float range with reversed ends still covers the span between them, so
// the bounds are sorted before checking. The huge and the fractional ranges test rounding at the
// ends.
TEST(RandomTest, FloatRangeStaysInsideItsBounds) {
    struct Case {
        float min;
        float max;
    };
    Random::InitState(3);
    for (const Case c : {Case{0.0f, 1.0f}, Case{-1e30f, 1e30f}, Case{-0.1f, 0.3f}, Case{3.0f, 1.0f}}) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        for (int i = 0; i < 10000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::Range(4.25f, 4.25f), 4.25f);
}

}  // namespace
}  // namespace engine
