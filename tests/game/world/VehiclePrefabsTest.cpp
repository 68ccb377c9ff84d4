// Every vehicle a motorcycle row names: the children the motorcycle looks up
// by name, their layers and wheel colliders, the model sitting where the
// physics holds it, the body animators of animals and planes, and on a flat
// road each kind reaching the top speed its rpm limit gives.
#include <cmath>
#include <set>
#include <string>

#include "base/GameLayers.h"
#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/OrukUtils.h"
#include "game/world/WorldFixture.h"
#include "world/PlayerPositionOffset.h"

namespace {

using engine::GameObject;

constexpr float kPi = 3.14159265f;

// The speed a rear-wheel rpm limit gives: the game measures rpm x (r / 0.26),
// so the wheel turns at limit x 0.26 / r and covers 2 pi r per turn.
float SpeedAtLimit(float rpmLimit) { return rpmLimit * 0.26f * 2.0f * kPi / 60.0f; }

// The tests below walk the motorcycle rows, spawn each row's prefab at its authored position,
// measure it, then destroy it and step the engine once, so a vehicle is cleared away before the
// next row is spawned.
class VehiclePrefabsTest : public WorldFixture {
protected:
    // The base set-up comes first because the tests step the engine it provides. The configuration
    // and the system language are static state, so both are set here for each test instead of
    // being inherited from the one before.
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        GameLayers::Install();
    }
    // Undoes the static state first and leaves the base fixture, with its engine, for last: the
    // reverse of SetUp.
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }

    // Searches the whole hierarchy below the root, so a part may sit at any depth. Where a part
    // must be a direct child, the tests use Transform::Find instead.
    static GameObject* Child(const GameObject* root, const std::string& name) {
        return OrukUtils::FindGameObjectByNameInAllChildren(root, name);
    }

    // Returns null when the prefab cannot be loaded, which the callers turn into a failure with
    // ASSERT_TRUE. The instance gets no parent, so its root's local position is also its world
    // position.
    GameObject* Spawn(const std::string& path) {
        const engine::Ref<GameObject> prefab = engine::Resources::LoadPrefab(path);
        if (!prefab) return nullptr;
        return engine::Instantiate(prefab, nullptr);
    }

    // A wide flat road on the road layer, its top at y = 0.
    static void Road() {
        // The centre at y -0.5 with a height of 1 puts the top at 0. In z the box runs from 400 -
        // 450 = -50 to 400 + 450 = 850, which leaves a vehicle starting at z 0 a long run ahead.
        GameObject* road = GameObject::Create("road");
        road->SetLayer(GameLayers::Road);
        road->transform()->SetPosition({0, -0.5f, 400});
        auto* box = road->AddComponent<engine::BoxCollider>();
        box->SetSize({40, 1, 900});
    }
};

TEST_F(VehiclePrefabsTest, EveryRowsVehicleHasTheChildrenTheMotorcycleLooksFor) {
    const auto& rows = MotorcycleTemplate::Lis();
    // An empty table would let the loop pass without checking a single vehicle.
    ASSERT_FALSE(rows.empty());
    std::set<VehicleType> kinds;
    for (const auto& m : rows) {
        SCOPED_TRACE("MotorcycleTemplate " + m->key + " \"" + m->prefabPath + "\"");
        kinds.insert(m->type);
        // The capture must exist before the spawn to hold what loading logs. It lives for one pass
        // of the loop, so a message is reported against the row that caused it.
        engine::LogCapture log;
        GameObject* root = Spawn(m->prefabPath);
        // ASSERT leaves the whole test, so later rows go unchecked after a failure here. It is
        // used where the following lines would dereference a null pointer; EXPECT is used where
        // checking can go on.
        ASSERT_TRUE(root);
        EXPECT_FALSE(log.Contains("prefab ")) << log.All();
        EXPECT_FALSE(log.Contains("not found")) << log.All();
        EXPECT_EQ(root->layer(), GameLayers::Motor);
        auto* rb = root->GetComponent<engine::Rigidbody>();
        ASSERT_TRUE(rb);
        EXPECT_GE(rb->mass(), 60.0f);
        EXPECT_LE(rb->mass(), 400.0f);

        GameObject* chassis = Child(root, "chassis");
        ASSERT_TRUE(chassis);
        engine::Transform* body = chassis->transform()->Find("body");  // a direct child
        ASSERT_TRUE(body);
        EXPECT_EQ(body->gameObject()->layer(), GameLayers::Motor);
        auto* box = body->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isTrigger());
        // The lower face is the centre minus half the height: a centre of 0.7 and a height of 0.8
        // give 0.3, which passes.
        EXPECT_GT(box->center().y - box->size().y / 2, 0.15f) << "the body box must clear the road";

        // The rider's seat: on the saddle, inside the body box that takes the hits.
        auto* seat = root->GetComponent<PlayerPositionOffset>();
        ASSERT_TRUE(seat);
        // The seat must lie strictly between the two faces on each axis. A centre of 0.8 and a
        // size of 1.2 allow 0.2 to 1.4. The numbers are compared without any transform, so seat
        // offset and box centre are treated as being in the same space.
        for (int axis = 0; axis < 3; ++axis) {
            const float c = box->center()[axis], half = box->size()[axis] / 2;
            EXPECT_GT(seat->offset[axis], c - half) << "seat axis " << axis;
            EXPECT_LT(seat->offset[axis], c + half) << "seat axis " << axis;
        }
        EXPECT_GT(seat->offset.y, 0.5f);
        // Attackers look for bodies half a metre above their own seat: the box
        // reaches over the rider's shoulders so riders of any height are found.
        EXPECT_GT(box->center().y + box->size().y / 2, seat->offset.y + 0.8f);

        GameObject* accelerate = Child(root, "accelerate");
        ASSERT_TRUE(accelerate);
        // The sprint flames are attached to the children of this node, one per child, so without
        // children a vehicle would sprint with no flame.
        EXPECT_GE(accelerate->transform()->childCount(), 1);

        std::vector<std::string> wheels = {"frontwheel", "rearwheel"};
        // Karts draw four wheels but are still checked for just two wheel colliders further down,
        // one front and one rear.
        if (m->type == VehicleType::kart) wheels.insert(wheels.end(), {"frontwheel_R", "rearwheel_R"});
        for (const std::string& w : wheels) EXPECT_TRUE(Child(root, w)) << w;
        if (m->type == VehicleType::kart) {
            // The left wheels carry the plain names; "_R" is the right side (+x).
            EXPECT_LT(Child(root, "rearwheel")->transform()->position().x, -0.2f);
            EXPECT_GT(Child(root, "rearwheel_R")->transform()->position().x, 0.2f);
            EXPECT_LT(Child(root, "frontwheel")->transform()->position().x, -0.2f);
            EXPECT_GT(Child(root, "frontwheel_R")->transform()->position().x, 0.2f);
        }

        // Slot 0 receives the front collider's z and slot 1 the rear's, following the order of the
        // names in the loop.
        float z[2] = {0, 0};
        int i = 0;
        for (const char* name : {"frontwheelCollider", "rearwheelCollider"}) {
            GameObject* c = Child(root, name);
            ASSERT_TRUE(c) << name;
            auto* wc = c->GetComponent<engine::WheelCollider>();
            ASSERT_TRUE(wc) << name;
            EXPECT_EQ(c->layer(), GameLayers::Wheel) << name;
            EXPECT_GT(wc->radius, 0.05f);
            EXPECT_GT(wc->mass, 0.0f);
            EXPECT_GT(wc->suspensionDistance, 0.0f);
            // The drive grip the speeds are tuned for (a field the prefab misspells keeps the default 1).
            EXPECT_FLOAT_EQ(wc->forwardFriction.stiffness, 2.5f) << name;
            EXPECT_LT(wc->suspensionSpring.spring, 30000.0f) << name;
            // The index moves on here, so in the rest of this pass it is 1 for the front wheel and
            // 2 for the rear. The choice of the drawn wheel below relies on that.
            z[i++] = c->transform()->position().z;
            // Drawn wheels turn where the physics holds them: the centre sits a
            // radius above the road when the suspension is at its rest point.
            const std::string visual = i == 1 ? "frontwheel" : "rearwheel";
            // A target position of 1 leaves the wheel at the collider's height and 0 lets it hang
            // by the full suspension distance. With the collider at 0.5, a distance of 0.2 and a
            // target of 0.5, the wheel rests at 0.5 - 0.2 x 0.5 = 0.4, which must match its
            // radius.
            const float rest = c->transform()->position().y - wc->suspensionDistance *
                                                                  (1.0f - wc->suspensionSpring.targetPosition);
            EXPECT_NEAR(rest, wc->radius, 0.01f) << name << " rests off the road";
            // For animals the wheel nodes need only exist, as checked above; where they sit is not
            // compared with the colliders.
            if (m->type != VehicleType::horse) {
                const engine::Vector3 p = Child(root, visual)->transform()->position();
                EXPECT_NEAR(p.y, wc->radius, 0.02f) << visual;
                EXPECT_NEAR(p.z, c->transform()->position().z, 0.02f) << visual;
            }
        }
        EXPECT_GT(z[0], z[1]) << "the front wheel is ahead of the rear wheel";

        // Readable at phone size, and small enough to ride four abreast.
        engine::Bounds b;
        bool any = false;
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            // The first renderer replaces the default bounds, which would otherwise stay part of
            // the union and distort the size. Encapsulating the same bounds again right after
            // changes nothing.
            if (!any) b = r->bounds();
            b.Encapsulate(r->bounds());
            any = true;
        }
        ASSERT_TRUE(any);
        EXPECT_GT(b.size().z, 0.9f);
        EXPECT_LT(b.size().z, 3.2f);
        EXPECT_LT(b.size().x, 2.2f);
        EXPECT_LT(b.size().y, 2.2f);
        EXPECT_GT(b.max().y, 0.7f);
        EXPECT_GT(b.min().y, -0.05f) << "nothing sinks into the road";
        engine::Object::Destroy(root);
        engine_->Step();
    }
    EXPECT_EQ(kinds.size(), 5u) << "a vehicle of each kind";
}

TEST_F(VehiclePrefabsTest, AnimalsGallopJumpAndTurnTheirHeadsByTheirBodyAnimator) {
    for (const auto& m : MotorcycleTemplate::Lis()) {
        if (m->type != VehicleType::horse) continue;
        SCOPED_TRACE(m->prefabPath);
        GameObject* root = Spawn(m->prefabPath);
        ASSERT_TRUE(root);
        auto* anim = root->GetComponent<engine::Animator>();
        ASSERT_TRUE(anim) << "the body animator sits on the vehicle itself";
        for (const char* p : {"TurnValue", "Running", "Jumping", "Speed"})
            EXPECT_TRUE(anim->HasParameter(engine::Animator::StringToHash(p))) << p;
        // The vehicle has not been moved or animated yet, so these are the heights of the feet in
        // the standing pose.
        for (const char* f : {"frontFeet_L", "frontFeet_R", "rearFeet_L", "rearFeet_R"}) {
            GameObject* foot = Child(root, f);
            ASSERT_TRUE(foot) << f;
            // Footprints are stamped when a foot comes below 0.03.
            EXPECT_LT(foot->transform()->position().y, 0.03f) << f;
            EXPECT_GT(foot->transform()->position().y, -0.03f) << f;
        }
        engine::Transform* leg = Child(root, "legFL")->transform();
        engine::Transform* neck = Child(root, "neck")->transform();

        anim->SetBool("Running", true);
        anim->SetFloat("Speed", 14.0f);
        // The start values are the wrong way round on purpose: the first sample between -1 and 1
        // replaces both, so the difference afterwards comes from real foot heights only.
        float lowest = 1.0f, highest = -1.0f;
        for (int f = 0; f < 60; ++f) {
            engine_->Step();
            const float y = Child(root, "frontFeet_L")->transform()->position().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("run"));
        EXPECT_GT(highest - lowest, 0.1f) << "the gallop lifts the hooves";
        EXPECT_LT(lowest, 0.03f) << "and sets them down where footprints are stamped";

        anim->SetFloat("TurnValue", -1.0f);  // steering right
        engine_->RunFrames(20);
        // The sign flips between input and result: a turn value of -1 must give a positive yaw. A
        // head turned the other way fails one of the two bounds, whether its angle reads as -20 or
        // as 340.
        EXPECT_GT(neck->localEulerAngles().y, 10.0f);
        EXPECT_LT(neck->localEulerAngles().y, 90.0f);

        anim->SetBool("Jumping", true);
        engine_->RunFrames(20);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("jump"));
        // The angle to the identity rotation counts the leg's swing about whichever axis it turns,
        // so the check does not depend on how the leg is oriented.
        EXPECT_GT(std::abs(engine::Quaternion::Angle(leg->localRotation(), engine::Quaternion::identity())), 40.0f);
        // Running is still set from the start of the gallop, so ending the jump must lead back to
        // the run state without setting it again.
        anim->SetBool("Jumping", false);
        engine_->RunFrames(20);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("run"));
        engine::Object::Destroy(root);
        engine_->Step();
    }
}

TEST_F(VehiclePrefabsTest, PlanesSpreadTheirWingsWhileJumping) {
    for (const auto& m : MotorcycleTemplate::Lis()) {
        if (m->type != VehicleType::plane) continue;
        SCOPED_TRACE(m->prefabPath);
        GameObject* root = Spawn(m->prefabPath);
        ASSERT_TRUE(root);
        // Planes differ from animals here: the root must carry no animator, and the one that moves
        // the wings is found further down.
        EXPECT_FALSE(root->GetComponent<engine::Animator>());
        auto* anim = root->GetComponentInChildren<engine::Animator>(true);
        ASSERT_TRUE(anim) << "a child animator";
        EXPECT_TRUE(anim->HasParameter(engine::Animator::StringToHash("Jumping")));
        engine::Transform* prop = Child(root, "propeller")->transform();
        engine::Transform* wing = Child(root, "wingR")->transform();
        engine_->RunFrames(10);
        // A copy taken one step before the comparison, so the check measures the turn of a single
        // frame. The angle is the shortest way round, so a turn of 350 degrees in a frame would
        // count as 10.
        const engine::Quaternion before = prop->localRotation();
        engine_->Step();
        EXPECT_GT(engine::Quaternion::Angle(before, prop->localRotation()), 5.0f) << "the propeller turns";
        // Below 1 degree at rest and above 1.5 in flight: the gap between the limits keeps the two
        // wing poses from both passing as the same one.
        EXPECT_LT(engine::Quaternion::Angle(wing->localRotation(), engine::Quaternion::identity()), 1.0f);
        anim->SetBool("Jumping", true);
        engine_->RunFrames(30);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("fly"));
        EXPECT_GT(engine::Quaternion::Angle(wing->localRotation(), engine::Quaternion::identity()), 1.5f);
        engine::Object::Destroy(root);
        engine_->Step();
    }
}

// On a flat road with the throttle rule of a cruising motorcycle (full torque
// below the rpm limit, none above it), each kind settles at the limit's speed.
TEST_F(VehiclePrefabsTest, EachKindReachesTheSpeedOfItsRpmLimit) {
    Road();
    std::set<VehicleType> seen;
    for (const auto& m : MotorcycleTemplate::Lis()) {
        // The insertion reports false for a kind already seen, so only the first row of each kind
        // is driven.
        if (!seen.insert(m->type).second) continue;
        SCOPED_TRACE(m->prefabPath);
        ASSERT_FALSE(m->attributeList.empty());
        const auto& a = m->attributeList.front();
        GameObject* root = Spawn(m->prefabPath);
        ASSERT_TRUE(root);
        // Starts slightly above the road so the wheels settle onto it instead of beginning inside
        // it. The frozen rotation below keeps the body from tipping or veering, which leaves
        // forward speed as the thing measured.
        root->transform()->SetPosition({0, 0.05f, 0});
        auto* rb = root->GetComponent<engine::Rigidbody>();
        rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        rb->SetCenterOfMass({0, 0, 0});
        auto* rear = Child(root, "rearwheelCollider")->GetComponent<engine::WheelCollider>();
        auto* front = Child(root, "frontwheelCollider")->GetComponent<engine::WheelCollider>();
        // Scales wheel rpm to the measure the limit is given in. With a radius of 0.39 the factor
        // is 1.5, so a limit of 600 is met at 400 wheel turns a minute, about 16.3 units a second,
        // the same as SpeedAtLimit(600).
        const float factor = rear->radius / 0.26f;
        float topSpeed = 0.0f, timeTo90 = -1.0f;
        const float expected = SpeedAtLimit(a->mcf_max_rpm);
        for (int f = 0; f < 60 * 8; ++f) {
            // Uses the rpm left by the previous step, so the speed can overshoot a little before
            // the torque is cut. A wheel off the ground never counts as over the limit and keeps
            // its full torque.
            const bool over = rear->isGrounded() && rear->rpm() * factor > a->mcf_max_rpm;
            rear->motorTorque = over ? 0.0f : a->mcf_max_motorTorque;
            front->brakeTorque = 0.0f;
            engine_->Step();
            const float v = rb->velocity().z;
            topSpeed = std::max(topSpeed, v);
            // Records only the first crossing, with -1 meaning not reached yet. For an expected
            // speed of 20 that is the first frame above 18. If it never happens, the -1 fails the
            // lower bound checked after the loop.
            if (timeTo90 < 0 && v > expected * 0.9f) timeTo90 = static_cast<float>(f) / 60.0f;
            // Checked on every frame because std::max keeps the old top speed when the new value
            // is NaN, so a broken simulation would not show there.
            ASSERT_FALSE(std::isnan(v));
        }
        // The final speed may differ by a tenth either way, while the peak may go up to 15 percent
        // over, which leaves room for a short overshoot before the speed settles.
        EXPECT_NEAR(rb->velocity().z, expected, expected * 0.1f);
        EXPECT_LT(topSpeed, expected * 1.15f);
        EXPECT_GT(timeTo90, 0.5f) << "not at once";
        EXPECT_LT(timeTo90, 5.0f) << "but within a few seconds";
        EXPECT_NEAR(root->transform()->position().y, 0.0f, 0.06f) << "it rides on its wheels";
        EXPECT_NEAR(root->transform()->position().x, 0.0f, 0.2f) << "straight ahead";
        engine::Object::Destroy(root);
        engine_->Step();
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
