#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/ChallengeBossPanel.h"
#include "app/GameApplication.h"
#include "app/GameScenes.h"
#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "data/config/ConfigManager.h"
#include "data/config/PublishSettingData.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "data/state/TaskManager.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/LoadingScene.h"
#include "framework/SampleSound2D.h"
#include "tests/game/GameFixtureBase.h"
#include "world/GameScene.h"

// The game scene on its real layout with the shipped tables, a fresh store
// and fresh process state per test; a 720 × 1280 screen.
class GameSceneFixture : public GameFixtureBase {
protected:
    void SetUp() override {
        OpenDataFolder("moto-scene-");
        ResetProcessState();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        PublishSettingData::SetForTests(PublishSettingSO{});
        engine::Screen::SetResolution(720, 1280, false);
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        engine::RegisterEngineAreas();
        RegisterGameScenes();
        GameManager::Init();
        auto* keeper = engine::GameObject::Create("GameApplication");
        engine::Object::DontDestroyOnLoad(keeper);
        keeper->AddComponent<TaskManager>();
    }

    void TearDown() override {
        engine_.reset();
        ResetProcessState();
        PublishSettingData::ResetForTests();
        engine::Application::SetSystemLanguage("");
        CloseDataFolder();
    }

    static void ResetProcessState() {
        GameManager::ResetForTests();
        ConfigManager::ResetForTests();
        EventController::ClearForTests();
        PlatformBridge::ResetForTests();
        ThemeManager::ResetForTests();
        ShopManager::ResetForTests();
        ChallengeManager::ResetForTests();
        ChallengeBossProgress::ResetForTests();
        LoadingScene::ResetForTests();
        GameScene::ResetStaticsForTests();
        engine::Time::SetTimeScale(1.0f);
        // An application made on demand (by a bridge call) must not enter the game on its own.
        GameApplication::StartupScene() = "";
    }

    // Loads the game scene in `mode` (as a load without Enter does) and runs
    // its first frame.
    GameScene* Load(GameScene::SceneMode mode = GameScene::SceneMode::normal) {
        GameScene::SetSceneMode(mode);
        engine::SceneManager::LoadScene(GameScene::kSceneName);
        for (int i = 0; i < 5 && !GameScene::Current(); ++i) engine_->Step();
        engine_->Step();
        return GameScene::Current();
    }

    // The play count (finished normal runs) as the store holds it.
    static void SetPlayTimes(int playTimes) { ThemeManager::Instance().playTimes = playTimes; }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    // Steps until `done` or `frames` frames passed; whether it became true.
    template <class F>
    bool StepUntil(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) engine_->Step();
        return done();
    }
};
