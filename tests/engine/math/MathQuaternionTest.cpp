/*
 * Pins down the rotation conventions: the turning direction about each axis, the order in which
 * Euler angles combine, and the form in which they are read back. Rotations are compared by the
 * angle between them, because one rotation has two quaternions and many Euler triples; angles
 * themselves are compared where the read-back form is the point. EulerByAxes builds the reference
 * from single-axis turns, independently of Quaternion::Euler. Later tests cover look, from-to,
 * interpolation and stepping, including zero, parallel and opposite directions.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameAngle;
using mathtest::SameRotation;

namespace {

// The rightmost factor acts on a vector first, so this rolls about z, then pitches about x, then
// yaws about y.
Quaternion EulerByAxes(float x, float y, float z) {
    return Quaternion::AngleAxis(y, Vector3::up()) * Quaternion::AngleAxis(x, Vector3::right()) *
           Quaternion::AngleAxis(z, Vector3::forward());
}

}  // namespace

TEST(MathQuaternion, AxisRotationsFollowTheLeftHandedFrame) {
    // Yaw turns forward to the right, pitch tips the nose down, roll lifts the right side.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    // One more quarter turn the same way as the yaw above: forward goes to right, and right goes
    // to back.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::right(), Vector3::back()));
}

TEST(MathQuaternion, EulerAppliesZThenXThenY) {
    const float table[][3] = {
        {30, 30, 0},   {10, 20, 30},  {-45, 120, 60}, {90, 0, 0},    {90, 45, 30},
        {-90, 10, 20}, {170, -30, 5}, {0, 0, 0},      {359, 1, 180}, {45, 45, 45},
    };
    for (const auto& e : table) {
        const Quaternion q = Quaternion::Euler(e[0], e[1], e[2]);
        EXPECT_TRUE(SameRotation(q, EulerByAxes(e[0], e[1], e[2]), 1e-3f))
            << e[0] << "," << e[1] << "," << e[2];
        EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(e[0], e[1], e[2])), q, 1e-3f));
        // Order matters: the same angles applied x, y, z give something else for most rows.
    }
    // A counterexample with x and y swapped. For 10 and 20 degrees the two orders end about 3.5
    // degrees apart, well above the 0.5 limit, so a wrong order can't pass as rounding error.
    const Quaternion xyz = Quaternion::AngleAxis(10, Vector3::right()) *
                           Quaternion::AngleAxis(20, Vector3::up()) *
                           Quaternion::AngleAxis(30, Vector3::forward());
    EXPECT_FALSE(SameRotation(Quaternion::Euler(10, 20, 30), xyz, 0.5f));
}

// Read-back angles are one canonical triple, not the authored one. A pitch of 100 has the same
// effect as pitch 80 with yaw and roll both turned by 180, and negative angles gain 360, so -30
// reads as 330.
TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{30, 30, 0}, {30, 30, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -45}, {0, 0, 315}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
        // Pitch past vertical comes back as pitch < 90 with yaw and roll flipped.
        {{100, 0, 0}, {80, 180, 180}},
        {{-100, 0, 0}, {280, 180, 180}},
        {{89, 45, 0}, {89, 45, 0}},
        {{-0.00001f, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_TRUE(SameAngle(e.x, c.out.x, 2e-3f) && SameAngle(e.y, c.out.y, 2e-3f) &&
                    SameAngle(e.z, c.out.z, 2e-3f))
            << c.in << " read back " << e << ", expected " << c.out;
        // Whole-degree authoring survives a read back and round.
        EXPECT_EQ(engine::Mathf::RoundToInt(e.y), engine::Mathf::RoundToInt(c.out.y)) << c.in;
        // SameAngle accepts 0 and 360 as equal, so the half-open range needs its own check. Floats
        // near 360 are about 0.00003 apart, so adding 360 to -0.00001 rounds to exactly 360, which
        // has to be brought back to 0.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
}

TEST(MathQuaternion, WholeDegreeAnglesReadBackAsTheSameIntegers) {
    // The % operator keeps the sign of its left side: -30 % 360 is -30, adding 360 gives 330, and
    // the second % brings sums of 360 or more back into range.
    auto wrap = [](int a) { return ((a % 360) + 360) % 360; };
    // Pitches stay short of vertical, so no flipped triple appears and the input itself is the
    // expected answer. A result of 359.9999 where 0 is due would round to 360 and fail.
    for (int x : {-80, -45, -1, 0, 1, 30, 89}) {
        for (int y : {0, 1, 90, 179, 180, 181, 270, 359, -30}) {
            for (int z : {0, 1, 90, 180, 270, 359}) {
                const Vector3 e =
                    Quaternion::Euler(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z))
                        .eulerAngles();
                EXPECT_EQ(engine::Mathf::RoundToInt(e.x), wrap(x))
                    << x << "," << y << "," << z << " -> " << e;
                EXPECT_EQ(engine::Mathf::RoundToInt(e.y), wrap(y))
                    << x << "," << y << "," << z << " -> " << e;
                EXPECT_EQ(engine::Mathf::RoundToInt(e.z), wrap(z))
                    << x << "," << y << "," << z << " -> " << e;
            }
        }
    }
}

// At a pitch of 90, yaw and roll turn about the same vertical line, so the separate values can't
// be recovered. (90, 30, 40) is the same rotation as (90, 350, 0), since the roll there counts
// against the yaw. Rebuilding a quaternion from the angles and comparing rotations avoids
// depending on how the turn is split.
TEST(MathQuaternion, EulerAnglesRoundTripIncludingStraightUpAndDown) {
    const float table[][3] = {
        {90, 0, 0},     {90, 30, 40},     {-90, 30, 40},
        {270, 10, 0},   {89.99f, 10, 20}, {-89.99f, 200, 5},
        {45, 300, 170}, {0, 180, 180},    {12.5f, 0.001f, 359.999f},
    };
    for (const auto& t : table) {
        const Quaternion q = Quaternion::Euler(t[0], t[1], t[2]);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f))
            << t[0] << "," << t[1] << "," << t[2] << " -> " << e;
    }
    // Looking straight up or down puts the whole vertical turn into y.
    const Vector3 up = Quaternion::Euler(90, 30, 0).eulerAngles();
    EXPECT_TRUE(SameAngle(up.x, 90, 0.05f));
    EXPECT_TRUE(SameAngle(up.y, 30, 0.05f));
    EXPECT_TRUE(SameAngle(up.z, 0, 0.05f));
}

TEST(MathQuaternion, LookRotation) {
    const Quaternion q = Quaternion::LookRotation(Vector3(1, 0, 0));
    EXPECT_TRUE(SameAngle(q.eulerAngles().y, 90.0f));
    EXPECT_TRUE(SameAngle(q.eulerAngles().x, 0.0f));
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::up()));

    const Vector3 directions[] = {{1, 2, 3}, {0, 0, -1}, {-3, -1, 0.5f}, {0.2f, -5, 0.1f}};
    for (const Vector3& d : directions) {
        const Quaternion look = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(look * Vector3::forward(), d.normalized())) << d;
        // No roll: the rotated right axis stays horizontal, the rotated up points upwards.
        EXPECT_NEAR((look * Vector3::right()).y, 0.0f, 1e-5f) << d;
        // A level right axis alone would also allow an upside-down result, so the sign of up is
        // checked too.
        EXPECT_GE((look * Vector3::up()).y, 0.0f) << d;
    }
    // This up hint is perpendicular to forward, so it can be met exactly; the result is a roll of
    // -45 degrees.
    const Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(tilted * Vector3::up(), Vector3(1, 1, 0).normalized()));

    // A zero direction has nothing to look along and yields no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Forward parallel to up still points forward where asked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // With forward along the up axis their cross product is zero and gives no right axis. Just the
    // forward direction is checked here, so the roll remains open. The length of 2 must not
    // matter.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, -2, 0)) * Vector3::forward(), Vector3::down()));
}

TEST(MathQuaternion, FromToRotation) {
    // Opposite pairs have no unique turning axis, because their cross product is zero; any
    // perpendicular one will do. The pair (0, 3, 0) and (0, 1, 0) differs in length alone and
    // needs no turn.
    const std::pair<Vector3, Vector3> pairs[] = {
        {{1, 0, 0}, {0, 1, 0}},     {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},
        {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 3, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, -1, 0}},
        {{1, 1, 1}, {-1, -1, -1}},
    };
    for (const auto& [from, to] : pairs) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized())) << from << " -> " << to;
        // Many rotations carry from onto to, with extra twist about the result. Requiring the
        // rotation angle to equal the angle between the vectors admits just the shortest one.
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), Vector3::Angle(from, to), 1e-2f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(MathQuaternion, SlerpAndLerp) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 170, 5);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
    // Slerp clamps its factor, so 1.7 stops at b; SlerpUnclamped below carries on past the end.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.7f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0), a));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1), b));
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(mid, b), 1e-2f);
    // Equal halves alone could lie off the path. Halves that also add up to the whole angle put
    // mid on the shortest arc.
    EXPECT_NEAR(Quaternion::Angle(a, mid) * 2, Quaternion::Angle(a, b), 1e-2f);

    const Quaternion turn = Quaternion::AngleAxis(40, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), turn, 2),
                             Quaternion::AngleAxis(80, Vector3::up())));
    // The short way round even when the signs disagree.
    const Quaternion negated(-turn.x, -turn.y, -turn.z, -turn.w);
    // Negating all four components leaves the rotation unchanged but makes the dot product with
    // identity negative. Without a sign flip the blend would take the 320-degree way round and
    // stop at 160 degrees the other way, not at 20.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f),
                             Quaternion::AngleAxis(20, Vector3::up())));
}

TEST(MathQuaternion, InverseAngleAxisAndRotateTowards) {
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    const Vector3 v(1, -2, 5);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(75, Vector3(1, 2, -1)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 2, -1).normalized()));
    // Identity has no axis of its own, yet a unit vector must come back so callers can use it
    // without a check.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);

    const Quaternion target = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), target, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-2f);
    // A limit of 200 exceeds the 90 degrees remaining, so the step ends on the target and does not
    // overshoot.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target));
}

TEST(MathQuaternion, EqualityUsesDot) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Rotations t degrees apart have a dot product of cos(t/2). For 0.01 degrees that rounds to 1
    // in float, while one degree leaves it about 0.00004 short, which must count as different.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity());
    // A zero quaternion has no length to divide by and falls back to identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}
