#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "base/GameLayers.h"
#include "engine/core/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"
#include "world/MapUnit.h"
#include "world/WorldComponents.h"

// A fresh engine with the game's layers, a flat road named "road" (40 wide,
// from z -50 to 450, its top at y 0) and a map root to put the shipped map
// units under, as the track loader does.
class UnitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        engine::PrefabLibrary::UnloadAll();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 11});
        GameLayers::Install();
        road_ = Box("road", {0, -0.1f, 200}, {40, 0.2f, 500}, GameLayers::Road);
        elements_ = engine::GameObject::Create("MapElements")->transform();
    }

    void TearDown() override {
        engine_.reset();
        engine::PrefabLibrary::UnloadAll();
    }

    // A static box collider.
    static engine::GameObject* Box(const std::string& name, const engine::Vector3& centre,
                                   const engine::Vector3& size, int layer = GameLayers::Default) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }

    // A dynamic box body (mass `mass`) moving at `velocity`.
    static engine::Rigidbody* Body(const std::string& name, const engine::Vector3& centre, const engine::Vector3& size,
                                   float mass, const engine::Vector3& velocity, int layer = GameLayers::Default) {
        engine::GameObject* go = Box(name, centre, size, layer);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetMass(mass);
        rb->SetVelocity(velocity);
        return rb;
    }

    // Builds the shipped element `path` (under "Entities/MapElement/") and reads `entry` into it.
    template <class T>
    T* Spawn(const std::string& path, engine::Json entry) {
        const std::string full = "Entities/MapElement/" + path;
        engine::Ref<engine::GameObject> prefab = engine::PrefabLibrary::Load(full);
        if (!prefab) {
            ADD_FAILURE() << "no prefab " << full;
            return nullptr;
        }
        engine::GameObject* go = engine::Instantiate(prefab, elements_);
        T* unit = go->GetComponent<T>();
        if (!unit) {
            ADD_FAILURE() << full << " carries no " << typeid(T).name();
            return nullptr;
        }
        entry["path"] = full;
        EXPECT_TRUE(unit->Serialize(entry)) << entry.dump();
        return unit;
    }
    template <class T>
    T* SpawnAt(const std::string& path, float x, float z, float ry = 0) {
        engine::Json entry = {{"px", static_cast<double>(x)}, {"pz", static_cast<double>(z)}, {"py", 0.0}};
        if (ry != 0 || path.rfind("Vehicle/", 0) == 0 || path.rfind("Walker/", 0) == 0)
            entry["ry"] = static_cast<int>(ry);
        return Spawn<T>(path, entry);
    }

    // A motorcycle built the way the vehicle prefabs are: its root (on the
    // motor layer, with the body and the motorcycle component T) two levels
    // above its colliders, a seat box and a body box.
    template <class T>
    T* Rider(const std::string& name, const engine::Vector3& at, const engine::Vector3& velocity,
             bool gravity = true) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetLayer(GameLayers::Motor);
        root->transform()->SetPosition(at);
        auto* rb = root->AddComponent<engine::Rigidbody>();
        rb->SetMass(150);
        rb->useGravity = gravity;
        rb->SetFreezeRotation(true);
        engine::GameObject* body = engine::GameObject::Create("body", root->transform());
        body->SetLayer(GameLayers::Motor);
        for (const auto& [part, centre, size] :
             {std::tuple{"frame", engine::Vector3(0, 0.5f, 0), engine::Vector3(0.5f, 0.6f, 1.6f)},
              std::tuple{"seat", engine::Vector3(0, 1.0f, -0.2f), engine::Vector3(0.4f, 0.4f, 0.6f)}}) {
            engine::GameObject* c = engine::GameObject::Create(part, body->transform());
            c->SetLayer(GameLayers::Motor);
            c->transform()->SetLocalPosition(centre);
            c->AddComponent<engine::BoxCollider>()->SetSize(size);
        }
        T* moto = root->AddComponent<T>();
        rb->SetVelocity(velocity);
        return moto;
    }

    void Run(float seconds) { engine_->RunSeconds(seconds); }

    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* road_ = nullptr;
    engine::Transform* elements_ = nullptr;
};
