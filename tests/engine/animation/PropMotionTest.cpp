/*
 * Runs the components that move objects without animation clips, and the ragdoll that takes over
 * from the animator. Each test puts components on an object, steps the engine by known times and
 * compares the transform with values worked out by hand. The path cases share one parameterised
 * body, while the ragdoll test builds a small bone tree and checks it before and after activation.
 */
#include <cmath>

#include "AnimatorTestUtil.h"
#include "engine/animation/LoopMotion.h"
#include "engine/animation/PathFollower.h"
#include "engine/animation/Ragdoll.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/PrefabReader.h"

using namespace engine;
using namespace animation_test;

namespace {

using PropMotion = AnimatorFixture;

TEST_F(PropMotion, BobSpinAndPulseMoveAroundWhereThePropStood) {
    const Json doc = Json::parse(R"({"name": "Coin", "transform": {"position": [1, 2, 3]}, "components": [
        {"type": "LoopMotion", "motion": "bob", "amplitude": 0.5, "frequency": 1},
        {"type": "LoopMotion", "motion": "spin", "speed": 90}]})");
    GameObject* coin = PrefabReader::BuildLive(doc, nullptr, "test");
    // The bob adds 0.5 to the starting height of 2, giving 2.5, while the spin turns 90 degrees a
    // second for 0.25 s, giving 22.5.
    engine->Step(0.25f);  // a quarter cycle: the top of the bob
    EXPECT_NEAR(coin->transform()->localPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(coin->transform()->localEulerAngles().y, 22.5f, 0.01f);
    engine->Step(0.25f);
    // Now 0.75 s in, the bob is at its lowest point, 2 - 0.5 = 1.5. The x check shows that the
    // other axes keep the prefab's position.
    engine->Step(0.25f);
    EXPECT_NEAR(coin->transform()->localPosition().y, 1.5f, 1e-4f);
    EXPECT_NEAR(coin->transform()->localPosition().x, 1.0f, 1e-5f);

    auto* pulse = go->AddComponent<LoopMotion>();
    pulse->kind = LoopMotion::Kind::Pulse;
    pulse->amplitude = 0.1f;
    // At the peak the scale is 1 + 0.1 = 1.1. Disabling at that moment must bring back the resting
    // scale, not freeze the swollen one.
    engine->Step(0.25f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-4f);
    pulse->SetEnabled(false);
    EXPECT_EQ(go->transform()->localScale(), Vector3::one());
}

// One row of the path test: how long to travel in which mode, and the point expected then. Only x
// and z are compared.
struct PathCase {
    const char* name;
    PathFollower::Mode mode;
    float seconds;
    Vector3 where;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which the fixture
// already supplies.
class PathFollowing : public AnimatorFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathFollowing, MovesAtItsSpeedAlongThePoints) {
    auto* f = go->AddComponent<PathFollower>();
    f->points = {Vector3(0, 0, 0), Vector3(0, 0, 4), Vector3(3, 0, 4)};  // 7 long
    f->speed = 2.0f;
    f->mode = GetParam().mode;
    // The small margin stops rounding in t from adding a step. One extra step would move the
    // object 0.2 units, far beyond the 0.001 tolerance.
    for (float t = 0; t < GetParam().seconds - 1e-4f; t += 0.1f) engine->Step(0.1f);
    const Vector3 p = go->transform()->localPosition();
    EXPECT_NEAR(p.x, GetParam().where.x, 1e-3f);
    EXPECT_NEAR(p.z, GetParam().where.z, 1e-3f);
}

// At speed 2 the distance is twice the seconds. After 2.5 s it is 5, which is 1 past the corner at
// 4. After 4 s it is 8, or 1 more than the path: Loop restarts at the first point with no closing
// leg and reaches z 1, while PingPong turns back from x 3 to x 2. Once holds the last point
// although 6 s would cover 12.
INSTANTIATE_TEST_SUITE_P(Cases, PathFollowing,
                         ::testing::Values(PathCase{"FirstLeg", PathFollower::Mode::Loop, 1.0f, {0, 0, 2}},
                                           PathCase{"AroundTheCorner", PathFollower::Mode::Loop, 2.5f, {1, 0, 4}},
                                           PathCase{"LoopStartsAgain", PathFollower::Mode::Loop, 4.0f, {0, 0, 1}},
                                           PathCase{"OnceStopsAtTheEnd", PathFollower::Mode::Once, 6.0f, {3, 0, 4}},
                                           PathCase{"PingPongComesBack", PathFollower::Mode::PingPong, 4.0f, {2, 0, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropMotion, PathFollowerFacesTheWayItGoes) {
    auto* f = go->AddComponent<PathFollower>();
    f->points = {Vector3(0, 0, 0), Vector3(5, 0, 0)};
    engine->Step(0.1f);
    // The object starts out facing z, so one step must turn it to within about 3 degrees of x.
    EXPECT_GT(go->transform()->forward().x, 0.999f);
}

// Hips with a spine and a leg below, like a small figure.
void BuildFigure(GameObject* root) {
    GameObject* hips = GameObject::Create("Hips", root->transform());
    // Offsets are local to the parent, so the head ends up at 1 + 0.3 + 0.4 = 1.7 above the root.
    hips->transform()->SetLocalPosition(Vector3(0, 1, 0));
    GameObject* spine = GameObject::Create("Spine", hips->transform());
    spine->transform()->SetLocalPosition(Vector3(0, 0.3f, 0));
    GameObject::Create("Head", spine->transform())->transform()->SetLocalPosition(Vector3(0, 0.4f, 0));
    GameObject* leg = GameObject::Create("UpperLeg.L", hips->transform());
    leg->transform()->SetLocalPosition(Vector3(0.1f, 0, 0));
    GameObject::Create("LowerLeg.L", leg->transform())->transform()->SetLocalPosition(Vector3(0, -0.5f, 0));
}

TEST_F(PropMotion, RagdollBonesWaitKinematicThenFlyWithTheRider) {
    BuildFigure(go);
    // The animator is here so the test can see Activate switch it off; the state needs no clip.
    Use(Controller(R"({"layers": [{"name": "Base Layer", "states": [{"name": "drive"}]}]})", {}));
    const auto bodies = Ragdoll::Build(*go->transform(), Ragdoll::FigureBones());
    ASSERT_EQ(bodies.size(), 5u);  // Hips, Spine, Head, UpperLeg.L, LowerLeg.L
    for (Rigidbody* b : bodies) {
        EXPECT_TRUE(b->isKinematic());
        EXPECT_FALSE(b->GetComponent<CapsuleCollider>()->enabled());
    }
    // Each limb hangs on the body above it. The hips are the top of the chain, so they carry no
    // joint.
    auto* spineJoint = go->transform()->Find("Hips/Spine")->GetComponent<CharacterJoint>();
    ASSERT_NE(spineJoint, nullptr);
    EXPECT_EQ(spineJoint->connectedBody.get(), go->transform()->Find("Hips")->GetComponent<Rigidbody>());
    EXPECT_EQ(go->transform()->Find("Hips")->GetComponent<CharacterJoint>(), nullptr);
    // The spine's capsule runs from the spine to the head.
    auto* capsule = go->transform()->Find("Hips/Spine")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 1);
    // The head sits 0.4 above the spine, so the middle of the capsule is at 0.2.
    EXPECT_NEAR(capsule->center().y, 0.2f, 1e-5f);

    // Read before Activate, because the hips start to move afterwards.
    const float hipsX = go->transform()->Find("Hips")->position().x;
    Ragdoll::Activate(*go->transform(), Vector3(5, 0, 0));
    EXPECT_FALSE(animator->enabled());
    for (Rigidbody* b : Ragdoll::Bodies(*go->transform())) {
        EXPECT_FALSE(b->isKinematic());
        EXPECT_TRUE(b->GetComponent<CapsuleCollider>()->enabled());
        EXPECT_EQ(b->interpolation, RigidbodyInterpolation::Interpolate);
    }
    engine->RunSeconds(0.2f);
    // A speed of 5 along x covers 1.0 in 0.2 s. Asking for only 0.5 leaves room for the pull of
    // the joints.
    EXPECT_GT(go->transform()->Find("Hips")->position().x, hipsX + 0.5f);
}

}  // namespace
