// Kinematic bodies with nothing to touch (a figure's bones while its
// animation drives them) stay out of the simulation until a collider, a
// dynamic joint partner or their own dynamics bring them back, and then act
// exactly as bodies that were never left out.
#include <functional>
#include <string>

#include "PhysicsTestUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"

namespace physics_test {
namespace {

// Dormancy is read from the text of the world's dump, so these tests depend on its format: "body",
// the name and a space, then " dormant" on the same line for a body that is left out. The builders
// are static, so the wake lambdas below can call them without a fixture in hand.
struct KinematicBonesTest : PhysicsFixture {
    // The dump line of the body on `name`.
    std::string BodyLine(const std::string& name) {
        // The space after the name keeps "Bone" from matching a body called "Bone2". A body that
        // is not in the dump gives an empty line, which Dormant reads as false.
        const std::string dump = world().Dump();
        const size_t at = dump.find("body " + name + " ");
        if (at == std::string::npos) return "";
        // If the last line has no newline, find returns npos; the length is then larger than what
        // is left and substr stops at the end of the dump.
        return dump.substr(at, dump.find('\n', at) - at);
    }
    bool Dormant(const std::string& name) { return BodyLine(name).find(" dormant") != std::string::npos; }

    // A kinematic body without a collider at `pos`.
    static Rigidbody* Anchor(const std::string& name, const Vector3& pos) {
        // No step runs between adding the body and making it kinematic, so gravity never gets to
        // move it.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        return rb;
    }
    // A figure of three bones (hips, spine, head) above the ground, built as
    // a rider's ragdoll is: kinematic bodies, capsules switched off, each bone
    // joined to the one below.
    static Transform* Figure(const Vector3& at) {
        // Each bone is a child of the one before, so the local offsets of 0.4 add up: a root at y
        // 2 puts the hips at 2.4, the spine at 2.8 and the head at 3.2.
        GameObject* root = GameObject::Create("Figure");
        root->transform()->SetPosition(at);
        Transform* parent = root->transform();
        Rigidbody* below = nullptr;
        for (const char* bone : {"Hips", "Spine", "Head"}) {
            GameObject* go = GameObject::Create(bone, parent);
            go->transform()->SetLocalPosition({0, 0.4f, 0});
            auto* body = go->AddComponent<Rigidbody>();
            body->SetMass(5.0f);
            body->SetIsKinematic(true);
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.1f);
            capsule->SetHeight(0.4f);
            // Half of the 0.4 spacing, which centres the capsule between this bone's origin and
            // the next one's.
            capsule->SetCenter({0, 0.2f, 0});
            capsule->SetEnabled(false);
            // The hips have nothing below them and get no joint, so three bones are held by two
            // joints.
            if (below) {
                auto* joint = go->AddComponent<CharacterJoint>();
                joint->connectedBody = below;
            }
            below = body;
            parent = go->transform();
        }
        return root->transform();
    }
    // The ragdoll let go, as at a rider's death.
    static void LetGo(Transform& figure, const Vector3& velocity) {
        // Every bone gets the same velocity, so the figure sets off as a whole and the joints have
        // no difference in speed to take up at the start.
        for (Rigidbody* body : figure.gameObject()->GetComponentsInChildren<Rigidbody>(true)) {
            body->SetIsKinematic(false);
            for (Collider* c : body->gameObject()->GetComponents<Collider>()) c->SetEnabled(true);
            body->SetVelocity(velocity);
        }
    }
};

TEST_F(KinematicBonesTest, RagdollBonesWaitOutsideTheWorldThenFallTogether) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Transform* figure = Figure({0, 2, 0});
    engine.RunSeconds(0.2f);
    for (const char* bone : {"Hips", "Spine", "Head"}) EXPECT_TRUE(Dormant(bone)) << BodyLine(bone);
    // The ray passes through the spine's origin, at 2 + 0.4 + 0.4 = 2.8, and runs from z -2 to z
    // 2.
    EXPECT_FALSE(Physics::Raycast({0, 2.8f, -2}, {0, 0, 1}, 4.0f)) << "bones with their colliders off are not hit";

    // The animation moves the figure: its bones follow without the world.
    figure->SetPosition({1, 2, 0});
    engine.RunSeconds(0.1f);
    // The hips have no local x offset, so their world x is the root's.
    EXPECT_NEAR(figure->Find("Hips")->position().x, 1.0f, 1e-5f);

    LetGo(*figure, {0, 0, 2});
    engine.RunSeconds(3.0f);
    const Vector3 hips = figure->Find("Hips")->position();
    // Spine is looked up below Hips because the bones are nested, not siblings under the root.
    const Vector3 spine = figure->Find("Hips")->Find("Spine")->position();
    for (const char* bone : {"Hips", "Spine", "Head"}) EXPECT_FALSE(Dormant(bone)) << BodyLine(bone);
    // The ground's top is y 0 and the hips started at 2.4. The range from -0.1 to 0.6 allows for
    // whatever pose the figure ends up lying in.
    EXPECT_LT(hips.y, 0.6f) << "fell to the ground";
    EXPECT_GT(hips.y, -0.1f) << "and lies on it";
    EXPECT_GT(hips.z, 0.5f) << "carrying on with its velocity";
    // 0.4 is the local offset the bones were built with; the tolerance is the give allowed to the
    // joint.
    EXPECT_NEAR(Vector3::Distance(hips, spine), 0.4f, 0.1f) << "its joints hold the bones together";
}

// Each way a left-out body comes back, and what shows it is simulated again.
struct WakeCase {
    // Also the suffix of the generated test name, so it must be unique among the cases and hold
    // only letters, digits or underscores.
    const char* name;
    // Runs once while the anchor is dormant; check runs after a further 1.5 s of simulation.
    std::function<void(Rigidbody& anchor)> wake;
    std::function<void(KinematicBonesTest& t, Rigidbody& anchor)> check;
};

class KinematicBonesWake : public KinematicBonesTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(KinematicBonesWake, ComesBackIntoTheWorld) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* anchor = Anchor("Anchor", {0, 3, 0});
    engine.RunSeconds(0.1f);
    // Without this the checks could pass on a body that had never been left out, and would say
    // nothing about wake.
    ASSERT_TRUE(Dormant("Anchor")) << BodyLine("Anchor");
    GetParam().wake(*anchor);
    // Long enough for a free fall from 3 m (about 0.8 s) to be over, and for a weight that its
    // joint failed to hold to reach the ground.
    engine.RunSeconds(1.5f);
    GetParam().check(*this, *anchor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KinematicBonesWake,
    ::testing::Values(
        WakeCase{"ColliderSwitchedOn",
                 [](Rigidbody& a) { a.gameObject()->AddComponent<SphereCollider>()->SetRadius(0.5f); },
                 [](KinematicBonesTest& t, Rigidbody& a) {
                     EXPECT_FALSE(t.Dormant("Anchor")) << t.BodyLine("Anchor");
                     EXPECT_NEAR(a.transform()->position().y, 3.0f, 1e-4f) << "still kinematic";
                     // The sphere's front is at z -0.5, so the ray meets it after 2.5 of its 6 m.
                     // Before the wake call the anchor had no collider to hit.
                     EXPECT_TRUE(Physics::Raycast({0, 3, -3}, {0, 0, 1}, 6.0f));
                 }},
        WakeCase{"MadeDynamic", [](Rigidbody& a) { a.SetIsKinematic(false); },
                 [](KinematicBonesTest& t, Rigidbody& a) {
                     EXPECT_FALSE(t.Dormant("Anchor")) << t.BodyLine("Anchor");
                     // The anchor has no collider, so the ground does not stop it and there is
                     // only an upper bound to check.
                     EXPECT_LT(a.transform()->position().y, 0.5f) << "fell";
                 }},
        WakeCase{"DynamicBodyJoinedToIt",
                 [](Rigidbody& a) {
                     // Starts 1 m below the anchor and well clear of the ground, so the joint
                     // alone can keep it there.
                     Rigidbody* weight = PhysicsFixture::DynamicBox("Weight", {0, 2, 0}, {0.3f, 0.3f, 0.3f});
                     auto* joint = weight->gameObject()->AddComponent<FixedJoint>();
                     joint->connectedBody = &a;
                 },
                 [](KinematicBonesTest& t, Rigidbody&) {
                     EXPECT_FALSE(t.Dormant("Anchor")) << t.BodyLine("Anchor");
                     GameObject* weight = GameObject::Find("Weight");
                     ASSERT_NE(weight, nullptr);
                     // Had the joint not held, the box would lie on the ground with its centre at
                     // half its height, 0.15.
                     EXPECT_NEAR(weight->transform()->position().y, 2.0f, 0.05f) << "hangs from the anchor";
                 }},
        WakeCase{"JoinedBoneMadeDynamicLater",
                 [](Rigidbody& a) {
                     // This body starts out kinematic like the anchor, so adding the joint gives
                     // the anchor no dynamic partner yet.
                     Rigidbody* bone = KinematicBonesTest::Anchor("Bone", {0, 2, 0});
                     bone->gameObject()->AddComponent<SphereCollider>()->SetEnabled(false);
                     auto* joint = bone->gameObject()->AddComponent<CharacterJoint>();
                     joint->connectedBody = &a;
                     joint->axis = {0, 1, 0};
                     Engine::Current()->RunSeconds(0.1f);  // both kinematic: the joint waits
                     // The change happens on the bone, not on the anchor: the anchor has to come
                     // back because its joint partner turned dynamic.
                     bone->SetIsKinematic(false);
                     bone->GetComponent<SphereCollider>()->SetEnabled(true);
                 },
                 [](KinematicBonesTest& t, Rigidbody&) {
                     EXPECT_FALSE(t.Dormant("Anchor")) << t.BodyLine("Anchor");
                     GameObject* bone = GameObject::Find("Bone");
                     ASSERT_NE(bone, nullptr);
                     EXPECT_NEAR(bone->transform()->position().y, 2.0f, 0.1f) << "held by its joint";
                 }},
        WakeCase{"MovedByItsOwnCalls",
                 [](Rigidbody& a) {
                     a.MovePosition({2, 3, 0});
                     a.MoveRotation(Quaternion::Euler(0, 90, 0));
                 },
                 [](KinematicBonesTest& t, Rigidbody& a) {
                     // The other cases expect the anchor to be back in the world; here it must
                     // stay dormant and still reach its target.
                     EXPECT_TRUE(t.Dormant("Anchor")) << "moving needs no world";
                     EXPECT_NEAR(a.transform()->position().x, 2.0f, 1e-5f);
                     EXPECT_NEAR(a.transform()->eulerAngles().y, 90.0f, 0.01f);
                     // The body's own position has to agree with the transform's, even though the
                     // body is not simulated.
                     EXPECT_NEAR(a.position().x, 2.0f, 1e-5f);
                 }}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
