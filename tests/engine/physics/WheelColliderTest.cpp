/*
 * Drives a two-wheeled rigid body along a static box road and checks what its wheel colliders
 * report and do to it. SetUp builds road, bike, body box and wheels afresh for each test, and
 * Rider rewrites both wheels' torques on every frame from its drive flag. The tests steer by
 * flipping that flag, or disable Rider to set torques by hand, then step the engine and read
 * ground hits, rpm, pose and velocity.
 */
#include <algorithm>

#include "PhysicsTestUtil.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

// Used both to size the wheels and to work out the expected speed and axle height, so a change
// here carries through to the expectations.
constexpr float kRadius = 0.26f;
constexpr float kMaxRpm = 500.0f;

// Throttle and brake the way the race does it: torque off above the rpm limit.
class Rider : public MonoBehaviour {
public:
    // Update uses both pointers without a null check, so they must be set before the first frame
    // runs.
    WheelCollider* rear = nullptr;
    WheelCollider* front = nullptr;
    bool drive = true;
    void Update() override {
        if (drive) {
            rear->brakeTorque = front->brakeTorque = 0.0f;
            // The motor switches fully on or off around the limit, so the speed hovers near it
            // instead of landing on it; the tests allow 8 percent for that. Exactly 500 rpm still
            // drives.
            rear->motorTorque = rear->rpm() > kMaxRpm ? 0.0f : 2000.0f;
        } else {
            rear->motorTorque = 0.0f;
            rear->brakeTorque = front->brakeTorque = 2500.0f;
        }
    }
};

struct WheelColliderTest : PhysicsFixture {
    Rigidbody* bike = nullptr;
    Rider* rider = nullptr;

    // Needs bike to be set already, because the wheel is parented to it.
    WheelCollider* Wheel(const char* name, float z) {
        GameObject* go = GameObject::Create(name, bike->transform());
        go->transform()->SetLocalPosition({0, 0.3f, z});
        go->SetLayer(9);
        auto* w = go->AddComponent<WheelCollider>();
        w->radius = kRadius;
        w->suspensionDistance = 0.2f;
        return w;
    }
    void SetUp() override {
        PhysicsFixture::SetUp();
        // The box is 1 high and centred at -0.5, so its top is y = 0, and it spans z from 0 to
        // 2000. Heights in the tests are therefore heights above the road.
        StaticBox("Road", {0, -0.5f, 1000}, {10, 1, 2000})->SetLayer(10);
        GameObject* root = GameObject::Create("Bike");
        // The wheel anchors start at 0.06 + 0.3 = 0.36. With 0.2 of travel and a radius of 0.26 a
        // hanging wheel would reach down to -0.1, so the suspension starts partly compressed.
        root->transform()->SetPosition({0, 0.06f, 5});
        root->SetLayer(11);
        bike = root->AddComponent<Rigidbody>();
        bike->SetMass(200);
        // With rotation frozen the bike can't tip over, and with the centre of mass midway between
        // axles at z -0.7 and 0.7 each wheel carries half the weight.
        bike->SetConstraints(RigidbodyConstraints::FreezeRotation);
        bike->SetCenterOfMass({0, 0, 0});
        GameObject* body = GameObject::Create("body", root->transform());
        body->transform()->SetLocalPosition({0, 0.65f, 0});
        body->SetLayer(11);
        body->AddComponent<BoxCollider>()->SetSize({0.6f, 0.5f, 1.6f});
        rider = root->AddComponent<Rider>();
        rider->rear = Wheel("rearwheelCollider", -0.7f);
        rider->front = Wheel("frontwheelCollider", 0.7f);
    }
};

}  // namespace

TEST_F(WheelColliderTest, SettlesOnItsSuspensionWithTheWheelsOnTheRoad) {
    rider->drive = false;
    engine.RunSeconds(2.0f);
    EXPECT_TRUE(rider->rear->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(rider->front->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Road");
    // Half of 200 kg under gravity is 981 N per wheel.
    EXPECT_NEAR(hit.force, 200 * 9.81f / 2, 50.0f);
    EXPECT_EQ(hit.normal, Vector3::up());
    Vector3 pos;
    Quaternion rot;
    rider->rear->GetWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, kRadius, 0.02f);
    EXPECT_NEAR(bike->velocity().magnitude(), 0.0f, 0.01f);
}

TEST_F(WheelColliderTest, AcceleratesToTheSpeedOfItsRpmLimitAndBrakesToAStopWithoutRollingBack) {
    engine.RunSeconds(12.0f);
    // 500 rpm is 8.33 turns a second, times a circumference of 1.634, which gives about 13.6 units
    // a second.
    const float limitSpeed = kMaxRpm / 60.0f * 2.0f * 3.14159265f * kRadius;
    EXPECT_NEAR(bike->velocity().z, limitSpeed, 0.08f * limitSpeed);
    EXPECT_NEAR(rider->rear->rpm(), kMaxRpm, 0.08f * kMaxRpm);
    EXPECT_NEAR(bike->velocity().x, 0.0f, 1e-3f);
    EXPECT_GT(bike->transform()->position().z, 50.0f);

    rider->drive = false;
    float slowest = 1e9f;
    for (int i = 0; i < 6 * 60; ++i) {
        engine.Step(1.0f / 60.0f);
        // Keeps the lowest speed over all 360 frames, since a brief roll backwards would not show
        // in the final velocity.
        slowest = std::min(slowest, bike->velocity().z);
    }
    EXPECT_GT(slowest, -0.01f) << "braking never reverses the motion";
    EXPECT_NEAR(bike->velocity().z, 0.0f, 0.02f);
    EXPECT_NEAR(rider->front->rpm(), 0.0f, 1.0f);
}

TEST_F(WheelColliderTest, ASidewaysPushShowsSidewaysSlipAndIsResisted) {
    engine.RunSeconds(4.0f);
    struct Case {
        float push;
        float sign;
    } cases[] = {{4.0f, 1.0f}, {-4.0f, -1.0f}};
    for (const Case& c : cases) {
        Vector3 v = bike->velocity();
        bike->SetVelocity({c.push, v.y, v.z});
        const int before = world().stepCount();
        engine.Step(0.02f);
        // The slip must be read after exactly one physics step; further steps would let the tyres
        // take away the push before it is measured.
        ASSERT_EQ(world().stepCount(), before + 1);
        WheelHit hit;
        ASSERT_TRUE(rider->rear->GetGroundHit(hit));
        // Multiplying by the sign lets one check serve both pushes: the slip has to point the same
        // way as the push.
        EXPECT_GT(hit.sidewaysSlip * c.sign, 0.1f);
        EXPECT_GT(Vector3::Dot(hit.sidewaysDir, Vector3::right()), 0.999f);
        EXPECT_LT(std::abs(bike->velocity().x), std::abs(c.push));
        engine.RunSeconds(3.0f);
        EXPECT_LT(std::abs(bike->velocity().x), 0.5f);
    }
}

TEST_F(WheelColliderTest, InTheAirTheWheelSpinsUpByTorqueAndHangsAtFullExtension) {
    bike->useGravity = false;
    bike->transform()->SetPosition({0, 5, 5});
    // An enabled Rider would overwrite the torques set below on its next update.
    rider->SetEnabled(false);
    engine.Step();
    rider->rear->brakeTorque = rider->front->brakeTorque = 0;
    rider->rear->motorTorque = 50.0f;
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(rider->rear->isGrounded());
    const float spun = rider->rear->rpm();
    EXPECT_GT(spun, 100.0f);
    rider->rear->motorTorque = 0.0f;
    engine.RunSeconds(0.5f);
    EXPECT_LT(rider->rear->rpm(), spun);
    EXPECT_GT(rider->rear->rpm(), 0.0f);
    Vector3 pos;
    Quaternion rot;
    rider->rear->GetWorldPose(pos, rot);
    // The anchor is at 5 + 0.3, and a wheel without ground hangs the full 0.2 below it, at 5.1.
    EXPECT_NEAR(pos.y, 5.0f + 0.3f - 0.2f, 1e-3f);
}

TEST_F(WheelColliderTest, IgnoringTheRoadDropsTheWheels) {
    engine.RunSeconds(1.0f);
    Collider* road = GameObject::Find("Road")->GetComponent<Collider>();
    // The body box has to be covered as well as the wheels, or it would come to rest on the road
    // and the bike would not fall below -1.
    for (Collider* c : bike->GetComponentsInChildren<Collider>()) Physics::IgnoreCollision(c, road);
    engine.RunSeconds(1.0f);
    EXPECT_FALSE(rider->rear->isGrounded());
    EXPECT_LT(bike->transform()->position().y, -1.0f);
}
