// The bosses' body and aim motions: the leans from their speeds and the
// turns of cannons, look-at nodes and flying bodies towards the player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/BossBodyMotion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Comparing by the angle between rotations means that different Euler triples for the same
// rotation count as equal.
float Degrees(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

struct LeanCase {
    const char* name;
    Vector3 velocity;
    float time;
    Vector3 euler;  // the lean aimed at
};

class BossKindDriveLeanTest : public ::testing::TestWithParam<LeanCase> {};

// The rows pin the factors: a side speed of 2 gives 2 degrees of yaw per unit (4) and minus 1
// degree of roll per unit (-2). The standing row uses time 1, where sin(16) is not zero, so it
// also shows that the shake vanishes without forward speed.
TEST_P(BossKindDriveLeanTest, WheeledBodiesShakeWithForwardSpeedAndTurnAndRollIntoSideSpeed) {
    const LeanCase& c = GetParam();
    EXPECT_LT(Degrees(BossBodyMotion::DriveLean(c.velocity, c.time), Quaternion::Euler(c.euler)), 0.01f);
}

// 16 * pi/32 is pi/2, the peak of the sine, so a forward speed of 10 shows its full pitch of 1
// degree.
constexpr float kQuarterShake = 3.14159265f / 32;  // sin(16 t) = 1

INSTANTIATE_TEST_SUITE_P(Speeds, BossKindDriveLeanTest,
                         ::testing::Values(LeanCase{"Standing", {0, 0, 0}, 1, {0, 0, 0}},
                                           LeanCase{"SwayingRight", {2, 0, 0}, 0, {0, 4, -2}},
                                           LeanCase{"SwayingLeft", {-3, 0, 0}, 0, {0, -6, 3}},
                                           LeanCase{"ShakingAtSpeed", {0, 0, 10}, kQuarterShake, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StrideCase {
    const char* name;
    float vx;
    Vector3 euler;
};

class BossKindStrideLeanTest : public ::testing::TestWithParam<StrideCase> {};

// Yaw is 180 minus the side speed (178 at 2, 182 at -2) and roll is three times it, so both change
// sides with the sign. The pitch of -4 is the same for both directions.
TEST_P(BossKindStrideLeanTest, TheBeastFacesBackAndLeansIntoItsSideSpeed) {
    const StrideCase& c = GetParam();
    EXPECT_LT(Degrees(BossBodyMotion::StrideLean(c.vx), Quaternion::Euler(c.euler)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BossKindStrideLeanTest,
                         ::testing::Values(StrideCase{"Straight", 0, {0, 180, 0}},
                                           StrideCase{"Right", 2, {-4, 178, 6}},
                                           StrideCase{"Left", -2, {-4, 182, -6}}),
                         [](const auto& info) { return std::string(info.param.name); });

class BossKindAimTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override { engine_.reset(); }
    // The position is set after parenting and is meant in world space: a mouth at z 19 under a
    // head at z 18 sits one unit in front of it. Callers borrow the returned transform and do not
    // delete it.
    static engine::Transform* Node(const char* name, const Vector3& at, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    std::unique_ptr<engine::Engine> engine_;
};

// The cannon starts facing +z while the player lies along (-3, -2, -18), about 169 degrees away.
// The half step must therefore land strictly between the start and the target, and a step of 1
// must arrive from wherever the half step left it.
TEST_F(BossKindAimTurnTest, ACannonBlendsTowardsThePlayerAndMeetsItAtTheFullStep) {
    engine::Transform* cannon = Node("cannon", {3, 2, 18});
    const Vector3 player(0, 0, 0);
    const Vector3 to = (player - cannon->position()).normalized();
    BossBodyMotion::TurnCannon(cannon, player, 0.5f);
    const float half = Vector3::Angle(cannon->forward(), to);
    EXPECT_GT(half, 1.0f);
    EXPECT_LT(half, Vector3::Angle(Vector3::forward(), to));
    BossBodyMotion::TurnCannon(cannon, player, 1.0f);
    EXPECT_LT(Vector3::Angle(cannon->forward(), to), 0.05f);
}

TEST_F(BossKindAimTurnTest, TheBeastsMouthTurnsOntoThePointBelowThePlayer) {
    engine::Transform* head = Node("head", {0, 2, 18});
    engine::Transform* mouth = Node("LookAt", {0, 2, 19}, head);
    const Vector3 point(1, -16, 0);
    BossBodyMotion::TurnLookAt(mouth, point, 1.0f);
    // The direction is measured from where the mouth is after the turn, here about (1, -18, -19).
    EXPECT_LT(Vector3::Angle(mouth->forward(), point - mouth->position()), 2.0f);
}

// With the player at the origin the aim point is (0, 0, 8). Looking away from it means facing (0,
// 6, 20) - (0, 0, 8) = (0, 6, 12).
TEST_F(BossKindAimTurnTest, AFlyingBodyLooksAwayFromAPointEightAheadOfThePlayerAndBobs) {
    engine::Transform* body = Node("body", {0, 6, 20});
    const Vector3 player(0, 0, 0);
    BossBodyMotion::HoverAim(body, player, 0, 1.0f);
    EXPECT_LT(Vector3::Angle(body->forward(), Vector3(0, 6, 12)), 0.05f);
    // Hover sets the local position instead of adding to it: the body stood at y 6 and z 20, and
    // ends at y 0.5, the height of the bob, and z 0.
    BossBodyMotion::Hover(body, 3.14159265f / 12);  // sin(6 t) = 1
    EXPECT_NEAR(body->localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(body->localPosition().z, 0, 1e-4f);
}

// At z 8 the body sits exactly on the aim point, so the direction has zero length and gives no
// rotation to turn to. The finite checks catch a NaN from normalizing it.
TEST_F(BossKindAimTurnTest, ABodyOverItsAimPointKeepsItsRotationRatherThanTurnToNothing) {
    engine::Transform* body = Node("body", {0, 0, 8});
    const Quaternion before = body->rotation();
    BossBodyMotion::HoverAim(body, {0, 0, 0}, 0, 1.0f);
    EXPECT_LT(Degrees(body->rotation(), before), 1e-3f);
    const Vector3 f = body->forward();
    EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.z));
}

}  // namespace
