// The motorcycle's rules that need no physics: throttle and brake, take-off
// geometry, the boundary margin, hit resolution order, levels and the 32-bit
// arithmetic of hit points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/math/Mathf.h"
#include "world/Motorcycle.h"

using engine::Vector3;

namespace {

// ---- throttle and brake -----------------------------------------------------

struct ThrottleCase {
    std::string name;
    // The expected values below are compared exactly, since the rule hands out configured torques
    // or zero and does no blending.
    Motorcycle::ThrottleInput in;
    float motor;
    float brake;
    bool stops;
};

// Six flags in a row are easy to swap: the order is drive, idling, attacking, boss level,
// sprinting, grounded, and then the wheel rpm.
Motorcycle::ThrottleInput In(bool drive, bool idling, bool attacking, bool boss, bool sprint, bool grounded, float rpm) {
    Motorcycle::ThrottleInput in;
    in.drive = drive;
    in.idling = idling;
    in.attacking = attacking;
    in.bossLevel = boss;
    in.sprinting = sprint;
    in.grounded = grounded;
    in.rpm = rpm;
    return in;
}

class ThrottleRuleTest : public ::testing::TestWithParam<ThrottleCase> {};

// Defaults: cruise 500 rpm at 2000, idle 100 rpm, sprint 1000 rpm at 4000, brake 2500.
INSTANTIATE_TEST_SUITE_P(
    Table, ThrottleRuleTest,
    ::testing::Values(
        ThrottleCase{"CruiseBelowLimitPulls", In(true, false, false, false, false, true, 499), 2000, 0, false},
        ThrottleCase{"CruiseAboveLimitCoastsWithoutBrake", In(true, false, false, false, false, true, 501), 0, 0, false},
        ThrottleCase{"IdleBelowIdleLimitPulls", In(true, true, false, false, false, true, 99), 2000, 0, false},
        ThrottleCase{"IdleAboveIdleLimitBrakes", In(true, true, false, false, false, true, 101), 0, 2500, false},
        ThrottleCase{"SwingAboveIdleLimitBrakes", In(true, false, true, false, false, true, 150), 0, 2500, false},
        ThrottleCase{"SwingOnBossLevelKeepsFullRpm", In(true, false, true, true, false, true, 150), 2000, 0, false},
        ThrottleCase{"IdleOnBossLevelAboveCruiseNeverBrakes", In(true, true, false, true, false, true, 600), 0, 0,
                     false},
        ThrottleCase{"SprintBelowSprintLimit", In(true, false, false, false, true, true, 999), 4000, 0, false},
        ThrottleCase{"SprintAboveSprintLimitOnGround", In(true, false, false, false, true, true, 1001), 0, 0, false},
        ThrottleCase{"SprintAboveSprintLimitInAir", In(true, false, false, false, true, false, 1001), 4000, 0, false},
        ThrottleCase{"SprintOverridesIdling", In(true, true, true, false, true, true, 500), 4000, 0, false},
        ThrottleCase{"NoThrottleBrakesAndEndsSprints", In(false, false, false, false, true, true, 300), 0, 2500,
                     true}),
    [](const ::testing::TestParamInfo<ThrottleCase>& info) { return info.param.name; });

// The rows fix the priorities. No throttle brakes with 2500 and ends sprints. A sprint comes
// before idling and attacking, and pulls with 4000 up to 1000 rpm, or above that while off the
// ground. Otherwise the limit is 500 rpm, lowered to 100 by idling or a swing unless it is a boss
// level. Only the lowered limit brakes: 150 rpm in a swing gives 0 and 2500, but 2000 and 0 on a
// boss level.
TEST_P(ThrottleRuleTest, GivesTorquesOfTheRule) {
    Motorcycle moto;
    const auto out = moto.ThrottleRule(GetParam().in);
    EXPECT_EQ(out.motorTorque, GetParam().motor);
    EXPECT_EQ(out.brakeTorque, GetParam().brake);
    EXPECT_EQ(out.stopRushes, GetParam().stops);
}

// ---- take-off geometry ---------------------------------------------------------

float PlaneDistance(const Vector3& n, const Vector3& o, const Vector3& p) {
    // Signed distance from p to the plane through o, positive on the side the normal points to.
    // Normalizing makes the result a length even if n is not a unit vector. With n straight up, o
    // at height 0.5 and p at 0.3 it is -0.2.
    return Vector3::Dot(n.normalized(), p - o);
}

TEST(TakeOffGeometry, RearWheelEndsOneRadiusAboveThePlatformPlane) {
    const float r = 0.26f;
    struct Case {
        const char* name;
        Vector3 normal, contact, rear, forward;
    };
    const float a = 20 * engine::Mathf::Deg2Rad;
    // The ramp rises toward +z, so its normal leans back. The forward vector lies in the ramp: the
    // dot product of the two is cos * sin - sin * cos = 0.
    const Vector3 rampN{0, std::cos(a), -std::sin(a)};
    const Vector3 rampF{0, std::sin(a), std::cos(a)};
    const Case cases[] = {
        {"flat platform, wheel above", {0, 1, 0}, {0, 0.5f, 0}, {0, 0.3f, -1.2f}, {0, 0, 1}},
        {"ramp, wheel below the ramp plane", rampN, {0, 0.6f, 0}, {0, 0.26f, -1.2f}, rampF},
        {"ramp, wheel far above", rampN, {0, 0.6f, 0}, {0.2f, 1.5f, -1.0f}, rampF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is a displacement, not a position. In the flat case the wheel centre starts
        // at 0.3 and has to end at 0.5 + 0.26 = 0.76. In the last case it starts about 1.19 from
        // the ramp plane, so the movement must also be able to bring a wheel closer.
        const Vector3 m = Motorcycle::TakeOffMovement(c.normal, c.contact, c.rear, r, c.forward);
        const Vector3 moved = c.rear + m;
        EXPECT_NEAR(PlaneDistance(c.normal, c.contact, moved), r, 1e-4f);
        // The second condition is about the road at y = 0: the wheel centre may not end lower than
        // one radius above it, whatever the ramp plane asks for.
        EXPECT_GE(moved.y, r - 1e-4f);
    }
}

TEST(TakeOffGeometry, AWheelThatWouldSinkBelowTheRoadIsPushedForwardUpTheRamp) {
    const float r = 0.26f;
    const float a = 15 * engine::Mathf::Deg2Rad;
    const Vector3 n{0, std::cos(a), -std::sin(a)};
    const Vector3 f{0, std::sin(a), std::cos(a)};
    // The ramp's plane passes below the road where the rear wheel is.
    const Vector3 contact{0, 0.05f, 0};
    // The wheel starts about 0.53 from the plane. Moving it along the normal to a distance of 0.26
    // would leave its centre near y = -0.06, under the road. A further push of about 1.25 along f
    // lifts it by 1.25 * sin 15 degrees, about 0.32, to the required 0.26.
    const Vector3 rear{0, 0.2f, -1.5f};
    const Vector3 m = Motorcycle::TakeOffMovement(n, contact, rear, r, f);
    const Vector3 moved = rear + m;
    // Pushed along the forward direction until the wheel rests on the road level.
    EXPECT_NEAR(moved.y, r, 1e-4f);
    EXPECT_GT(m.z, 0.0f);
    EXPECT_NEAR(PlaneDistance(n, contact, moved), r, 1e-4f);  // forward moves keep the plane distance
}

// ---- boundary margin -----------------------------------------------------------

TEST(BoundaryMargin, SquareWallsKeepAMarginAndSlopedEdgesMore) {
    struct Case {
        const char* name;
        // dir is the side looked to and normal is that of the surface hit there, pointing back
        // toward the rider.
        Vector3 dir, normal;
        float hitX, expected;
    };
    // Each component of the 45 degree normal is the root of one half, which keeps the vector at
    // unit length.
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"right wall square on", {1, 0, 0}, {-1, 0, 0}, 4, 4 - 0.675f},
        {"left wall square on", {-1, 0, 0}, {1, 0, 0}, -4, -4 + 0.675f},
        {"right kerb at 45 degrees", {1, 0, 0}, {-s, s, 0}, 4, 4 - (std::sqrt(6.0f) + 0.675f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The margin is taken toward the rider, so it is subtracted on the right and added on the
        // left: 3.325 and -3.325 for the square walls. The sloped kerb at the same x costs about
        // 2.45 more and leaves the limit near 0.876.
        EXPECT_NEAR(Motorcycle::BoundaryFromHit(c.dir, c.hitX, c.normal), c.expected, 1e-4f);
    }
}

// ---- hit resolution ------------------------------------------------------------

struct HitCase {
    std::string name;
    Motorcycle::HitInput in;
    Motorcycle::HitOutcome::Kind kind;
    // hpAfter counts only for Hurt and Killed. In rows with another outcome its 0 is a filler, not
    // an expectation.
    int rebound, absorb, store, hpAfter;
};

// Everything else stays at the defaults of HitInput, and the plain rows rely on these meaning a
// living target with no dodge, rebound, shield or fever.
Motorcycle::HitInput Hit(int hp, int damage) {
    Motorcycle::HitInput in;
    in.hp = hp;
    in.damage = damage;
    return in;
}
// Takes the input by value and returns the changed copy, so a row can be written as one
// expression. The parameter is a plain function pointer, which accepts only lambdas that capture
// nothing.
Motorcycle::HitInput With(Motorcycle::HitInput in, void (*f)(Motorcycle::HitInput&)) {
    f(in);
    return in;
}

using K = Motorcycle::HitOutcome;

class HitResolutionTest : public ::testing::TestWithParam<HitCase> {};

INSTANTIATE_TEST_SUITE_P(
    Table, HitResolutionTest,
    ::testing::Values(
        HitCase{"PlainHitHurts", Hit(100, 30), K::Hurt, 0, 0, 0, 70},
        HitCase{"LastHitKills", Hit(20, 30), K::Killed, 0, 0, 0, 0},
        HitCase{"DeadTargetIgnoresTheHit", With(Hit(0, 30), [](auto& i) { i.alive = false; }), K::Ignored, 0, 0, 0,
                0},
        HitCase{"LuckyDodgeStopsEverythingElse", With(Hit(100, 30),
                                                      [](auto& i) {
                                                          // A roll of 0.2 under a chance of 0.5 dodges.
                                                          i.luckyUnlocked = true, i.luckyMiss = 0.5f, i.missRoll = 0.2f;
                                                          // The rebound is made certain and a revenge weapon
                                                          // is present, yet the row expects zeros: a dodge
                                                          // ends the hit before either is worked out.
                                                          i.reboundUnlocked = true, i.reboundProbability = 1,
                                                          i.reboundRoll = 0, i.reboundEffect = 1;
                                                          i.revengeWeapon = true;
                                                      }),
                K::Missed, 0, 0, 0, 0},
        HitCase{"FailedDodgeStillHurts", With(Hit(100, 30),
                                              [](auto& i) {
                                                  // The roll equals the chance and the hit still
                                                  // lands, so the comparison is strict: only a roll
                                                  // below the chance dodges.
                                                  i.luckyUnlocked = true, i.luckyMiss = 0.5f, i.missRoll = 0.5f;
                                              }),
                K::Hurt, 0, 0, 0, 70},
        HitCase{"SmallReboundIsTen", With(Hit(100, 5),
                                          [](auto& i) {
                                              // 5 * 0.5 is 2.5, which the minimum lifts to 10. The
                                              // roll of 0.39 is just under the chance of 0.4.
                                              // Rebound does not soften the hit: the target still
                                              // loses 5.
                                              i.reboundUnlocked = true, i.reboundProbability = 0.4f,
                                              i.reboundRoll = 0.39f, i.reboundEffect = 0.5f;
                                          }),
                K::Hurt, 10, 0, 0, 95},
        HitCase{"ReboundProductInFloatRoundsUp", With(Hit(200, 100),
                                                      [](auto& i) {
                                                          // 0.3f is slightly more than 0.3, so 100 * 0.3f
                                                          // lands just above 30 and rounding up gives 31.
                                                          // Exact decimal arithmetic would give 30.
                                                          i.reboundUnlocked = true, i.reboundProbability = 1,
                                                          i.reboundRoll = 0, i.reboundEffect = 0.3f;
                                                      }),
                K::Hurt, 31, 0, 0, 100},
        HitCase{"ReboundAndAbsorbAndRevengeStillApplyWhileInvincible",
                With(Hit(100, 40),
                     [](auto& i) {
                         i.reboundUnlocked = true, i.reboundProbability = 1, i.reboundRoll = 0, i.reboundEffect = 1;
                         i.aggressorAbsorbs = true, i.absorbValue = 12;
                         i.revengeWeapon = true;
                         // Fever and shield are both on and the outcome is Invincible, so fever is
                         // looked at first. Rebound, absorb and stored damage are decided before
                         // either of them.
                         i.fever = true;
                         i.shield = true;
                     }),
                K::Invincible, 40, 12, 40, 0},
        HitCase{"ShieldTakesTheHit", With(Hit(100, 40), [](auto& i) { i.shield = true; }), K::Shielded, 0, 0, 0, 0},
        HitCase{"RevengeStoresTheDamage", With(Hit(100, 30), [](auto& i) { i.revengeWeapon = true; }), K::Hurt, 0, 0,
                30, 70}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

// A lethal hit is floored: 20 - 30 gives 0 hit points, not -10.
TEST_P(HitResolutionTest, FollowsTheOrder) {
    const HitCase& c = GetParam();
    const Motorcycle::HitOutcome out = Motorcycle::ResolveHit(c.in);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(out.rebound, c.rebound);
    EXPECT_EQ(out.absorb, c.absorb);
    EXPECT_EQ(out.storeRevenge, c.store);
    if (c.kind == K::Hurt || c.kind == K::Killed) {
        EXPECT_EQ(out.hpAfter, c.hpAfter);
    }
}

// ---- levels and hit points ------------------------------------------------------

std::shared_ptr<MotorcycleTemplate> ThreeLevels() {
    auto tpl = std::make_shared<MotorcycleTemplate>();
    for (int level = 1; level <= 3; ++level) {
        auto row = std::make_shared<MotorcycleAttributeTemplate>();
        // Each value depends on the level, so a test can tell from the hit points or the rpm alone
        // which row was applied.
        row->motorlevel = level;
        row->maxHP = 100 * level;
        row->mcf_max_rpm = 400.0f + static_cast<float>(level);
        row->mcf_horizontal_sensitivity = 0.1f * static_cast<float>(level);
        tpl->attributeList.push_back(row);
    }
    // Only the list is filled and no current attribute is chosen, so SetAttribute has to find the
    // row by itself.
    return tpl;
}

TEST(MotorcycleLevels, LevelsClampToTheFirstAndLastRow) {
    struct Case {
        int level, hp;
        float rpm;
    };
    // Levels -3 and 0 fall back to the first row and 9 to the last. The rpm values are whole
    // numbers, which floats hold exactly, so they can be compared for equality.
    for (const Case c : {Case{-3, 100, 401}, Case{0, 100, 401}, Case{1, 100, 401}, Case{2, 200, 402},
                         Case{3, 300, 403}, Case{9, 300, 403}}) {
        SCOPED_TRACE(c.level);
        Motorcycle moto;
        moto.set_template(ThreeLevels());
        moto.SetAttribute(c.level);
        EXPECT_EQ(moto.HP, c.hp);
        EXPECT_EQ(moto.mcf_max_rpm, c.rpm);
        // The acc multiplier is not in the row and keeps its default.
        EXPECT_EQ(moto.mcf_accelerate_sprintForce_accMultiplier, 1.5f);
    }
}

TEST(MotorcycleLevels, AVehicleWithoutRowsKeepsItsDefaults) {
    Motorcycle moto;
    // The template exists but its list is empty. SetAttribute must accept that without reading a
    // first or last row; the rpm stays at 500 and the hit points at 0.
    moto.set_template(std::make_shared<MotorcycleTemplate>());
    moto.SetAttribute(1);
    EXPECT_EQ(moto.mcf_max_rpm, 500.0f);
    EXPECT_EQ(moto.HP, 0);
}

TEST(MotorcycleHitPoints, HealingRoundsHalvesToEvenAndStopsAtTheMaximum) {
    struct Case {
        int initial, hp;
        float percentage;
        int expected;
    };
    // The healed amount is the share of initialHP, rounded before it is added. 5 * 0.5 = 2.5 goes
    // down to 2 and gives 3, while 7 * 0.5 = 3.5 goes up to 4 and gives 5. 95 + 50 stops at 100.
    // The last row shows that healing also works from 0 hit points.
    for (const Case c : {Case{5, 1, 0.5f, 3}, Case{7, 1, 0.5f, 5}, Case{100, 10, 0.15f, 25}, Case{100, 95, 0.5f, 100},
                         Case{3, 0, 0.5f, 2}}) {
        SCOPED_TRACE(std::to_string(c.initial) + " x " + std::to_string(c.percentage));
        Motorcycle moto;
        moto.initialHP = c.initial;
        moto.HP = c.hp;
        moto.Heal_Percentage(c.percentage);
        EXPECT_EQ(moto.HP, c.expected);
    }
}

TEST(MotorcycleHitPoints, MaximumGrowsWithHitPointsAndLifeStealStopsThere) {
    Motorcycle moto;
    moto.initialHP = 100;
    moto.HP = 50;
    // Raises the maximum and the current hit points by the same 20, so the 50 missing points stay
    // missing.
    moto.AddHPMax(20);
    EXPECT_EQ(moto.initialHP, 120);
    EXPECT_EQ(moto.HP, 70);
    // 70 + 100 would be 170; the cap is the raised maximum of 120, not the 100 the motorcycle
    // began with.
    moto.SuckBlood(100);
    EXPECT_EQ(moto.HP, 120);
}

TEST(MotorcycleTuning, DefaultsAreTheGamesAndGravityInTheAirIsOnePointSixG) {
    Motorcycle moto;
    EXPECT_EQ(moto.mcf_max_rpm, 500.0f);
    // The f suffix is needed: the double 0.15 differs from the stored float and an exact
    // comparison would fail.
    EXPECT_EQ(moto.mcf_horizontal_sensitivity, 0.15f);
    EXPECT_EQ(moto.rank, 99);
    EXPECT_EQ(moto.lastRank, -1);
    EXPECT_EQ(moto.initialHP, 1);
    EXPECT_TRUE(moto.canAttack);
    // Computed in 32-bit floats, one rounding away from the decimal 15.696.
    EXPECT_EQ(moto.extraDownForceInAir.y, -(9.81f * 1.6f));
    // Neighbouring floats near 15.7 are about 1e-6 apart, so this tolerance allows for the
    // rounding and little else.
    EXPECT_NEAR(moto.extraDownForceInAir.y, -15.696f, 2e-6f);
}

TEST(MotorcycleAngles, WrapToTheHalfOpenRange) {
    // The range leaves out -180 and includes 180, so -180 becomes 180. Other inputs move by whole
    // turns: 190 - 360 = -170, -361 + 360 = -1 and 540 - 360 = 180.
    for (auto [in, out] : {std::pair{0.0f, 0.0f}, {180.0f, 180.0f}, {-180.0f, 180.0f}, {190.0f, -170.0f},
                           {359.0f, -1.0f}, {-361.0f, -1.0f}, {540.0f, 180.0f}}) {
        SCOPED_TRACE(in);
        EXPECT_NEAR(Motorcycle::WrapAngle(in), out, 1e-4f);
    }
}

}  // namespace
