#pragma once
// A boss built in code on the motorcycle rig's road: a plain Boss (or a kind
// given by the test) on an object with the children the boss looks for, its
// boss and phase rows made in the test, and a temporary asset root holding
// the rocket and heal pickups it drops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConfigManager.h"
#include "data/config/WeaponTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/store/PlayerPrefs.h"
#include "game/world/MotorcycleRig.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/HealProp.h"
#include "world/MotorcycleHost.h"

class BossBaseFixture : public moto_rig::MotorcycleRig {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("moto-boss-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        savedRoots_ = engine::AssetPaths::Roots();
        std::vector<std::filesystem::path> roots{dir_};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        engine::AssetPaths::SetRoots(roots);
        engine::PrefabLibrary::UnloadAll();
        // The pickups: a trigger box on the rocket layer, a bare heal pack.
        WritePrefab("Entities/Boss/rocket", "rocketPickup",
                    engine::Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}}}));
        WritePrefab("Entities/Boss/XueBao", "healPickup", engine::Json::array());
        engine::Addressables::ReloadCatalogue();
        engine::PlayerPrefs::DeleteKey("isBossFirstNeatHost");
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        MotorcycleRig::SetUp();
        Road();
    }
    void TearDown() override {
        MotorcycleRig::TearDown();
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        Driver::SetFeaturesUnlockLevelForTests(std::nullopt);
        engine::PrefabLibrary::UnloadAll();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Addressables::ReloadCatalogue();
        engine::PlayerPrefs::DeleteKey("isBossFirstNeatHost");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void WritePrefab(const std::string& path, const std::string& name, const engine::Json& components) {
        const std::filesystem::path file = dir_ / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << engine::Json{{"name", name}, {"components", components}}.dump();
    }

    static std::shared_ptr<BossAttributeTemplate> Phase(const std::string& key) {
        auto row = std::make_shared<BossAttributeTemplate>();
        row->key = key;
        row->ATK = 10;
        row->attackCD = 3;
        row->attackMinComb = 2;
        row->attackMaxComb = 3;
        row->attackCombInterval = 0.5f;
        row->generateRocketInterval = 6;
        row->keepDistance = 20;
        row->xueBaoHealPercentage = 0.3f;
        row->generateXueBaoPercentage = 0.5f;
        row->generateXueBaoInterval = 60;
        row->nearInterval = 2;
        row->nearDuration = 3;
        return row;
    }

    static std::shared_ptr<BossTemplate> Row(int maxHP, std::vector<std::shared_ptr<BossAttributeTemplate>> phases) {
        auto row = std::make_shared<BossTemplate>();
        row->key = "btest";
        row->type = BossType::car;
        row->driveHeight = 0;
        row->halfRoadWidth = 3;
        row->maxHP = maxHP;
        row->rocketDamagePercentage = 0.125f;
        for (auto& p : phases) row->attributeList.push_back(p);
        row->attribute = row->attributeList.empty() ? nullptr : row->attributeList.front();
        return row;
    }

    // A boss object with "attackTarget" 1.5 up, "flyTextTarget", "trail" and
    // one mesh part, carrying T, made from `row` and initialised.
    template <class T = Boss>
    T* MakeBoss(const std::shared_ptr<const BossTemplate>& row) {
        engine::GameObject* go = engine::GameObject::Create("boss");
        for (const char* name : {"attackTarget", "flyTextTarget", "trail"}) {
            engine::GameObject* child = engine::GameObject::Create(name, go->transform());
            if (std::string(name) == "attackTarget") child->transform()->SetLocalPosition({0, 1.5f, 0});
        }
        engine::GameObject* part = engine::GameObject::Create("hull", go->transform());
        part->AddComponent<engine::MeshRenderer>();
        T* boss = go->AddComponent<T>();
        boss->templateRow = row;
        boss->Init();
        return boss;
    }

    // A player's motorcycle with `weapon` (or none).
    MotorcycleHost* Player(const moto_rig::Vector3& at, std::shared_ptr<MotorcycleTemplate> tpl = nullptr) {
        MotorcycleHost* host = Bike<MotorcycleHost>(VehicleType::motor, 0.26f, at, 0, tpl);
        host->Play();
        return host;
    }

    // The first weapon of the table of `type` with `feature` (any feature
    // when `feature` is none).
    static std::shared_ptr<const WeaponTemplate> Weapon(WeaponType type, std::optional<WeaponFeatures> feature = {}) {
        for (const auto& w : WeaponTemplate::Dic())
            if (w->type == type && !w->prefabPath.empty() && (!feature || w->features == *feature)) return w;
        return nullptr;
    }

    // The objects that carry T and are not being destroyed.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* c : engine::FindObjectsOfType<T>())
            if (!c->gameObject()->IsDestroying()) out.push_back(c);
        return out;
    }

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> savedRoots_;
};
