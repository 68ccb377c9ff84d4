/*
 * Builds a throwaway asset folder and a fresh engine for each test, so rider code runs against
 * small JSON prefabs written on the spot. SetUp puts that folder ahead of the saved asset roots,
 * writes the files through Write and Node and then starts the engine; TearDown drops the engine
 * first and puts the old roots back after it. In between, a test gets a rider from MakeRider,
 * something to aim at from MakeTarget and a weapon row from Spec and Weapon, then moves time on
 * with Frames. The folder, the saved roots and the engine are the state these steps share.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/config/HatTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"
#include "world/Driver.h"
#include "world/IAttackTarget.h"
#include "world/WorldComponents.h"

// Something a rider can aim at, standing where the test puts it.
class DummyTarget : public engine::MonoBehaviour, public IAttackTarget {
public:
    static void Declare(engine::ComponentDecl<DummyTarget>& d) { d.Name("DummyTarget").Base<engine::MonoBehaviour>(); }
    // Drives both alive() and CanBeAttacked(). No code in this class changes it, so a target dies
    // only when the test clears the flag.
    bool isAlive = true;
    // The qualified call is needed: a bare transform() would name this override again and recurse
    // without end. The same goes for gameObject() below.
    engine::Transform* transform() const override { return engine::MonoBehaviour::transform(); }
    engine::GameObject* gameObject() const override { return engine::MonoBehaviour::gameObject(); }
    // Hits leave no mark here; a test that counts damage needs a target of its own.
    void BeAttacked(Motorcycle*, const engine::Vector3&, int) override {}
    bool CanBeAttacked(const Motorcycle*) const override { return isAlive; }
    // The aim point is the object's origin with no offset, so it equals the position given to
    // MakeTarget until something moves the object.
    engine::Vector3 GetGunAttackPosition() const override { return transform()->position(); }
    engine::Transform* GetIKTarget() const override { return transform(); }
    bool alive() const override { return isAlive; }
};

// A fresh engine, the world's components, and a temporary asset root in
// front of the game's own holding a small rider: skins, spine with a ragdoll
// body, hat and weapon mounts, an animator with the rider's parameters and
// states (no clips), a crown, a hat, a sword with its trail and a gun with
// its muzzle.
class RiderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        std::random_device rd;
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("moto-rider-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        // Must be read before SetRoots below, since this copy is what TearDown restores.
        savedRoots_ = engine::AssetPaths::Roots();
        std::vector<std::filesystem::path> roots{dir_};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        engine::AssetPaths::SetRoots(roots);
        // Prefabs and catalogue entries loaded under the former roots would otherwise still answer
        // for paths that this folder now overrides.
        engine::PrefabLibrary::UnloadAll();
        engine::Addressables::ReloadCatalogue();
        WriteRiderAssets();
        engine_ = std::make_unique<engine::Engine>();
        // A fixed seed makes random draws repeat from run to run.
        engine::Random::InitState(7);
        // This setting lives outside the fixture, so TearDown has to clear it with nullopt or it
        // would reach the next test.
        Driver::SetFeaturesUnlockLevelForTests(3);
    }

    void TearDown() override {
        // The engine goes first, while the prefabs and roots that its objects came from are still
        // in place.
        engine_.reset();
        Driver::SetFeaturesUnlockLevelForTests(std::nullopt);
        engine::PrefabLibrary::UnloadAll();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Addressables::ReloadCatalogue();
        // With an error code, remove_all reports a failed delete here instead of throwing, so a
        // leftover folder can't fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Write(const std::string& relative, const engine::Json& json) {
        const std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight away.
        std::ofstream(file) << json.dump();
    }

    // Each node gets both arrays, empty ones included. The arguments are taken by value and moved,
    // so a nested tree can be written as one expression.
    static engine::Json Node(const std::string& name, engine::Json components = engine::Json::array(),
                             engine::Json children = engine::Json::array()) {
        return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
    }

    void WriteRiderAssets() {
        using engine::Json;
        Json params = Json::array();
        for (const char* f : {"SpeedValue", "TurnValue"}) params.push_back({{"name", f}, {"type", "float"}});
        for (const char* b : {"Running", "AniMirror", "Shooting"}) params.push_back({{"name", b}, {"type", "bool"}});
        Json states = Json::array();
        for (const char* s : {"drive", "hurt", "slash", "shoot"}) states.push_back({{"name", s}});
        Write("Test/rider.controller.json",
              {{"parameters", params},
               {"layers", Json::array({{{"name", "Base Layer"}, {"defaultState", "drive"}, {"states", states}}})}});
        Json skin = {{"type", "MeshRenderer"}};
        // The spine starts as a body at rest: kinematic and with its collider off.
        Json spineBody = Json::array({{{"type", "Rigidbody"}, {"isKinematic", true}},
                                      {{"type", "SphereCollider"}, {"enabled", false}}});
        Json mounts = Json::array();
        for (const char* m : {"Hat", "weaponL", "weaponR", "weaponGunL", "weaponGunR", "weaponRocket"})
            mounts.push_back(Node(m));
        Json skinA = Node("SkinMesh", Json::array({skin}));
        // Both skins are written inactive, so neither shows until some code turns the chosen one
        // on.
        skinA["active"] = false;
        Json skinB = Node("SkinMesh01", Json::array({skin}));
        skinB["active"] = false;
        Write("Entities/Player/player.prefab",
              Node("player", Json::array({{{"type", "Animator"}, {"controller", "Test/rider"}}}),
                   Json::array({skinA, skinB,
                                Node("Bip001 Pelvis", Json::array(),
                                     Json::array({Node("Bip001 Spine", spineBody, mounts)}))})));
        Write("Entities/Information/crown.prefab", Node("crown", Json::array({{{"type", "MeshRenderer"}}})));
        Write("Test/hat.prefab", Node("hat", Json::array({{{"type", "MeshRenderer"}}})));
        // _base and _tip hold node names, so they must match the two children created on the next
        // line.
        Json trail = Node("trail", Json::array({{{"type", "MeleeWeaponTrail"}, {"_base", "base"}, {"_tip", "tip"}}}),
                          Json::array({Node("base"), Node("tip")}));
        Write("Test/sword.prefab", Node("sword", Json::array({{{"type", "MeshRenderer"}}}), Json::array({trail})));
        Write("Test/gun.prefab", Node("gun", Json::array(), Json::array({Node("fire", Json::array(),
                                                                               Json::array({Node("saoshe")}))})));
    }

    // EXPECT_NE is used because the ASSERT macros need a function that returns void. On failure
    // the null pointer still reaches the caller.
    Driver* MakeRider(const std::string& skin = "SkinMesh") {
        Driver* d = Driver::Create(nullptr, skin, engine::Vector3::zero());
        EXPECT_NE(d, nullptr);
        return d;
    }

    // A weapon row for a test, set up by chained calls: Spec().type(WeaponType::gun).atk(5).
    struct WeaponSpec {
        WeaponType type_ = WeaponType::stick;
        bool multi_ = false;
        std::string prefab_ = "";
        WeaponFeatures features_ = WeaponFeatures::None;
        int atk_ = 20;
        int attackTimes_ = 1;
        float attackInterval_ = 0.5f;
        float attackTriggerDelay_ = 0.1f;
        bool singleHand_ = false;
        // Each setter returns the same object, which lets a chain run on the temporary from
        // Spec(). To keep a spec beyond that statement, store it by value, not as a reference.
        WeaponSpec& type(WeaponType v) {
            type_ = v;
            return *this;
        }
        WeaponSpec& multi(bool v) {
            multi_ = v;
            return *this;
        }
        WeaponSpec& prefab(const std::string& v) {
            prefab_ = v;
            return *this;
        }
        WeaponSpec& features(WeaponFeatures v) {
            features_ = v;
            return *this;
        }
        WeaponSpec& atk(int v) {
            atk_ = v;
            return *this;
        }
        WeaponSpec& attackTimes(int v) {
            attackTimes_ = v;
            return *this;
        }
        WeaponSpec& attackInterval(float v) {
            attackInterval_ = v;
            return *this;
        }
        WeaponSpec& attackTriggerDelay(float v) {
            attackTriggerDelay_ = v;
            return *this;
        }
        WeaponSpec& singleHand(bool v) {
            singleHand_ = v;
            return *this;
        }
    };
    static WeaponSpec Spec() { return {}; }

    // Weapon() overwrites attackTimes and attackInterval from its spec, while modelScale 1 and
    // attackDistance 2 have no spec field and so hold for each weapon built here.
    static std::shared_ptr<WeaponAttributeTemplate> Row(int atk) {
        auto row = std::make_shared<WeaponAttributeTemplate>();
        row->ATK = atk;
        row->modelScale = 1.0f;
        row->attackDistance = 2.0f;
        row->attackTimes = 1;
        row->attackInterval = 0.5f;
        return row;
    }

    // Builds a weapon with one motion and one attribute row. Pass rowOut to get that same shared
    // row, not a copy, so changes made through it later show up in the weapon's attributeList.
    static std::shared_ptr<WeaponTemplate> Weapon(const WeaponSpec& s, std::shared_ptr<WeaponAttributeTemplate>* rowOut = nullptr) {
        auto w = std::make_shared<WeaponTemplate>();
        w->key = "w";
        w->type = s.type_;
        w->attackMultipleTargets = s.multi_;
        w->prefabPath = s.prefab_;
        w->features = s.features_;
        w->singleHand = s.singleHand_;
        auto motion = std::make_shared<WeaponMotionTemplate>();
        // The key must be a state of the rider's controller written above: a gun gets "shoot", and
        // other types, such as the default stick, get "slash".
        motion->key = s.type_ == WeaponType::gun ? "shoot" : "slash";
        motion->attackTriggerDelay = s.attackTriggerDelay_;
        w->motionList = {motion};
        auto row = Row(s.atk_);
        row->attackTimes = s.attackTimes_;
        row->attackInterval = s.attackInterval_;
        w->attributeList = {row};
        if (rowOut) *rowOut = row;
        return w;
    }

    DummyTarget* MakeTarget(const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("target");
        go->transform()->SetPosition(at);
        return go->AddComponent<DummyTarget>();
    }

    // Zero or a negative count runs no frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step();
    }

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> savedRoots_;
    std::unique_ptr<engine::Engine> engine_;
};
