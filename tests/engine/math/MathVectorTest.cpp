/*
 * Covers the vector types, plus indexing and printing of Color and Quaternion. Vector equality is
 * itself approximate, so EXPECT_EQ on vectors allows small rounding, and tests that need an exact
 * zero compare squared length instead. Zero-length input, opposite directions, overlong steps and
 * bad indices all have a defined result here, and a new implementation has to keep them.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

// The cutoff lies between a difference of 0.000005, which is still equal, and one of 0.00002,
// which is not.
TEST(MathVector, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000005f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.00002f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000005f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.0001f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000005f));
}

TEST(MathVector, LeftHandedAxes) {
    // x right, y up, z forward: right x up = forward in this frame's cross product.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // In 2D a positive angle turns from x towards y. In 3D the sign depends on the axis passed as
    // the third argument.
    EXPECT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(MathVector, NormalizeTinyGivesZero) {
    // A length of 0.000001 is below the cutoff and gives zero, although dividing by it would give
    // (1, 0, 0). This keeps rounding noise from becoming a full-length direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    Vector3 v(0, 5, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::up());
}

TEST(MathVector, AnglesAndProjections) {
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1, 0)), 45.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0, so no NaN spreads to callers.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f, 1e-4f);
    // The length of the second vector cancels out: the dot product 8 over the squared length 4
    // scales (0, 2, 0) to (0, 4, 0). A zero vector would mean dividing by zero, so that case below
    // returns zero.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
}

TEST(MathVector, LerpAndMoveTowards) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0, 0, 1), 3.0f), Vector3(0, 0, 1));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 3.0f), Vector2(0, 3));
    // Direction and length are blended separately: halfway between the directions is 45 degrees,
    // and halfway between lengths 2 and 4 is 3. A straight Lerp would cut the corner and come out
    // shorter.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f),
                     Vector3(0.70710678f, 0, 0.70710678f) * 3.0f));
    // Opposite vectors still turn (through some perpendicular) and keep length.
    const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    // Opposite directions leave the turning plane open, so just the unit length and the right
    // angle to forward are checked.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-4f);
}

TEST(MathVector, RotateTowardsLimitsTurnAndStretch) {
    // The turn limit is in radians, unlike the degrees of Quaternion::RotateTowards. Length has
    // its own limit, so 2 may grow by 1 towards 5 and ends at 3.
    const Vector3 turned = Vector3::RotateTowards(Vector3(0, 0, 2), Vector3(5, 0, 0), 30 * Mathf::Deg2Rad, 1);
    EXPECT_NEAR(turned.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), turned), 30.0f, 1e-3f);
    EXPECT_GT(turned.x, 0.0f);
    // With both limits larger than needed, the result lands on the target and does not pass it.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3(0, 0, 2), Vector3(5, 0, 0), 10, 10), Vector3(5, 0, 0)));
}

TEST(MathVector, ToStringForLogs) {
    // Log text has fixed decimals: two for vectors, five for quaternions and three for colours.
    EXPECT_EQ(Vector3(1, -2.5f, 1.0f / 3.0f).ToString(), "(1.00, -2.50, 0.33)");
    EXPECT_EQ(Vector2(0.5f, 4).ToString(), "(0.50, 4.00)");
    EXPECT_EQ(Vector4(1, 2, 3, -4).ToString(), "(1.00, 2.00, 3.00, -4.00)");
    EXPECT_EQ(engine::Quaternion(0, 0.5f, 0, 1).ToString(), "(0.00000, 0.50000, 0.00000, 1.00000)");
    EXPECT_EQ(engine::Color(1, 0.25f, 0, 0.5f).ToString(), "RGBA(1.000, 0.250, 0.000, 0.500)");
    // Huge values are printed whole, not cut short.
    EXPECT_EQ(Vector3(-3e38f, 0, 0).ToString().back(), ')');
}

TEST(MathVector, SmoothDampStopsAtTarget) {
    Vector3 value, velocity;
    const Vector3 target(3, -4, 12);
    for (int i = 0; i < 600; ++i) {
        // SmoothDamp keeps its state in velocity, so the same variable must be passed on each
        // step. The 600 steps cover 10 seconds, or 40 smoothing times.
        value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        // Never beyond the target along the approach direction.
        ASSERT_LE(Vector3::Dot(value - target, target), 1e-4f) << i;
    }
    EXPECT_TRUE(Near(value, target, 1e-3f));
    Vector2 v2, vel2;
    // With a speed limit of 1 the distance of about 7.07 needs at least 7.1 seconds, which leaves
    // under 3 of the 10 simulated seconds to settle.
    for (int i = 0; i < 600; ++i)
        v2 = Vector2::SmoothDamp(v2, Vector2(5, 5), vel2, 0.25f, 1.0f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(v2, Vector2(5, 5), 1e-3f));
}

TEST(MathVector, Conversions) {
    const Vector3 v3(1, 2, 3);
    EXPECT_EQ(Vector2(v3), Vector2(1, 2));
    EXPECT_EQ(Vector2(1, 2).ToVector3(), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
    const Vector4 v4(v3);
    // Widening a Vector3 sets w to 0, so callers who want a 1 there have to pass it.
    EXPECT_EQ(v4.w, 0.0f);
    EXPECT_EQ(v4.ToVector3(), v3);
    EXPECT_EQ(Vector4(v3, 1.0f).w, 1.0f);
}

TEST(MathVector, IndexOutOfRangeIsLoggedNotFatal) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    EXPECT_EQ(v.y, 7.0f);
    // The capture has to exist before the bad reads below, since their messages are checked
    // through it.
    engine::LogCapture log;
    // An index outside the range, negative ones included, logs an error and falls back to the
    // first component, here x with the value 1. Color and Quaternion below follow the same rule.
    EXPECT_EQ(v[5], 1.0f);
    EXPECT_TRUE(log.Contains("Vector3 index out of range: 5"));
    EXPECT_EQ(v[-1], 1.0f);
    EXPECT_TRUE(log.Contains("Vector3 index out of range: -1"));

    engine::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    c[3] = 1.0f;
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(c[4], 0.1f);
    EXPECT_TRUE(log.Contains("Color index out of range: 4"));
    const engine::Quaternion q(1, 2, 3, 4);
    EXPECT_EQ(q[3], 4.0f);
    EXPECT_EQ(q[4], 1.0f);
    EXPECT_TRUE(log.Contains("Quaternion index out of range: 4"));
}
