/*
 * Drives the splash headless from application start through the logo, the start page, the privacy
 * question and the login to the game scene. The fixture installs scripted platform clients and
 * keeps hold of them, so a test can see whether the login was started. A test first sets the
 * publish channel or stored preferences it needs, then calls StartApplication(), then steps the
 * engine by hand, because the splash advances in game time. Tests that start the application more
 * than once call NewEngine() in between for a fresh splash. The last test uses the standalone
 * clients and a loopback server instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "AdPlatformServer.h"
#include "AppFixture.h"
#include "dialogs/MessageBox.h"
#include "engine/graphics/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LoadingScene.h"
#include "framework/OrukUtils.h"
#include "services/SDKController.h"
#include "support/ScriptedPlatformClients.h"

// The splash on its real layout, with scripted platform clients and the
// ad platform pointed at nothing (tests that need it start the stand-in).
class SplashNodeTest : public AppFixture {
protected:
    // The screen size fixes where injected touches land: the login chain test taps the start
    // button at x = 360, half of the 720 width.
    void SetUp() override {
        AppFixture::SetUp();
        SDKController::ResetForTests();
        tap_ = std::make_shared<moto_test::ScriptedTapTap>();
        compliance_ = std::make_shared<moto_test::ScriptedCompliance>();
        ads_ = std::make_shared<moto_test::ScriptedAds>();
        engine::TapTapClient::Install(tap_);
        engine::TapCompliance::Install(compliance_);
        engine::AdMediationClient::Install(ads_);
        SDKController::settings().url = "http://127.0.0.1:9";
        engine::Screen::SetResolution(720, 1280, false);
    }

    void TearDown() override {
        AppFixture::TearDown();
        SDKController::ResetForTests();
        engine::TapTapClient::ResetForTests();
        engine::TapCompliance::ResetForTests();
        engine::AdMediationClient::ResetForTests();
        engine::Application::ResetForTests();
    }

    // The old engine is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment, since make_unique runs first. Nothing here clears the stored preferences
    // or the installed clients, so a test that needs those fresh has to reset them itself.
    void NewEngine() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        RegisterGameScenes();
    }

    void UsePublishChannel(ChannelType type) {
        PublishSettingSO so;
        so.channelType = type;
        PublishSettingData::SetForTests(so);
    }

    // Valid only while the splash scene is loaded: the result of Find() is used without a check,
    // and the object is gone once the game scene has replaced it.
    SplashNode* Splash() { return engine::GameObject::Find("SplashNode")->GetComponent<SplashNode>(); }
    engine::GameObject* Child(const char* name) {
        return OrukUtils::FindGameObjectByNameInAllChildren(engine::GameObject::Find("SplashNode"), name);
    }
    // A child that does not exist counts as inactive, the same as one that is switched off.
    bool Active(const char* name) {
        engine::GameObject* go = Child(name);
        return go && go->activeSelf();
    }
    // Steps until the start page is shown; the game time it took, or -1.
    float StartPageTime() {
        // The clock starts at this call, so call it right after StartApplication() to measure the
        // whole wait. With steps of 1/60 s the 600 steps allow 10 s of game time, about twice the
        // longest expected wait of 4.9 s.
        const float start = engine::Time::time();
        for (int i = 0; i < 600 && !Splash()->startPageShown(); ++i) engine_->Step();
        return Splash()->startPageShown() ? engine::Time::time() - start : -1.0f;
    }
    // Gives a box up to ten steps to appear. Tests that expect no box rely on the same wait:
    // nullptr means none came up in that time.
    MessageBox* OpenBox() {
        for (int i = 0; i < 10; ++i) {
            if (auto* box = engine::FindObjectOfType<MessageBox>()) return box;
            engine_->Step();
        }
        return nullptr;
    }

    // Shared with the installed clients, so what the application does to them can be read here, as
    // with the list of inits.
    std::shared_ptr<moto_test::ScriptedTapTap> tap_;
    std::shared_ptr<moto_test::ScriptedCompliance> compliance_;
    std::shared_ptr<moto_test::ScriptedAds> ads_;
};

struct TimingCase {
    const char* name;
    ChannelType channel;
    // Game seconds from application start until the start page shows.
    float startPage;
};

TEST_F(SplashNodeTest, StartPageAppearsAfterTheLogoAndAdviceOfTheChannel) {
    const TimingCase cases[] = {
        {"DomesticWithLogo", ChannelType::None, 4.9f},
        {"OverseaWithLogo", ChannelType::GooglePlay, 2.6f},
        {"OverseaWithoutLogo", ChannelType::WeiyouH5, 0.0f},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        UsePublishChannel(c.channel);
        StartApplication();
        // The tolerance of 0.05 s is three steps of 1/60 s. A page that never shows returns -1 and
        // fails every row, even the one that expects 0.
        EXPECT_NEAR(StartPageTime(), c.startPage, 0.05f);
        auto* page = Child("BeginPage")->GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(page->alpha, 1.0f);
        EXPECT_TRUE(page->interactable);
        EXPECT_FALSE(Active("healthTips"));
        const bool oversea = PublishSettingData::NowChannelIsOversea();
        EXPECT_EQ(Active("AgeTips"), !oversea);
        EXPECT_EQ(Active("健康游戏忠告"), !oversea);
        // No login result has been sent yet, so the page is visible and interactable while the
        // start button itself stays disabled.
        EXPECT_FALSE(Splash()->startEnabled());
    }
}

TEST_F(SplashNodeTest, LogosFollowTheBridgeChannelAndAppTag) {
    struct Case {
        const char* name;
        const char* channel;
        const char* appTag;
        bool lumetta, kandor, taptap;
    };
    const Case cases[] = {
        {"Default", "", "", false, false, false},
        {"TaptapTag", "", "taptap", false, false, true},
        {"MiddleEast", "android_middleeast", "", false, true, false},
        {"Jrtt", "android_jrtt", "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        engine::PlayerPrefs::SetString("channel", c.channel);
        engine::PlayerPrefs::SetString("app_tag", c.appTag);
        // An empty channel is removed again rather than left stored, so such a row runs with the
        // key absent. The app tag stays stored even when it is empty.
        if (!*c.channel) engine::PlayerPrefs::DeleteKey("channel");
        StartApplication();
        EXPECT_EQ(Active("lumettaLogo"), c.lumetta);
        EXPECT_EQ(Active("kandorLogo"), c.kandor);
        EXPECT_EQ(Active("taptapLogo"), c.taptap);
        // With none of the three special logos showing, the remaining one must sit exactly at its
        // anchor.
        if (!c.lumetta && !c.kandor && !c.taptap) {
            const auto* logo = Child("nimbraLogo")->GetComponent<engine::RectTransform>();
            EXPECT_EQ(logo->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
        }
    }
}

TEST_F(SplashNodeTest, NoSplashChannelsEnterTheGameAtOnceWithoutPrivacyOrLogin) {
    // Either key is enough by itself to skip the splash, so each pass sets just one of them.
    for (auto [key, value] : {std::pair{"channel", "android_csj"}, std::pair{"app_tag", "1001-belmar"}}) {
        SCOPED_TRACE(value);
        NewEngine();
        // Without this the channel stored by the first pass would still be there in the second,
        // and the app tag would not be tested alone.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString(key, value);
        StartApplication();
        EXPECT_FALSE(Splash()->shown());
        for (int i = 0; i < 120 && !engine::GameObject::Find("GameScene"); ++i) engine_->Step();
        EXPECT_NE(engine::GameObject::Find("GameScene"), nullptr);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(SplashNode::kPrivacyKey));
        // The scripted client is the same in both passes, so an empty list here also covers the
        // passes before.
        EXPECT_TRUE(tap_->inits.empty());
        // The loading state is static and outlives the engine, so it is cleared before the next
        // pass loads the game scene again.
        LoadingScene::ResetForTests();
    }
}

TEST_F(SplashNodeTest, OwnerNoticeOnlyOnTheKuaishouMiniChannel) {
    UsePublishChannel(ChannelType::KuaishouMini);
    StartApplication();
    EXPECT_TRUE(Active("ownerTip"));
    // The splash is built anew for the second channel, as the first one was already laid out for
    // the other.
    NewEngine();
    UsePublishChannel(ChannelType::None);
    StartApplication();
    EXPECT_FALSE(Active("ownerTip"));
}

TEST_F(SplashNodeTest, PrivacyNoticeIsAskedOnceAndAcceptingStartsTheLogin) {
    StartApplication();
    StartPageTime();
    MessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->cancelButton()->gameObject()->activeSelf());
    EXPECT_EQ(box->descriptionText()->text, GameManager::GetText("@3017"));  // the H5 channel is one of ours
    // The login must wait for the answer: no client has been started while the box is open.
    EXPECT_TRUE(tap_->inits.empty());
    box->confirmButton()->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashNode::kPrivacyKey), 1);
    EXPECT_EQ(tap_->inits.size(), 1u);
    // The box is looked for again only after a step has run.
    engine_->Step();
    EXPECT_EQ(engine::FindObjectOfType<MessageBox>(), nullptr);

    CrashAndRestart();  // the acceptance was saved
    NewEngine();
    // The login state is cleared so that the second start logs in afresh. The address is set again
    // after the reset, to keep requests on loopback.
    SDKController::ResetForTests();
    SDKController::settings().url = "http://127.0.0.1:9";
    StartApplication();
    StartPageTime();
    EXPECT_EQ(OpenBox(), nullptr);
    // The count runs on over both starts: one login from accepting, one from the restart that
    // asked nothing.
    EXPECT_EQ(tap_->inits.size(), 2u);
}

TEST_F(SplashNodeTest, DecliningThePrivacyNoticeQuitsAndAsksAgainNextTime) {
    StartApplication();
    StartPageTime();
    MessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->cancelButton()->onClick.Invoke();
    // Declining leaves no trace in the preferences, so the next start finds the key missing and
    // asks again.
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SplashNode::kPrivacyKey));
    EXPECT_TRUE(tap_->inits.empty());
}

TEST_F(SplashNodeTest, TaptapPublishChannelSkipsThePrivacyNotice) {
    UsePublishChannel(ChannelType::Taptap);
    StartApplication();
    StartPageTime();
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(tap_->inits.size(), 1u);
    // The acceptance is recorded although no question was put.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashNode::kPrivacyKey), 1);
}

TEST_F(SplashNodeTest, StartButtonFollowsEveryLoginResult) {
    UsePublishChannel(ChannelType::Taptap);
    StartApplication();
    StartPageTime();
    EventController::sdkLoginResultEvent().Invoke(true);
    EXPECT_TRUE(Splash()->startEnabled());
    // A failure after a success disables the button again; the first good result does not latch.
    EventController::sdkLoginResultEvent().Invoke(false);
    EXPECT_FALSE(Splash()->startEnabled());
}

// The whole chain over loopback: the stand-in server, the standalone
// TapTap client and compliance check, from the splash to the game scene
// entered by a touch on the start button.
TEST_F(SplashNodeTest, LoginChainEnablesTheButtonAndATouchEntersTheGameScene) {
    engine::TapTapClient::ResetForTests();
    engine::TapCompliance::ResetForTests();
    // The last value, 9001, is the user id the login must end with, checked below.
    adplatform::ServerOptions options{"417", "0123456789abcdef0123456789abcdef", 300, "", "", 9001};
    adplatform::AdPlatformServer server(options);
    ASSERT_TRUE(server.Start());
    OnlineServiceSettings& s = SDKController::settings();
    // The address, package id and sign come from the running server and its own options, so both
    // sides agree. They are set before the application starts.
    s.url = server.baseUrl();
    s.packageId = options.packageId;
    s.sign = options.signKey;
    UsePublishChannel(ChannelType::Taptap);
    StartApplication();
    ASSERT_GE(StartPageTime(), 0.0f);
    // The deadline is in real time because the replies travel over real sockets. Counting steps
    // would not do, as hundreds of them can pass before an answer arrives; the short sleep leaves
    // time for it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Splash()->startEnabled() && std::chrono::steady_clock::now() < deadline) {
        engine_->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Splash()->startEnabled());
    EXPECT_EQ(SDKController::user_id(), "9001");

    engine_->RunFrames(10);  // the button's enabled fade
    const engine::Vector2 centre(360.0f, 250.0f);
    engine::InputInjector::TouchDown(0, centre);
    // A step between press and release puts them in different frames. The release is handled by
    // the first step of the loop below.
    engine_->Step();
    engine::InputInjector::TouchUp(0, centre);
    for (int i = 0; i < 120 && !engine::GameObject::Find("GameScene"); ++i) engine_->Step();
    EXPECT_NE(engine::GameObject::Find("GameScene"), nullptr);
    EXPECT_NE(engine::GameObject::Find("MainPage"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SplashNode"), nullptr);
    server.Stop();
}
