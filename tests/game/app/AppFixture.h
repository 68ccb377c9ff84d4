/*
 * Gives application tests their own engine and data folder and puts process-wide statics back to
 * known values on both sides of each test. SetUp clears the statics before it installs tables and
 * builds the engine; TearDown releases the engine first, while its tables and folder still exist.
 * A test then adjusts what it needs and calls StartApplication(), which puts the splash in place
 * before the application component.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppComponents.h"
#include "app/GameScenes.h"
#include "base/EventController.h"
#include "app/GameApplication.h"
#include "base/PlatformBridge.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/Application.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SocialSignIn.h"
#include "app/SplashNode.h"
#include "tests/game/GameFixtureBase.h"
#include "tests/game/data/config/SyntheticTables.h"
#include "services/MoreGameManager.h"

// A fresh engine, data folder, store and process state per test, with
// in-memory configuration tables (a main row, the reminder rows and their
// texts) and a development-channel build.
class AppFixture : public GameFixtureBase {
protected:
    void SetUp() override {
        OpenDataFolder("moto-app-");
        // Also run here, not only in TearDown, because an earlier test with another fixture may
        // have left statics changed.
        ResetProcessState();
        tables_ = std::make_unique<SyntheticTables>();
        tables_->Set("MainTemplate", SyntheticTables::Text({{"1001", "", "", "", "", "", "", "", "", ""}}));
        // Each reminder id leads to a text key and from there to a text: "notify:thirdday" gives
        // "@90002", which gives "Day three|||Day five", two variants separated by "|||".
        tables_->Set("MessageTemplate", SyntheticTables::Text({{"notify:nextday", "@90001"},
                                                               {"notify:thirdday", "@90002"},
                                                               {"notify:fourthday", "@90003"}}));
        tables_->Set("StringTemplate", SyntheticTables::Text({{"@90001", "Come back tomorrow"},
                                                              {"@90002", "Day three|||Day five"},
                                                              {"@90003", "Day four"}}));
        PublishSettingData::SetForTests(PublishSettingSO{});
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        engine::RegisterEngineAreas();
        RegisterGameScenes();
    }

    void TearDown() override {
        // Reset by hand because the member would otherwise outlive TearDown, and scene objects
        // would be destroyed after their tables and data folder were gone.
        engine_.reset();
        tables_.reset();
        ResetProcessState();
        PublishSettingData::ResetForTests();
        CloseDataFolder();
    }

    // Touches only static state, so it works both before the engine exists and after it is gone.
    static void ResetProcessState() {
        GameManager::ResetForTests();
        EventController::ClearForTests();
        PlatformBridge::ResetForTests();
        MoreGameManager::ResetForTests();
        engine::Analytics::ResetForTests();
        engine::CrashReport::ResetForTests();
        engine::LocalNotifications::ResetForTests();
        engine::SocialSignIn::ResetForTests();
        engine::AudioListener::SetVolume(1.0f);
        // The accessor returns a reference, so this sets the shared value. A test that wants
        // another scene must assign it after SetUp and before StartApplication().
        GameApplication::StartupScene() = "GameScene";
        GameApplication::Language().reset();
    }

    // The first scene as the game builds it: the splash, then the application.
    GameApplication* StartApplication() {
        InstantiateSplash();
        return engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
    }
};
