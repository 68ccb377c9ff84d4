#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AppFixture.h"
#include "data/config/ConfigManager.h"
#include "data/config/LevelTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/ShopManager.h"
#include "data/state/ThemeManager.h"
#include "devtools/AutoPlayerRider.h"
#include "devtools/AutoPlayerScreen.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/LoadingScene.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "services/SDKController.h"
#include "support/ScriptedPlatformClients.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleHost.h"

// The shipped game headless on a 720 x 1280 screen, driven by injected
// touches: the splash to the home page, riding with the finger down (held
// toward the middle, or steered as the automatic player steers), the result
// and the way home.
class RunFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        tables_.reset();  // the shipped tables
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        SDKController::ResetForTests();
        engine::TapTapClient::Install(std::make_shared<moto_test::ScriptedTapTap>());
        engine::TapCompliance::Install(std::make_shared<moto_test::ScriptedCompliance>());
        engine::AdMediationClient::Install(std::make_shared<moto_test::ScriptedAds>());
        SDKController::settings().url = "http://127.0.0.1:9";
        PublishSettingSO so;
        so.channelType = ChannelType::Taptap;  // no privacy notice on this channel
        PublishSettingData::SetForTests(so);
        engine::Screen::SetResolution(720, 1280, false);
        ResetGameState();
    }
    static void ResetGameState() {
        GameScene::ResetStaticsForTests();
        LoadingScene::ResetForTests();
        ThemeManager::ResetForTests();
        ShopManager::ResetForTests();
        ChallengeManager::ResetForTests();
    }
    void TearDown() override {
        AppFixture::TearDown();
        SDKController::ResetForTests();
        engine::TapTapClient::ResetForTests();
        engine::TapCompliance::ResetForTests();
        engine::AdMediationClient::ResetForTests();
        ConfigManager::ResetForTests();
        ResetGameState();
    }

    template <class F>
    bool StepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) engine_->Step();
        return done();
    }
    void Tap(engine::Vector2 at) {
        engine::InputInjector::TouchDown(0, at);
        engine_->Step();
        engine::InputInjector::TouchUp(0, at);
        engine_->Step();
    }
    static GameScene* Scene() { return GameScene::Current(); }
    static bool HomePage() {
        GameScene* s = Scene();
        return s && s->host && !s->isGamePlaying && !LoadingScene::Loading();
    }

    // Splash, login, start button, home page.
    void StartToHomePage() {
        StartApplication();
        auto* splash = engine::GameObject::Find("SplashNode")->GetComponent<SplashNode>();
        ASSERT_TRUE(StepUntil([&] { return splash->startPageShown(); }, 900));
        EventController::sdkLoginResultEvent().Invoke(true);
        engine_->RunFrames(10);  // the button's enabled fade
        Tap(engine::Vector2(360, 250));
        ASSERT_TRUE(StepUntil(HomePage, 600));
    }

    // Holds the finger down and steers toward the middle of the road until
    // `stop` says so; a death lifts the finger.
    template <class F>
    void RideUntil(F stop, int frames) {
        const engine::Vector2 start = FreeSpotAfterClosingOffers();
        engine::Vector2 finger = start;
        engine::InputInjector::TouchDown(0, finger);
        engine_->Step();
        for (int i = 0; i < frames && !stop(); ++i) {
            GameScene* s = Scene();
            MotorcycleHost* motor = s ? s->host.get() : nullptr;
            if (motor && i % 10 == 0) {
                const float off = motor->transform()->position().x;
                finger.x = std::clamp(finger.x - off * 4, 40.0f, 680.0f);
                engine::InputInjector::TouchMove(0, finger);
            }
            engine_->Step();
        }
        engine::InputInjector::TouchUp(0, finger);
        engine_->Step();
    }

    // An offer the home page put up is closed first, as a person would; then
    // a touch where nothing of the interface but the whole-screen surface takes it.
    engine::Vector2 FreeSpotAfterClosingOffers() {
        for (int tries = 0; tries < 4; ++tries) {
            const auto close = AutoPlayerScreen::Find("close");
            if (!close) break;
            Tap(close->centre);
            engine_->RunFrames(30);
        }
        for (const engine::Vector2 at : {engine::Vector2(360, 400), engine::Vector2(360, 560), engine::Vector2(220, 460),
                                         engine::Vector2(500, 460), engine::Vector2(360, 760)})
            if (AutoPlayerScreen::Free(at, "WholeScreenEvent")) return at;
        return engine::Vector2(360, 400);
    }

    // Rides as the automatic player does: the finger held down on the road
    // and dragged toward the lane its eyes choose, until `stop` says so; a
    // death lifts the finger.
    template <class F, class G = void (*)(AutoPlayerRider&)>
    void RideAsTheAutoPlayer(F stop, int frames, G eachFrame = [](AutoPlayerRider&) {}, long regripEvery = 150) {
        const engine::Vector2 finger = FreeSpotAfterClosingOffers();
        AutoPlayerRider::Buttons buttons;
        buttons.press = [](const char* name) {
            const auto button = AutoPlayerScreen::Find(name);
            if (!button) return false;
            engine::InputInjector::TouchDown(0, button->centre);
            engine::InputInjector::TouchUp(0, button->centre);
            return true;
        };
        buttons.closePopup = [press = buttons.press] { return press("close"); };
        AutoPlayerRider rider({}, buttons);
        rider.SetRegripEvery(regripEvery);
        GameScene* first = Scene();
        rider.Begin(finger, first && first->host ? first->host->transform()->position().x : 0.0f);
        engine_->Step();
        for (int i = 0; i < frames && !stop(); ++i) {
            if (GameScene* s = Scene(); s && s->host && !s->isCompleted) rider.Frame(*s);
            eachFrame(rider);
            engine_->Step();
        }
        rider.Lift();
        engine_->Step();
    }

    // Collects the result and waits for the home page that follows.
    void CollectAndGoHome() {
        // A box of the tasks the run completed may come first: closed, as a person would.
        ASSERT_TRUE(StepUntil(
            [this] {
                if (engine::FindObjectOfType<GameWorldResultPanel>()) return true;
                if (const auto close = AutoPlayerScreen::Find("close")) Tap(close->centre);
                return false;
            },
            1200));
        // "no thanks" (the plain reward) scales in after a delay that grows with the play count.
        ASSERT_TRUE(StepUntil([] { return AutoPlayerScreen::Find("nothanks").has_value(); }, 60 * 6));
        Tap(AutoPlayerScreen::Find("nothanks")->centre);
        ASSERT_TRUE(StepUntil([] { return HomePage() && !engine::FindObjectOfType<GameWorldResultPanel>(); }, 60 * 20));
    }
};

