/*
 * Brings up an engine, the game's managers and a root canvas for each test, and takes them down
 * afterwards. Much of the game state is static and outlives the engine object, so it is reset both
 * before and after a test. A test opens a panel under Layer(), drives it with Press and the video
 * events, lets time pass with Steps or Run, and reads the outcome through TextOf, Active or
 * WentHome.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventController.h"
#include "data/config/ConfigManager.h"
#include "data/config/PublishSettingData.h"
#include "data/state/AdFlowHooks.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ThemeManager.h"
#include "engine/core/Application.h"
#include "engine/graphics/Screen.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/FrameworkComponents.h"
#include "framework/LoadingScene.h"
#include "framework/OrukUtils.h"
#include "tests/game/GameFixtureBase.h"
#include "world/GameScene.h"

// The run-end panels on their shipped layouts and tables: a fresh store, a
// 720 × 1280 root canvas, and a rewarded video that waits for the test to
// give its outcome (or is not ready at all).
class HudFixture : public GameFixtureBase {
protected:
    // Saved preferences, language, publish settings and screen size are put in place before the
    // engine is made and GameManager::Init runs, so start-up meets them and not what an earlier
    // test left.
    void SetUp() override {
        OpenDataFolder("moto-hud-");
        engine::PlayerPrefs::DeleteAll();
        ResetProcessState();
        ConfigManager::SetTextSourceForTests(nullptr);
        // A derived fixture's override is reached here because SetUp runs after construction; from
        // a constructor the call would stop at this class.
        engine::Application::SetSystemLanguage(Language());
        PublishSettingData::SetForTests(PublishSettingSO{});
        engine::Screen::SetResolution(720, 1280, false);
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        engine::RegisterEngineAreas();
        RegisterFrameworkComponents();
        GameManager::Init();
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->ReplaceTransform<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        auto* scaler = canvas_->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Equal to the screen size set above, so the scale is 1 and one layout unit is one pixel.
        scaler->referenceResolution = engine::Vector2(720, 1280);
        VideoReady(true);
    }

    void TearDown() override {
        // The engine goes first, while the static state that its objects may still use is in
        // place.
        engine_.reset();
        ResetProcessState();
        PublishSettingData::ResetForTests();
        engine::Application::SetSystemLanguage("");
        CloseDataFolder();
    }

    virtual std::string Language() const { return "English"; }

    // A time scale left over from one test would change how far the next one's frames move, so it
    // is put back to 1 along with the managers.
    static void ResetProcessState() {
        GameManager::ResetForTests();
        ConfigManager::ResetForTests();
        EventController::ClearForTests();
        AdFlowHooks::ResetForTests();
        ThemeManager::ResetForTests();
        ChallengeManager::ResetForTests();
        LoadingScene::ResetForTests();
        GameScene::ResetStaticsForTests();
        engine::Time::SetTimeScale(1.0f);
    }

    // Rewarded videos start and wait for Watched/Closed, or none is ready.
    void VideoReady(bool ready) {
        // The hook captures this, so it must not be used once the fixture is gone; TearDown resets
        // the hooks. Calling VideoReady again leaves the request count as it was.
        AdFlowHooks::Install({[this, ready] {
                                  ++videoRequests_;
                                  return ready;
                              },
                              [](const std::string&) {}, {}});
    }
public:
    // Sent by the test and not by the hook, so a test can look at the panel while the video is
    // still undecided.
    static void VideoOutcome(bool watched) { EventController::rewardVideoWatchOverEvent().Invoke(watched); }
    static void VideoClosed() { EventController::adsVideoCloseEvent().Invoke(); }

protected:

    // The game went back to the home page (the game scene in normal mode).
    static bool WentHome() {
        // Both parts are needed, since the same scene also serves the other modes and its name
        // alone would not tell them apart.
        return LoadingScene::NextScene() == GameScene::kSceneName &&
               GameScene::sceneMode() == GameScene::SceneMode::normal;
    }

    engine::Transform* Layer() const { return canvas_->transform(); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    void Run(float seconds) { engine_->RunSeconds(seconds); }

    // A missing button fails the test but leaves only this helper, so the caller's next lines
    // still run. A disabled button swallows the press without a failure.
    static void Press(engine::GameObject* root, const char* name) {
        auto* b = OrukUtils::FindComponent<CustomButton>(root, name);
        ASSERT_NE(b, nullptr) << name;
        if (b->enabled()) b->onClick.Invoke();
    }
    static std::string TextOf(engine::GameObject* root, const char* name) {
        auto* t = OrukUtils::FindComponent<engine::Text>(root, name);
        // The marker keeps a missing text apart from one that is there but empty.
        return t ? t->text : std::string("<none>");
    }
    static bool Active(engine::GameObject* root, const char* name) {
        engine::GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name);
        // False both for a missing object and for one hidden by itself or by a parent.
        return go && go->activeInHierarchy();
    }

    engine::GameObject* canvas_ = nullptr;
    // Counts requests, including those answered with "not ready".
    int videoRequests_ = 0;
};
