// The AI rider's radar against real colliders: distances ahead, left and
// right by layer, what the box overlaps where it starts (the rider's own
// body, a rider alongside) left out, and nothing below the box's floor.
#include "base/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/world/WorldFixture.h"
#include "world/MotorcycleAIRules.h"

namespace {

using engine::Vector3;

class MotorcycleAIRadarTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameLayers::Install();
        forwardMask_ = engine::LayerMask::GetMask("Motor", "Vehicle", "Walker", "Obstacle");
        sideMask_ = engine::LayerMask::GetMask("Motor", "Vehicle", "Walker", "Boundary", "AccelerationRibbon");
    }
    engine::GameObject* Box(const char* name, int layer, const Vector3& pos, const Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    MotorcycleAIRules::Radar Scan(const Vector3& own, float distance = 16) {
        engine_->Step();  // the colliders reach the physics world
        return MotorcycleAIRules::Scan(own, kBoxSize, distance, forwardMask_, sideMask_);
    }
    static constexpr Vector3 kBoxSize{0.5f, 10, 0.8f};
    int forwardMask_ = 0;
    int sideMask_ = 0;
};

TEST_F(MotorcycleAIRadarTest, MeasuresFromTheRiderToWhatItHitsByLayer) {
    const Vector3 own{1, 0.4f, 20};
    Box("body", GameLayers::Motor, own + Vector3{0, 0.3f, 0}, {0.6f, 1, 1.8f});  // the rider's own chassis
    Box("barrel", GameLayers::Obstacle, {1, 0.5f, 30}, {1, 1, 1});              // near face at z 29.5
    Box("rival", GameLayers::Motor, {-2, 0.5f, 20.5f}, {0.6f, 1, 1.8f});        // right face at x -1.7
    Box("kerb", GameLayers::Boundary, {4.5f, 0.5f, 20}, {1, 1, 40});            // left face at x 4
    Box("wallAhead", GameLayers::Boundary, {1, 1, 25}, {0.4f, 2, 0.4f});        // not on the forward mask
    const MotorcycleAIRules::Radar r = Scan(own);
    EXPECT_NEAR(r.forward, 9.5f, 0.05f);
    EXPECT_NEAR(r.left, 2.7f, 0.05f);
    EXPECT_NEAR(r.right, 3.0f, 0.05f);
}

TEST_F(MotorcycleAIRadarTest, LeavesOutOverlapsAtTheStartLowThingsAndTheFar) {
    const Vector3 own{0, 0, 0};
    Box("body", GameLayers::Motor, {0, 0.6f, 0}, {0.6f, 1, 1.8f});
    Box("alongside", GameLayers::Motor, {0.7f, 0.6f, 0.3f}, {0.6f, 1, 1.8f});  // overlaps the box where it starts
    Box("ribbon", GameLayers::AccelerationRibbon, {-3, 0.1f, 0}, {2, 0.2f, 4});  // below the box's floor
    Box("barrelBeyond", GameLayers::Obstacle, {0, 0.5f, 17.5f}, {1, 1, 1});     // 17 ahead: out of reach
    const MotorcycleAIRules::Radar r = Scan(own);
    EXPECT_EQ(r.forward, MotorcycleAIRules::kNothing);
    EXPECT_EQ(r.left, MotorcycleAIRules::kNothing);
    EXPECT_EQ(r.right, MotorcycleAIRules::kNothing);
    // With a longer reach the barrel is found; the box ignores the rider's height.
    EXPECT_NEAR(MotorcycleAIRules::Scan({0, 3, 0}, kBoxSize, 30, forwardMask_, sideMask_).forward, 17, 0.05f);
}

}  // namespace
