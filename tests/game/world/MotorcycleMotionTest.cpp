// Motorcycles driving on a flat test road: rpm-limited speed per kind,
// sprints, steering between walls, a ramp take-off with its hang time.
#include <cmath>
#include <string>
#include <vector>

#include "MotorcycleRig.h"
#include "engine/math/Mathf.h"
#include "world/MapUnitJumpPlatform.h"

using namespace moto_rig;
using engine::Vector3;

namespace {

struct KindCase {
    std::string name;
    VehicleType kind;
    float radius;
};

class MotorcycleSpeedTest : public MotorcycleRig, public ::testing::WithParamInterface<KindCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, MotorcycleSpeedTest,
                         ::testing::Values(KindCase{"Motor", VehicleType::motor, 0.26f},
                                           KindCase{"Kart", VehicleType::kart, 0.2f},
                                           KindCase{"Horse", VehicleType::horse, 0.35f},
                                           KindCase{"Plane", VehicleType::plane, 0.3f},
                                           KindCase{"Slide", VehicleType::slide, 0.45f}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

// The rpm limit is scaled by radius / 0.26, so every wheel size gives the
// speed of 500 rpm on a 0.26 wheel.
TEST_P(MotorcycleSpeedTest, CruisesAtTheSpeedItsRpmLimitGives) {
    Road();
    Motorcycle* m = Bike(GetParam().kind, GetParam().radius, {0, 0.05f, 0});
    EXPECT_NEAR(m->rearWheelRpmFactor, GetParam().radius / 0.26f, 1e-5f);
    m->Play();
    m->isDrive = true;
    Run(8);
    const float expected = 500.0f / 60.0f * 2 * engine::Mathf::PI * 0.26f;  // 13.6 m/s
    const Vector3 v = m->mainRigidbody()->velocity();
    ASSERT_TRUE(Finite(v));
    EXPECT_NEAR(v.z, expected, expected * 0.1f);
    EXPECT_NEAR(m->transform()->position().x, 0.0f, 0.05f);
    EXPECT_EQ(StateOf(m), "running");
    EXPECT_TRUE(m->isStepGround);
}

TEST_F(MotorcycleRig, IdlingHoldsTheRiderToIdleRpm) {
    Road();
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    m->Play();
    m->isDrive = true;
    m->isIdlingDrive = true;
    Run(5);
    const float idle = 100.0f / 60.0f * 2 * engine::Mathf::PI * 0.26f;  // 2.7 m/s
    EXPECT_NEAR(m->mainRigidbody()->velocity().z, idle, idle * 0.15f);
}

// ---- sprints ---------------------------------------------------------------

TEST_F(MotorcycleRig, SprintsCloserThanThreeTenthsOfASecondGiveOneImpulse) {
    Road();
    struct Case {
        float gap;
        int impulses;
    };
    for (const Case c : {Case{0.2f, 1}, Case{0.4f, 2}}) {
        SCOPED_TRACE(c.gap);
        Motorcycle* m = Bike(VehicleType::motor, 0.26f, {c.gap * 20, 0.05f, 0});
        Run(1);
        int impulses = 0;
        m->onAccelerate.Add([&](bool on) { impulses += on ? 1 : 0; });
        const float before = m->mainRigidbody()->velocity().z;
        m->StartRush(1.0f);
        EXPECT_NEAR(m->mainRigidbody()->velocity().z - before, m->mcf_accelerate_sprintForce, 1e-3f);
        Run(c.gap);
        m->StartRush(2.0f);
        EXPECT_EQ(impulses, c.impulses);
        EXPECT_TRUE(m->isAccelerating);
        // The timer takes the larger of what is left and the new length.
        EXPECT_FLOAT_EQ(m->accelerateTimeRemaining, 2.0f);
    }
}

TEST_F(MotorcycleRig, TheAccSprintIsStrongerAndIgnoresTheGap) {
    Road();
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    Run(1);
    int ends = 0;
    m->onAccelerate.Add([&](bool on) { ends += on ? 0 : 1; });
    const float before = m->mainRigidbody()->velocity().z;
    m->StartRush_2(0.5f);
    m->StartRush_2(0.5f);
    EXPECT_NEAR(m->mainRigidbody()->velocity().z - before, 2 * 8 * 1.5f, 1e-3f);
    // The timers run down only in the running state.
    m->Play();
    m->isDrive = true;
    Run(1);
    EXPECT_FALSE(m->isAccelerating_acc);
    EXPECT_EQ(ends, 1);
}

// ---- steering ---------------------------------------------------------------

TEST_F(MotorcycleRig, SteersToItsGoalInsideTheWalls) {
    Road();
    Walls(4);
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    m->Play();
    m->isDrive = true;
    m->targetX = 10;
    Run(6);
    // The goal is clamped 0.675 inside the wall (a little more where the
    // wall's contact normal is not exactly square) and the motorcycle gets there.
    EXPECT_NEAR(m->targetX, 4 - 0.675f, 0.05f);
    EXPECT_NEAR(m->transform()->position().x, 4 - 0.675f, 0.1f);
    m->targetX = -10;
    Run(6);
    EXPECT_NEAR(m->targetX, -4 + 0.675f, 0.05f);
    EXPECT_NEAR(m->transform()->position().x, -4 + 0.675f, 0.1f);
}

TEST_F(MotorcycleRig, WithoutWallsTheGoalIsHeldAtZero) {
    Road();
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    m->targetX = 3;
    EXPECT_EQ(m->ClampTargetX(), 0.0f);
    EXPECT_EQ(m->targetX, 0.0f);
}

TEST_F(MotorcycleRig, AStandingMotorcycleWithThrottleSteersAtOnce) {
    Road();
    Walls(4);
    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    Run(0.5f);
    m->Play();
    m->isDrive = true;
    m->targetX = 3;
    Run(0.1f);
    // Forward speed is still near zero, but the steering speed eases toward 16.
    EXPECT_GT(m->minHorizontalOffsetFactor, 0.5f);
    EXPECT_GT(m->mainRigidbody()->velocity().x, 0.05f);
}

// ---- jump platform ------------------------------------------------------------

TEST_F(MotorcycleRig, TakesOffFromARampHangsAndLands) {
    Road();
    Walls(4);
    // A 15 degree ramp whose top face starts on the road at z = 20.
    engine::Quaternion rot = engine::Quaternion::Euler(-15, 0, 0);
    if ((rot * Vector3::forward()).y < 0) rot = engine::Quaternion::Euler(15, 0, 0);
    const Vector3 along = rot * Vector3::forward();
    const Vector3 up = rot * Vector3::up();
    const Vector3 start{0, 0, 20};
    engine::GameObject* ramp =
        Box("Ramp", GameLayers::AccelerationRibbon, start + along * 3.0f - up * 0.1f, {6, 0.2f, 6}, rot);
    ramp->AddComponent<MapUnitJumpPlatform>();

    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    int jumps = 0, rocketHangs = 0;
    m->onStartJump.Add([&] { ++jumps; });
    m->onHangTimeEnter.Add([&](MapUnitJumpPlatform*) { ++rocketHangs; });
    m->Play();
    m->isDrive = true;

    std::vector<std::string> states;
    float highest = 0, hangStart = -1, hangEnd = -1;
    bool finite = true;
    RunUntil(12, [&] {
        const std::string s = StateOf(m);
        if (states.empty() || states.back() != s) {
            states.push_back(s);
            if (s == "hangTime") hangStart = engine::Time::time();
            if (s == "running" && hangStart >= 0 && hangEnd < 0) hangEnd = engine::Time::time();
        }
        highest = std::max(highest, m->transform()->position().y);
        finite = finite && Finite(m->transform()->position()) && Finite(m->mainRigidbody()->velocity());
        return hangEnd >= 0 && m->isStepGround;
    });
    ASSERT_TRUE(finite);
    const std::vector<std::string> expected{"running", "jumping", "hangTime", "running"};
    ASSERT_GE(states.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(states.begin() + static_cast<long>(states.size() - 4), states.end()), expected);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(rocketHangs, 0);  // no rocket on the platform
    EXPECT_GT(highest, 1.0f);
    EXPECT_GE(hangEnd - hangStart, 1.0f - 0.05f);
    EXPECT_TRUE(m->isAccelerating);  // the take-off started a sprint
    // Back on the road, upright and driving on.
    EXPECT_TRUE(m->isStepGround);
    Run(1);
    EXPECT_NEAR(m->transform()->position().y, 0.0f, 0.3f);
    EXPECT_GT(m->mainRigidbody()->velocity().z, 5.0f);
}

}  // namespace

namespace {

// A platform carrying a rocket gives the player's motorcycle bullet time:
// the hang time is announced, flown at the bullet-time speed, and closed.
TEST_F(MotorcycleRig, ARocketPlatformGivesTheBulletTimeHang) {
    Road();
    Walls(4);
    engine::Quaternion rot = engine::Quaternion::Euler(-15, 0, 0);
    if ((rot * Vector3::forward()).y < 0) rot = engine::Quaternion::Euler(15, 0, 0);
    const Vector3 along = rot * Vector3::forward();
    const Vector3 up = rot * Vector3::up();
    engine::GameObject* ramp =
        Box("Ramp", GameLayers::AccelerationRibbon, Vector3{0, 0, 20} + along * 3.0f - up * 0.1f, {6, 0.2f, 6}, rot);
    auto* platform = ramp->AddComponent<MapUnitJumpPlatform>();
    engine::GameObject::Create("weaponRocket", ramp->transform())->transform()->SetLocalPosition({0, 1, 0});
    platform->Enter();
    ASSERT_NE(platform->rocket(), nullptr);

    Motorcycle* m = Bike(VehicleType::motor, 0.26f, {0, 0.05f, 0});
    MapUnitJumpPlatform* announced = nullptr;
    int exits = 0;
    float fastest = 0;
    m->onHangTimeEnter.Add([&](MapUnitJumpPlatform* p) { announced = p; });
    m->onHangTimeExit.Add([&] { ++exits; });
    m->Play();
    m->isDrive = true;
    ASSERT_TRUE(RunUntil(12, [&] {
        if (StateOf(m) == "hangTime") fastest = std::max(fastest, m->mainRigidbody()->velocity().z);
        return exits > 0;
    }));
    EXPECT_EQ(announced, platform);
    EXPECT_TRUE(m->needEnterHangTime);
    EXPECT_GT(fastest, 30.0f);  // easing toward the bullet-time speed of 36
}

}  // namespace
