// Processor time of ten riders driving down a straight road between walls:
// one physics step (the motorcycles' pitch damping and air gravity, then the
// world with its wheels), and one whole frame (state machines, steering,
// throttle, target search, lean and wheel visuals, and the physics).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/GameLayers.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "world/GameWorldMap.h"
#include "world/Motorcycle.h"
#include "world/WorldComponents.h"

namespace {

constexpr int kRiders = 10;

// Builds a template with a single attribute row, for level 1, which is the level Rider asks for
// through SetAttribute(1). Another level would need its own row here.
std::shared_ptr<MotorcycleTemplate> BenchTemplate() {
    auto tpl = std::make_shared<MotorcycleTemplate>();
    tpl->type = VehicleType::motor;
    tpl->capacity = MotorCapacity::none;
    auto row = std::make_shared<MotorcycleAttributeTemplate>();
    // Made only to read its default field values, so the bench rides with whatever defaults the
    // Motorcycle class has.
    const Motorcycle d;
    row->motorlevel = 1;
    row->maxHP = 100;
    row->mcf_max_yaw_angle = d.mcf_max_yaw_angle;
    row->mcf_yaw_sensitivity = d.mcf_yaw_sensitivity;
    row->mcf_max_motorTorque = d.mcf_max_motorTorque;
    row->mcf_idle_drive_rpm = d.mcf_idle_drive_rpm;
    row->mcf_max_rpm = d.mcf_max_rpm;
    row->mcf_accelerate_sprintForce = d.mcf_accelerate_sprintForce;
    row->mcf_accelerate_max_motorTorque = d.mcf_accelerate_max_motorTorque;
    row->mcf_accelerate_max_rpm = d.mcf_accelerate_max_rpm;
    row->mcf_accelerate_duration = d.mcf_accelerate_duration;
    row->mcf_jump_sprintForce = d.mcf_jump_sprintForce;
    row->mcf_max_brakeTorque = d.mcf_max_brakeTorque;
    row->mcf_horizontal_sensitivity = d.mcf_horizontal_sensitivity;
    row->mcf_bullet_time_velocity = d.mcf_bullet_time_velocity;
    tpl->attributeList.push_back(row);
    return tpl;
}

// A box with a collider and no Rigidbody, used for the road and the walls. The position is the
// centre of the box, as the sums in Race assume.
engine::GameObject* Box(const char* name, int layer, const engine::Vector3& pos, const engine::Vector3& size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

// Builds the whole object tree first (rigid body, chassis, body box, wheel visuals, wheel
// colliders) and adds the Motorcycle last. The template and its level are set before Init and
// Play, and the driving fields after them.
Motorcycle* Rider(GameWorldMap* map, const std::shared_ptr<MotorcycleTemplate>& tpl, const engine::Vector3& pos) {
    engine::GameObject* root = engine::GameObject::Create("Bike");
    root->transform()->SetPosition(pos);
    root->AddComponent<engine::Rigidbody>()->SetMass(200);
    engine::GameObject* chassis = engine::GameObject::Create("chassis", root->transform());
    engine::GameObject* body = engine::GameObject::Create("body", chassis->transform());
    body->transform()->SetLocalPosition({0, 0.76f, 0});
    body->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.5f, 1.6f});
    // The first letter picks the end of the bike: names starting with f sit at z = 0.7, the others
    // at -0.7. The same test places the colliders below.
    for (const char* name : {"frontwheel", "rearwheel"})
        engine::GameObject::Create(name, chassis->transform())
            ->transform()
            ->SetLocalPosition({0, 0.26f, name[0] == 'f' ? 0.7f : -0.7f});
    // The wheel colliders hang from the root, while the visible wheels hang from the chassis. They
    // start 0.1 higher than the visuals, at 0.36 against 0.26.
    for (const char* name : {"rearwheelCollider", "frontwheelCollider"}) {
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        go->transform()->SetLocalPosition({0, 0.36f, name[0] == 'f' ? 0.7f : -0.7f});
        auto* w = go->AddComponent<engine::WheelCollider>();
        w->radius = 0.26f;
        w->suspensionDistance = 0.2f;
    }
    auto* moto = root->AddComponent<Motorcycle>();
    moto->groupID = 1;
    moto->canAttack = false;  // no riders: the search needs one
    moto->set_template(tpl);
    moto->SetAttribute(1);
    moto->Init(map);
    moto->Play();
    moto->isDrive = true;
    // The target is the rider's own starting x, so each one begins with no sideways distance to
    // cover.
    moto->targetX = pos.x;
    return moto;
}

// One engine with its road, walls and riders, built afresh by each benchmark. The rider pointers
// do not own anything; the components belong to objects made in the engine and must not be used
// after it is gone.
struct Race {
    std::unique_ptr<engine::Engine> engine;
    std::vector<Motorcycle*> riders;

    Race() {
        // Both registrations come before the engine is made, and the engine before the first
        // GameObject.
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{0.02f});
        GameLayers::Install();
        // Centred at z = 5000 and 10000 long, the road runs from z = 0 to 10000. Its top is at y =
        // -0.5 + 0.5 = 0, the height the riders are placed above.
        Box("Road", GameLayers::Road, {0, -0.5f, 5000}, {20, 1, 10000});
        // One unit thick around x = -4.5, so its inner face is at -4. With the right wall this
        // leaves a lane 8 wide, between -4 and 4.
        Box("WallL", GameLayers::Boundary, {-4.5f, 1, 5000}, {1, 2, 10000});
        Box("WallR", GameLayers::Boundary, {4.5f, 1, 5000}, {1, 2, 10000});
        GameWorldMap* map = engine::GameObject::Create("GameWorldMap")->AddComponent<GameWorldMap>();
        const auto tpl = BenchTemplate();
        // Five across and two rows deep: i = 7 starts at x = -3 + 1.5 × 2 = 0, z = 4. The
        // outermost riders, at x = -3 and 3, stay inside the walls.
        for (int i = 0; i < kRiders; ++i)
            riders.push_back(Rider(map, tpl, {-3.0f + 1.5f * static_cast<float>(i % 5), 0.05f,
                                              4.0f * static_cast<float>(i / 5)}));
        engine->RunSeconds(2);  // settled and up to speed
    }
};

void BM_MotorcyclePhysicsStep10Riders(benchmark::State& state) {
    Race race;
    // Asked for after Race is built, because the engine it looks for is made there.
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    if (!world) {
        state.SkipWithError("no physics world");
        return;
    }
    for (auto _ : state) {
        // No engine frame runs in this loop, so FixedUpdate is called by hand, for every rider
        // before the world moves. The step length matches the 0.02 given to the engine.
        for (Motorcycle* m : race.riders) m->FixedUpdate();
        world->Step(0.02f);
    }
    // Items are rider steps: ten for each pass.
    state.SetItemsProcessed(state.iterations() * kRiders);
}
BENCHMARK(BM_MotorcyclePhysicsStep10Riders)->Unit(benchmark::kMicrosecond);

void BM_MotorcycleFrame10Riders(benchmark::State& state) {
    Race race;
    for (auto _ : state) race.engine->Step();
    state.SetItemsProcessed(state.iterations() * kRiders);
}
BENCHMARK(BM_MotorcycleFrame10Riders)->Unit(benchmark::kMicrosecond);

}  // namespace
