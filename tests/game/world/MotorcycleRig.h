/*
 * Builds a new engine, a world map object and simple scenery for each physics test, and lets the
 * test advance time by hand. SetUp has to run before the builders are used, because they create
 * objects in the live engine and Bike hands map_ to Init. A test lays the road and, if it needs
 * them, walls, builds a motorcycle, sets it driving, and then alternates between stepping the
 * engine and reading the motorcycle's state. The pointers the builders return are plain ones, for
 * use only until TearDown drops the engine.
 */
#pragma once
// A flat test road and motorcycles built in code: a rigid body root with a
// "chassis" (holding the "body" collider and the wheel visuals) and the two
// wheel colliders, driven by a Motorcycle component of the asked kind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/GameLayers.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/physics/BoxCollider.h"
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

namespace moto_rig {

using engine::Vector3;

inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An attribute row with the motorcycle's own defaults.
inline std::shared_ptr<MotorcycleAttributeTemplate> DefaultRow(int level = 1) {
    auto row = std::make_shared<MotorcycleAttributeTemplate>();
    // A default-built Motorcycle supplies the tuning, so the row follows any change of those
    // defaults and applying it leaves them as they were.
    Motorcycle d;
    row->motorlevel = level;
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
    return row;
}

// The single row is both the list's only entry and the current attribute. The two share one
// object, so a test that edits one sees the change in the other.
inline std::shared_ptr<MotorcycleTemplate> Template(VehicleType kind) {
    auto tpl = std::make_shared<MotorcycleTemplate>();
    tpl->type = kind;
    tpl->capacity = MotorCapacity::none;
    tpl->attributeList.push_back(DefaultRow());
    tpl->attribute = tpl->attributeList.front();
    return tpl;
}

class MotorcycleRig : public ::testing::Test {
protected:
    void SetUp() override {
        // Both registrations come before the engine is built and before AddComponent is used on a
        // world type such as GameWorldMap.
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{0.02f});
        GameLayers::Install();
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::GameObject* mapObject = engine::GameObject::Create("GameWorldMap");
        map_ = mapObject->AddComponent<GameWorldMap>();
    }
    void TearDown() override { engine_.reset(); }

    // The position is the centre of the box, not its base: the road is 1 high and centred at y =
    // -0.5, which puts its surface at 0.
    static engine::GameObject* Box(const std::string& name, int layer, const Vector3& pos, const Vector3& size,
                                   const engine::Quaternion& rot = engine::Quaternion::identity()) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(rot);
        go->SetLayer(layer);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A straight road 20 wide from z = -20 to 1980, its surface at y = 0.
    void Road() { Box("Road", GameLayers::Road, {0, -0.5f, 980}, {20, 1, 2000}); }
    // x is where the inner faces stand. Walls(4) centres boxes 1 thick at -4.5 and 4.5, so the
    // free width runs from -4 to 4.
    void Walls(float x) {
        Box("WallL", GameLayers::Boundary, {-x - 0.5f, 1, 980}, {1, 2, 2000});
        Box("WallR", GameLayers::Boundary, {x + 0.5f, 1, 980}, {1, 2, 2000});
    }

    engine::WheelCollider* Wheel(engine::Transform* root, const char* name, float radius, float z) {
        engine::GameObject* go = engine::GameObject::Create(name, root);
        // The extra 0.1 is half the suspension distance, so with the root at road level a wheel of
        // radius 0.26 hangs from 0.36 and rests at 0.26, in the middle of its travel.
        go->transform()->SetLocalPosition({0, radius + 0.1f, z});
        auto* w = go->AddComponent<engine::WheelCollider>();
        w->radius = radius;
        w->suspensionDistance = 0.2f;
        return w;
    }

    // A motorcycle of `kind` at `pos`; group 0 is the player's, 1 an AI rider.
    template <class T = Motorcycle>
    T* Bike(VehicleType kind, float radius, const Vector3& pos, int group = 0,
            std::shared_ptr<MotorcycleTemplate> tpl = nullptr) {
        engine::GameObject* root = engine::GameObject::Create("Bike");
        root->transform()->SetPosition(pos);
        auto* body = root->AddComponent<engine::Rigidbody>();
        body->SetMass(200);
        engine::GameObject* chassis = engine::GameObject::Create("chassis", root->transform());
        engine::GameObject* shell = engine::GameObject::Create("body", chassis->transform());
        // The box is 0.5 high, so its underside is at radius + 0.25, clear of the road.
        shell->transform()->SetLocalPosition({0, radius + 0.5f, 0});
        shell->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.5f, 1.6f});
        for (const char* name : {"frontwheel", "rearwheel"}) {
            engine::GameObject* w = engine::GameObject::Create(name, chassis->transform());
            // The first letter of the name picks the end: 'f' goes 0.7 ahead of the root, the
            // other 0.7 behind. The wheel colliders below use the same offsets.
            w->transform()->SetLocalPosition({0, radius, name[0] == 'f' ? 0.7f : -0.7f});
        }
        if (kind == VehicleType::kart)
            for (const char* name : {"frontwheel_R", "rearwheel_R"}) {
                engine::GameObject* w = engine::GameObject::Create(name, chassis->transform());
                w->transform()->SetLocalPosition({0.5f, radius, name[0] == 'f' ? 0.7f : -0.7f});
            }
        // The colliders hang from the root while the visuals above hang from the chassis, so the
        // two sets are separate objects.
        Wheel(root->transform(), "rearwheelCollider", radius, -0.7f);
        Wheel(root->transform(), "frontwheelCollider", radius, 0.7f);
        if (kind == VehicleType::horse)
            for (const auto& [name, x] : {std::pair{"frontFeet_L", -0.3f}, std::pair{"frontFeet_R", 0.3f},
                                          std::pair{"rearFeet_L", -0.1f}, std::pair{"rearFeet_R", 0.1f}}) {
                engine::GameObject* f = engine::GameObject::Create(name, chassis->transform());
                f->transform()->SetLocalPosition({x, -0.1f, name[0] == 'f' ? 0.5f : -0.5f});
            }
        auto* moto = root->AddComponent<T>();
        moto->groupID = group;
        // The order matters: SetAttribute picks its row from the template, so the template is set
        // first, and Init runs last on a motorcycle that has its parts and values.
        moto->set_template(tpl ? tpl : Template(kind));
        moto->SetAttribute(1);
        moto->Init(map_);
        return moto;
    }

    // Runs until `done` holds or `seconds` pass; false on time-out.
    template <class F>
    bool RunUntil(float seconds, F done) {
        // `done` is asked only after a step, so a condition that already holds at the start still
        // costs one step. With zero or negative seconds nothing is stepped and the result is
        // false.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            engine_->Step();
            if (done()) return true;
        }
        return false;
    }
    void Run(float seconds) { engine_->RunSeconds(seconds); }

    static std::string StateOf(Motorcycle* m) {
        Oruk::LiteFSMState* s = m->mainFSM().CurState();
        // The machine may have no current state yet; "None" keeps the comparison in a test from
        // reading a null state.
        return s ? s->Name : "None";
    }

    std::unique_ptr<engine::Engine> engine_;
    GameWorldMap* map_ = nullptr;
};

}  // namespace moto_rig
