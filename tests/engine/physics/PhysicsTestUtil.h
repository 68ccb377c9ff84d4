/*
 * Gives each physics test a fresh engine running at 0.02 s, along with builders for boxes and
 * balls and a component that logs contact callbacks. The builders create objects in the current
 * engine, so one must exist when they are called; the fixture's member is constructed before SetUp
 * and destroyed after TearDown. A test builds its scene, advances the engine or the world, then
 * reads transforms, bodies or recorded entries.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Records the physics callbacks its object receives.
class ContactRecorder : public MonoBehaviour {
public:
    // Collision events fill both fields, with other repeating the collision's collider. Trigger
    // events leave collision empty, so other is the field that works for both kinds.
    struct Entry {
        std::string what;
        Collision collision;
        Collider* other = nullptr;
    };
    std::vector<Entry> entries;
    // The text is the callback's name without "On"; Count and First compare it exactly.
    void OnCollisionEnter(const Collision& c) override { entries.push_back({"CollisionEnter", c, c.collider}); }
    void OnCollisionStay(const Collision& c) override { entries.push_back({"CollisionStay", c, c.collider}); }
    void OnCollisionExit(const Collision& c) override { entries.push_back({"CollisionExit", c, c.collider}); }
    void OnTriggerEnter(Collider* o) override { entries.push_back({"TriggerEnter", {}, o}); }
    void OnTriggerStay(Collider* o) override { entries.push_back({"TriggerStay", {}, o}); }
    void OnTriggerExit(Collider* o) override { entries.push_back({"TriggerExit", {}, o}); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& e : entries) n += e.what == what ? 1 : 0;
        return n;
    }
    // Points into entries, so the result holds only until the next callback is recorded, which may
    // move the vector's storage. Null if no such event came.
    const Entry* First(const std::string& what) const {
        for (const auto& e : entries)
            if (e.what == what) return &e;
        return nullptr;
    }
};

struct PhysicsFixture : ::testing::Test {
    Engine engine{EngineOptions{0.02f}};
    void SetUp() override {
        RegisterPhysicsComponents();
        // Layer names are static and outlive the engine. Resetting them before and after keeps one
        // test's names from reaching the next.
        LayerMask::ResetLayerNames();
    }
    void TearDown() override { LayerMask::ResetLayerNames(); }

    // A collider with no Rigidbody is what makes it static. The size is the full edge length:
    // height 1 at y -0.5 puts the top at y 0.
    static GameObject* StaticBox(const std::string& name, const Vector3& pos, const Vector3& size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return go;
    }
    static Rigidbody* DynamicBox(const std::string& name, const Vector3& pos, const Vector3& size, float mass = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider>()->SetSize(size);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    static Rigidbody* Ball(const std::string& name, const Vector3& pos, float radius, float mass = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    PhysicsWorld& world() { return engine.Service<PhysicsWorld>(); }
};

}  // namespace physics_test
