/*
 * Pins down the scalar helpers, mostly with tables of inputs and expected results. The cases
 * concentrate on places where plausible implementations disagree: reversed limits, halves,
 * negative zero, wrap-around, equal end points and very long time steps. The damping tests feed
 * value and velocity back into the next call and check the path as well as the end. The assertions
 * at the top run at compile time, so a wrong overload or a Clamp that is not constexpr stops the
 * build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "engine/math/Mathf.h"

using engine::Mathf;

// Mixed int / float arguments pick float, pure ints stay int.
static_assert(std::is_same_v<decltype(Mathf::Max(1, 2.0f)), float>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
static_assert(Mathf::Clamp(5, 0, 3) == 3);

// The order shows when the limits are reversed. With min 10 and max 0, the value 5 is below min
// and gives 10, whereas taking the larger and then the smaller would give 0. The value 10 is not
// below min but is above max, so it gives 0.
TEST(Mathf, ClampTestsMinBeforeMax) {
    struct Case {
        float value, min, max, expected;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 5.0f},
        {-1.0f, 0.0f, 10.0f, 0.0f},
        {11.0f, 0.0f, 10.0f, 10.0f},
        // min > max: below min gives min, everything else gives max.
        {5.0f, 10.0f, 0.0f, 10.0f},
        {-1.0f, 10.0f, 0.0f, 10.0f},
        {20.0f, 10.0f, 0.0f, 0.0f},
        {10.0f, 10.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected)
            << c.value << " in [" << c.min << ", " << c.max << "]";
        // The same table goes through the int version; its values are whole numbers, so the casts
        // lose nothing.
        EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.value), static_cast<int>(c.min), static_cast<int>(c.max)),
                  static_cast<int>(c.expected));
    }
    // Mixed argument types resolve to float.
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Mathf::Max(0.25f, 0), 0.25f);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 7.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 7}), 7);
    // An empty list has no largest element and gives 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2},        {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
        {-2.5f, -2}, {0.49999997f, 0}, {2.6f, 3}, {-2.6f, -3}, {1.0f, 1},  {-7.0f, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Out-of-range and NaN values saturate instead of overflowing.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), 2147483647);
    // Converting NaN to int is undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), 0);
}

TEST(Mathf, FloatPrecisionDecidesCeil) {
    // In double this would be 110.0000024 and ceil to 111.
    const float factor = 1.1f;
    // 1.1f is slightly above 1.1, but floats near 110 are about 0.0000076 apart, so the excess of
    // 0.0000024 is rounded away. Doing the product in double would change results that depend on
    // this.
    EXPECT_EQ(Mathf::CeilToInt(factor * 100), 110);
    EXPECT_EQ(Mathf::Ceil(factor * 100.0f), 110.0f);
}

TEST(Mathf, SignOfZeroIsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so a comparison gives 1 where reading the sign bit
    // would give -1.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, RepeatPingPongDeltaAngle) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {2.0f, 3.0f, 2.0f, 2.0f},        {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},  {7.5f, 3.0f, 1.5f, 1.5f},        {-1.0f, 3.0f, 2.0f, 1.0f},
        {-4.0f, 3.0f, 2.0f, 2.0f}, {370.0f, 360.0f, 10.0f, 350.0f},
    };
    for (const auto& c : cases) {
        // Repeat goes by the floor, not the sign-keeping remainder, so -1 with length 3 gives 2. A
        // value equal to the length wraps to 0.
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f) << c.t;
        // PingPong has a period of twice the length: at length 3 the value 4 is on the way back
        // and gives 2, while 7.5 is 1.5 into the next round trip.
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f) << c.t;
    }

    struct AngleCase {
        float current, target, delta;
    };
    const AngleCase angles[] = {
        {0.0f, 90.0f, 90.0f},   {0.0f, 270.0f, -90.0f},  {350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {720.0f, 0.0f, 0.0f},   {-90.0f, 90.0f, 180.0f},
    };
    for (const auto& a : angles) {
        // The result is in the range above -180 up to and including 180, so a half turn is
        // positive whichever way it was written.
        EXPECT_NEAR(Mathf::DeltaAngle(a.current, a.target), a.delta, 1e-4f)
            << a.current << " -> " << a.target;
    }
    // Results are not wrapped: half of the 20-degree way from 350 is 360, not 0. MoveTowardsAngle
    // returns the target as given once it is within reach, hence 10 and not 370.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, Interpolation) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal end points would divide by zero, so the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The factor is t * t * (3 - 2t): 0.0625 times 2.5 is 0.15625, which scales to 1.5625.
    EXPECT_NEAR(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // Steps of 1 and 5 seconds are far longer than the smoothing time of 0.3, as after a long
    // stall. Even then the value must neither pass the target nor move back.
    for (float dt : {1.0f / 60.0f, 0.1f, 1.0f, 5.0f}) {
        float value = 0.0f, velocity = 0.0f, previous = 0.0f;
        for (int i = 0; i < 2000; ++i) {
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
            ASSERT_LE(value, 10.0f) << "dt " << dt << " step " << i;
            ASSERT_GE(value, previous) << "dt " << dt << " step " << i;
            previous = value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << "dt " << dt;
    }
    // Approaching from above as well.
    float value = 10.0f, velocity = 0.0f;
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, -5.0f, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_GE(value, -5.0f);
    }
    EXPECT_NEAR(value, -5.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float value = 0.0f, velocity = 0.0f;
    const float dt = 1.0f / 50.0f;
    for (int i = 0; i < 50; ++i) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.2f, 2.0f, dt);
        // The limit allows 2 * 0.02 = 0.04 per step, and the factor 1.001 leaves room for
        // rounding.
        EXPECT_LE(value - before, 2.0f * dt * 1.001f) << i;
    }
    // Fifty steps make one second, so full speed would cover 2. Starting from rest keeps the value
    // below that, while passing 1 shows that the limit does not stall the motion.
    EXPECT_GT(value, 1.0f);
    EXPECT_LT(value, 2.0f);
}

TEST(Mathf, SmoothDampAngleTakesShortWay) {
    float velocity = 0.0f;
    // The short way from 350 to 10 is 20 degrees upwards, so the first step has to rise; treating
    // the angles as plain numbers would make it fall.
    const float next = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_GT(next, 350.0f);
    EXPECT_GT(velocity, 0.0f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the size of the values, so half a unit is negligible at a million.
    // Towards zero it shrinks, and 1e-30 is not taken for 0 below.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    const Case cases[] = {
        {1, true, 1, 1},  {2, true, 2, 2},    {3, false, 4, 4},       {5, false, 8, 4},
        {6, false, 8, 8}, {64, true, 64, 64}, {100, false, 128, 128}, {1000, false, 1024, 1024},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        // Ties go upwards: 6 is two away from both 4 and 8 and gives 8, and 3 gives 4. The value 5
        // is nearer to 4, although the next power is 8.
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

TEST(Mathf, PerlinNoiseIsSmoothDeterministicAndInRange) {
    // Each starts at the opposite end of the range so that the first sample replaces it.
    float minSeen = 1.0f, maxSeen = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // The walk runs from -20 to about 49 in x, so negative coordinates are covered, and the
        // uneven steps put samples between whole coordinates.
        const float x = i * 0.173f - 20.0f;
        const float y = i * 0.071f + 3.0f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        // A step of 0.001 may change the value by less than 0.01, which would expose a jump at a
        // cell border.
        EXPECT_LT(std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - n), 0.01f);
        minSeen = std::fmin(minSeen, n);
        maxSeen = std::fmax(maxSeen, n);
    }
    // A constant function would pass the checks in the loop, so the samples must also spread over
    // a good part of the range.
    EXPECT_LT(minSeen, 0.35f);
    EXPECT_GT(maxSeen, 0.65f);
    // Coordinates this large don't fit an int. The call must still return a repeatable number, and
    // NaN would fail because it is not equal to itself.
    EXPECT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), Mathf::PerlinNoise(1e30f, -1e30f));
}
