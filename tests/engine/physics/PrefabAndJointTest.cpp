/*
 * Checks that prefab JSON becomes working physics components, that bad input is logged and
 * replaced by defaults, and that mesh colliders and joints carry bodies. The fixture points the
 * global asset roots at a temporary folder holding one good and one broken material, which the
 * prefabs name by path without the extension. The tests then build objects from JSON or by hand,
 * run the engine, and read the outcome from components, transforms and the world's dump.
 */
#include <filesystem>
#include <fstream>

#include "PhysicsTestUtil.h"
#include "engine/core/AssetPaths.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

struct PrefabTest : PhysicsFixture {
    std::filesystem::path root;
    // The asset roots are global, so the earlier ones are kept here for TearDown to put back.
    std::vector<std::filesystem::path> savedRoots;
    void SetUp() override {
        PhysicsFixture::SetUp();
        savedRoots = AssetPaths::Roots();
        // The process id keeps test programs that run side by side out of each other's folder.
        // Tests within one process run in turn, and each removes the folder when it ends.
        root = std::filesystem::temp_directory_path() / ("physics-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Physics");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it.
        std::ofstream(root / "Physics" / "Rubber.json")
            << R"({"dynamicFriction": 0.9, "staticFriction": 1.0, "bounciness": 0.8, "bounceCombine": "Maximum"})";
        std::ofstream(root / "Physics" / "Broken.json") << "{ not json";
        // Replaces the roots instead of adding to them, so a material can be found only in this
        // folder.
        AssetPaths::SetRoots({root});
    }
    void TearDown() override {
        // The roots are restored before the folder is deleted, so the global list never names a
        // folder that is gone.
        AssetPaths::SetRoots(savedRoots);
        std::filesystem::remove_all(root);
        PhysicsFixture::TearDown();
    }
};

// The children have no Rigidbody of their own, so their colliders belong to the body on the root.
// Fields left out keep their defaults: sidewaysFriction sets just the stiffness here, and the test
// checks that another of its values is still there.
const char* kBikePrefab = R"({
  "name": "Bike", "layer": 11,
  "components": [
    { "type": "Rigidbody", "mass": 150, "drag": 0.1, "constraints": ["FreezeRotation"],
      "interpolation": "Interpolate", "collisionDetectionMode": "Continuous" }
  ],
  "children": [
    { "name": "body", "transform": { "position": [0, 0.7, 0] },
      "components": [ { "type": "BoxCollider", "size": [0.6, 0.5, 1.6], "material": "Physics/Rubber" } ] },
    { "name": "rearwheelCollider", "transform": { "position": [0, 0.3, -0.7] },
      "components": [ { "type": "WheelCollider", "radius": 0.3, "suspensionDistance": 0.25,
                        "suspensionSpring": { "spring": 30000, "damper": 3000, "targetPosition": 0.4 },
                        "sidewaysFriction": { "stiffness": 0.5 } } ] },
    { "name": "pad", "components": [ { "type": "CapsuleCollider", "radius": 0.2, "height": 1.2, "direction": 2,
                                       "isTrigger": true } ] }
  ]
})";

}  // namespace

TEST_F(PrefabTest, ComponentsLoadTheirFieldsAndCopiesGetTheirOwnBodies) {
    GameObject* asset = PrefabReader::BuildAsset(Json::parse(kBikePrefab), "test");
    ASSERT_NE(asset, nullptr);
    GameObject* a = Instantiate(asset);
    GameObject* b = Instantiate(asset);
    // Sets the second bike 5 m aside, so the two cannot touch and affect each other's motion.
    b->transform()->SetPosition({5, 0, 0});
    for (GameObject* go : {a, b}) {
        auto* rb = go->GetComponent<Rigidbody>();
        ASSERT_NE(rb, nullptr);
        EXPECT_FLOAT_EQ(rb->mass(), 150.0f);
        EXPECT_FLOAT_EQ(rb->drag, 0.1f);
        EXPECT_TRUE(rb->isRotationFrozen());
        EXPECT_EQ(rb->interpolation, RigidbodyInterpolation::Interpolate);
        EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
        auto* box = go->transform()->Find("body")->gameObject()->GetComponent<BoxCollider>();
        EXPECT_EQ(box->size(), Vector3(0.6f, 0.5f, 1.6f));
        ASSERT_NE(box->sharedMaterial(), nullptr);
        EXPECT_FLOAT_EQ(box->sharedMaterial()->bounciness, 0.8f);
        EXPECT_EQ(box->sharedMaterial()->bounceCombine, PhysicMaterialCombine::Maximum);
        auto* wheel = go->GetComponentInChildren<WheelCollider>();
        EXPECT_FLOAT_EQ(wheel->radius, 0.3f);
        EXPECT_FLOAT_EQ(wheel->suspensionSpring.targetPosition, 0.4f);
        EXPECT_FLOAT_EQ(wheel->sidewaysFriction.stiffness, 0.5f);
        // Not given in the JSON: reading part of a friction curve must leave the rest at its
        // defaults.
        EXPECT_FLOAT_EQ(wheel->sidewaysFriction.extremumSlip, 0.2f);
        auto* pad = go->GetComponentInChildren<CapsuleCollider>();
        EXPECT_TRUE(pad->isTrigger());
        EXPECT_EQ(pad->direction(), 2);
    }
    // Only the first copy is pushed; if the two shared a body or its state, the second would move
    // along z as well.
    a->GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
    engine.RunSeconds(0.5f);
    EXPECT_LT(a->transform()->position().y, -0.5f) << "falls";
    // 3 m/s for 0.5 s gives 1.5 m, and the drag of 0.1 takes away about 5 % of the speed by the
    // end, so 1.0 is passed with room to spare.
    EXPECT_GT(a->transform()->position().z, 1.0f);
    EXPECT_NEAR(b->transform()->position().z, 0.0f, 1e-4f) << "the copies move on their own";
    EXPECT_EQ(a->transform()->Find("body")->gameObject()->GetComponent<Collider>()->attachedRigidbody(),
              a->GetComponent<Rigidbody>());
    const std::string dump = world().Dump();
    EXPECT_NE(dump.find("body Bike mass=150"), std::string::npos) << dump;
    EXPECT_NE(dump.find("wheel radius=0.3"), std::string::npos) << dump;
    EXPECT_NE(dump.find("trigger"), std::string::npos) << dump;
}

TEST_F(PrefabTest, BadMaterialAndMeshInputIsLoggedAndFallsBack) {
    // Must exist before the prefab is built, since the messages are logged while it loads.
    LogCapture log;
    // One bad input for each component: a material file that is not JSON, a triangle that uses
    // vertex 7 when there are two vertices, and a constraint name that does not exist.
    const char* prefab = R"({ "name": "Odd", "components": [
        { "type": "BoxCollider", "material": "Physics/Broken" },
        { "type": "MeshCollider", "vertices": [[0,0,0],[1,0,0]], "triangles": [0, 1, 7] },
        { "type": "Rigidbody", "constraints": ["FreezeEverything"] } ] })";
    GameObject* go = PrefabReader::BuildLive(Json::parse(prefab), nullptr, "odd");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<BoxCollider>()->sharedMaterial(), nullptr);
    // The material pointer stays null; the default friction comes from materialOrDefault, so code
    // that reads sharedMaterial must allow for null.
    EXPECT_FLOAT_EQ(go->GetComponent<BoxCollider>()->materialOrDefault().dynamicFriction, 0.6f);
    EXPECT_EQ(go->GetComponent<MeshCollider>()->sharedMesh(), nullptr);
    EXPECT_TRUE(log.Contains("malformed"));
    EXPECT_TRUE(log.Contains("FreezeEverything"));
    engine.RunSeconds(0.1f);  // still steps
}

TEST_F(PrefabTest, MeshColliderRoadCarriesABody) {
    auto mesh = std::make_shared<CollisionMesh>();
    // The order of the corners decides which side is solid. For triangle 0, 1, 2 the edges are
    // (0,0,10) and (10,0,10), whose cross product points to +y, so both triangles face up.
    // Reversing the order would turn the road's front downwards.
    mesh->vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    Rigidbody* ball = Ball("Ball", {0, 2, 0}, 0.5f);
    engine.RunSeconds(2.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    // At z 3 the ray passes clear of the ball, which rests at the origin with radius 0.5, so it
    // can only hit the road.
    EXPECT_TRUE(Physics::Raycast({0, 5, 3}, {0, -1, 0}, 10.0f));
    EXPECT_FALSE(Physics::Raycast({0, -1, 3}, {0, 1, 0}, 10.0f)) << "back faces do not stop rays";
}

TEST_F(PrefabTest, JointsHoldBodiesTogether) {
    Rigidbody* upper = DynamicBox("Upper", {0, 5, 0}, {0.3f, 1, 0.3f});
    auto* fixed = upper->gameObject()->AddComponent<FixedJoint>();
    // With no connectedBody the joint ties the box to the world, here at the middle of its top
    // face, y 5.5.
    fixed->anchor = {0, 0.5f, 0};
    Rigidbody* lower = DynamicBox("Lower", {0, 3.9f, 0}, {0.3f, 1, 0.3f});
    auto* knee = lower->gameObject()->AddComponent<CharacterJoint>();
    knee->connectedBody = upper;
    // The boxes leave a gap from 4.4 to 4.5, and 3.9 + 0.55 = 4.45 puts the joint in its middle.
    // The centres start 5 - 3.9 = 1.1 apart, the distance checked below.
    knee->anchor = {0, 0.55f, 0};
    knee->axis = {0, 1, 0};
    knee->swingAxis = {1, 0, 0};
    Rigidbody* door = DynamicBox("Door", {3, 3, 0}, {1, 2, 0.1f});
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    // The pivot is the middle of the door's left edge, at world x 3 - 0.5 = 2.5.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    // Sets the door turning about the hinge, so the pivot check below is made on a door that has
    // really moved.
    door->SetAngularVelocity({0, 2, 0});
    engine.RunSeconds(2.0f);
    EXPECT_NEAR(upper->transform()->position().y, 5.0f, 0.05f) << "fixed to the world";
    EXPECT_NEAR(Vector3::Distance(lower->transform()->position(), upper->transform()->position()), 1.1f, 0.1f);
    // The distance alone does not tell which way Lower lies from Upper; this shows it has not
    // dropped.
    EXPECT_GT(lower->transform()->position().y, 3.0f);
    EXPECT_NEAR(door->transform()->TransformPoint({-0.5f, 0, 0}).x, 2.5f, 0.05f) << "turns about its hinge";
    // There is no ground in this scene, so the hinge alone carries the door's weight.
    EXPECT_NEAR(door->transform()->position().y, 3.0f, 0.05f);
}
