#pragma once
#include "data/config/ConfigManager.h"
#include "data/config/MotorcycleTemplate.h"
#include "engine/core/Application.h"
#include "game/world/UnitFixture.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleHost.h"

// The unit scene with the game's own tables and a real player's motorcycle
// (the first motorcycle row, the scooter) on the road, driven the way the
// game scene drives it: throttle on, steering goal in its lane.
class RideFixture : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        mapRoot_ = engine::GameObject::Create("GameWorldMap");
        map_ = mapRoot_->AddComponent<GameWorldMap>();
        elements_->SetParent(mapRoot_->transform(), false);
    }
    void TearDown() override {
        UnitFixture::TearDown();
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
    }

    // At `speed` along the road, as after the start.
    MotorcycleHost* Host(float x, float z, float speed = 10.0f) {
        const auto& rows = MotorcycleTemplate::Lis();
        if (rows.empty()) {
            ADD_FAILURE() << "no motorcycle rows";
            return nullptr;
        }
        MotorcycleHost* host = MotorcycleHost::Create(rows.front(), 1, map_, "", false);
        if (!host) {
            ADD_FAILURE() << "no motorcycle from " << rows.front()->prefabPath;
            return nullptr;
        }
        host->transform()->SetPosition({x, 0.05f, z});
        host->targetX = x;
        host->Play();
        host->isDrive = true;
        host->isIdlingDrive = false;
        if (engine::Rigidbody* rb = host->mainRigidbody()) rb->SetVelocity({0, 0, speed});
        return host;
    }

    engine::GameObject* mapRoot_ = nullptr;
    GameWorldMap* map_ = nullptr;
};
