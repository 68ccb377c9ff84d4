/*
 * Times the bare physics world, without game scripts or whole engine frames. The scene of road
 * boxes, trigger boxes and two-wheeled bodies is built once; each pass then sets the rear wheels'
 * torque and steps the world by 0.02. The bodies keep moving from pass to pass, so later passes
 * continue the same drive.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {
using namespace engine;

// The wheel is returned so that the caller can drive it; z places it ahead of or behind the bike's
// centre.
WheelCollider* AddWheel(Transform* bike, float z) {
    GameObject* go = GameObject::Create("wheel", bike);
    go->transform()->SetLocalPosition({0, 0.3f, z});
    go->SetLayer(9);
    auto* w = go->AddComponent<WheelCollider>();
    w->radius = 0.26f;
    w->suspensionDistance = 0.2f;
    return w;
}

// One physics step of a race: 10 two-wheel vehicles driving on a 2 km road
// of 200 boxes lined with 500 trigger boxes (gems, zones).
void BM_PhysicsStepRace(benchmark::State& state) {
    Engine engine{EngineOptions{0.02f}};
    RegisterPhysicsComponents();
    for (int i = 0; i < 200; ++i) {
        GameObject* road = GameObject::Create("road");
        road->SetLayer(10);
        // Each box is 10 long and centred at 5 + 10i, so box 0 covers z 0 to 10 and box 1 covers
        // 10 to 20, with no gap. The tops lie at y = 0.
        road->transform()->SetPosition({0, -0.5f, 5.0f + 10.0f * static_cast<float>(i)});
        road->AddComponent<BoxCollider>()->SetSize({12, 1, 10});
    }
    for (int i = 0; i < 500; ++i) {
        GameObject* gem = GameObject::Create("gem");
        gem->SetLayer(12);
        // Rows shift sideways as they go on: i = 7 is at x = -4 + 2 × 2 = 0, z = 28. The last, i =
        // 499, is at z = 1996, still on the road.
        gem->transform()->SetPosition({-4.0f + 2.0f * static_cast<float>(i % 5), 0.8f, 4.0f * static_cast<float>(i)});
        auto* box = gem->AddComponent<BoxCollider>();
        box->SetSize({0.8f, 0.8f, 0.8f});
        box->SetIsTrigger(true);
    }
    std::vector<Rigidbody*> bikes;
    std::vector<WheelCollider*> rears;
    for (int i = 0; i < 10; ++i) {
        GameObject* root = GameObject::Create("bike");
        root->SetLayer(11);
        root->transform()->SetPosition({-4.5f + static_cast<float>(i), 0.06f, 5.0f + 3.0f * static_cast<float>(i)});
        auto* rb = root->AddComponent<Rigidbody>();
        rb->SetMass(200);
        // Nothing here balances the bikes, so their rotation is frozen to keep two wheels upright.
        rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
        GameObject* body = GameObject::Create("body", root->transform());
        body->SetLayer(11);
        body->transform()->SetLocalPosition({0, 0.65f, 0});
        body->AddComponent<BoxCollider>()->SetSize({0.6f, 0.5f, 1.6f});
        // Only the rear wheel is kept, for its torque; the front one rolls undriven.
        rears.push_back(AddWheel(root->transform(), -0.7f));
        AddWheel(root->transform(), 0.7f);
        bikes.push_back(rb);
    }
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    int steps = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bikes.size(); ++i) {
            // A simple speed limit: full torque up to 500 rpm, none above it, so a wheel at 510
            // coasts until it slows.
            rears[i]->motorTorque = rears[i]->rpm() > 500.0f ? 0.0f : 2000.0f;
            if (++steps % 6000 == 0) bikes[i]->transform()->SetPosition({bikes[i]->transform()->position().x, 0.06f, 5});
        }
        world.Step(0.02f);
    }
    benchmark::DoNotOptimize(bikes[0]->velocity());
}
BENCHMARK(BM_PhysicsStepRace)->Unit(benchmark::kMicrosecond);

}  // namespace
