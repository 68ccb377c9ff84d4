/*
 * Runs the application's start-up and checks the order of its steps, what each leaves behind and
 * the hooks it installs. The step order is read back from the log, so the capture has to exist
 * before StartApplication() is called. Other tests prepare the language, the tables or the startup
 * scene first, start the application, and then send it what the platform would send: native
 * messages, login results and changes of focus. Reminders and unsaved preferences are followed
 * through those focus changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/app/AppFixture.h"
#include "data/config/ConfigManager.h"
#include "data/config/MainTemplate.h"
#include "data/state/TaskManager.h"
#include "dialogs/RealNameBox.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/graphics/Shader.h"
#include "framework/Sound2D.h"
#include "framework/SampleSound2D.h"
#include "services/OnlineTime.h"

namespace {

// Positions of the start-up step lines in the log, in log order.
std::vector<int> StepOrder(const engine::LogCapture& log) {
    std::vector<int> steps;
    const std::string all = log.All();
    size_t at = 0;
    while ((at = all.find("Start-up ", at)) != std::string::npos) {
        // "Start-up " is nine characters long, so this lands on the number and also keeps the next
        // search from finding the same line. std::stoi stops at the first character that is not a
        // digit: "Start-up 12 ..." gives 12. It throws if no number follows.
        at += 9;
        steps.push_back(std::stoi(all.substr(at)));
    }
    return steps;
}

}  // namespace

class StartupSequenceTest : public AppFixture {};

TEST_F(StartupSequenceTest, RunsTheFifteenStepsInOrderAndLeavesTheirEffects) {
    engine::LogCapture log;
    // The frame rate and the shader keyword are set to the opposite of what start-up leaves, so
    // the checks below see a real change: 30 becomes 60, and the keyword goes from on to off.
    engine::Application::SetTargetFrameRate(30);
    engine::Shader::EnableKeyword("_CURVED_SHADOW");
    GameApplication* app = StartApplication();

    // The parentheses around the vector are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas in the braces.
    EXPECT_EQ(StepOrder(log), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(GameApplication::Existing(), app);
    // 2: the bridge names its object and adds its helpers.
    EXPECT_EQ(app->gameObject()->name, "__tovuapplication__");
    EXPECT_NE(app->GetComponent<MoreGameManager>(), nullptr);
    EXPECT_NE(app->GetComponent<Sound2D>(), nullptr);
    EXPECT_NE(app->GetComponent<OnlineTime>(), nullptr);
    EXPECT_TRUE(MoreGameManager::isSetup());
    EXPECT_EQ(MoreGameManager::channel(), "saffrell_h5");
    // 4, 5, 6, 7
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(static_cast<bool>(SampleSound2D::OnKey2Audio()));
    EXPECT_TRUE(GameManager::initialized());
    ASSERT_NE(GameManager::config(), nullptr);
    EXPECT_EQ(GameManager::config()->key, "1001");
    EXPECT_EQ(TaskManager::Instance(), app->GetComponent<TaskManager>());
    // 8: crash reporter, then analytics with the publish channel's name.
    EXPECT_TRUE(engine::CrashReport::initialized());
    EXPECT_TRUE(engine::CrashReport::exceptionHandlerEnabled());
    EXPECT_TRUE(engine::Analytics::started());
    EXPECT_EQ(engine::Analytics::channel(), "None");
    // 9, 11
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_FALSE(engine::Shader::IsKeywordEnabled("_CURVED_SHADOW"));
    // 10, 12
    EXPECT_TRUE(engine::LocalNotifications::registered());
    EXPECT_EQ(engine::SocialSignIn::attempts(), 1);
    // 15: the splash of the first scene waits for the login.
    SplashNode* splash = engine::GameObject::Find("SplashNode")->GetComponent<SplashNode>();
    EXPECT_TRUE(splash->shown());
    EXPECT_FALSE(splash->startEnabled());
    // The login result is sent by hand, and the button must follow within the same call, without a
    // step.
    EventController::sdkLoginResultEvent().Invoke(true);
    EXPECT_TRUE(splash->startEnabled());
}

TEST_F(StartupSequenceTest, EmptyStartupSceneStartsEverythingButTheSplash) {
    GameApplication::StartupScene() = "";
    StartApplication();
    EXPECT_TRUE(GameManager::initialized());
    EXPECT_NE(TaskManager::Instance(), nullptr);
    EXPECT_TRUE(engine::Analytics::started());
    // The splash object is still created; it just does not show itself.
    EXPECT_FALSE(engine::GameObject::Find("SplashNode")->GetComponent<SplashNode>()->shown());
}

TEST_F(StartupSequenceTest, InstanceCreatesTheApplicationWhenNoneExists) {
    GameApplication::StartupScene() = "";
    // No StartApplication() here: asking for the instance has to build the application, and the
    // second call must return the same one.
    GameApplication* app = GameApplication::Instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(GameApplication::Instance(), app);
    EXPECT_EQ(app->gameObject()->name, "__tovuapplication__");
}

TEST_F(StartupSequenceTest, ApplicationObjectSurvivesASceneLoad) {
    // Starting the application from within a scene's loader makes the splash part of a loaded
    // scene, so the next load can be seen to remove it while the application object stays.
    engine::SceneManager::RegisterScene("Launch", [this](engine::Scene&) { StartApplication(); });
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) { engine::GameObject::Create("Other"); });
    engine::SceneManager::LoadScene("Launch");
    // The load is carried out by the step, so the application is looked for only afterwards.
    engine_->Step();
    GameApplication* app = GameApplication::Existing();
    ASSERT_NE(app, nullptr);
    engine::SceneManager::LoadScene("Other");
    engine_->RunFrames(2);
    EXPECT_EQ(GameApplication::Existing(), app);
    EXPECT_NE(engine::GameObject::Find("__tovuapplication__"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("SplashNode"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Other"), nullptr);
}

TEST_F(StartupSequenceTest, ForcedLanguageOverridesTheSystemLanguageAndRecordsNothing) {
    engine::Application::SetSystemLanguage("French");
    PublishSettingSO so;
    so.language = ForcedLanguage::English;
    PublishSettingData::SetForTests(so);
    StartApplication();
    EXPECT_EQ(ConfigManager::language(), "english");
    // Only a language taken from the system is recorded; a forced one leaves this empty, although
    // the system language was set to French.
    EXPECT_FALSE(GameApplication::Language().has_value());
    EXPECT_NE(std::find(tables_->requested.begin(), tables_->requested.end(), "StringTemplate"),
              tables_->requested.end());
}

TEST_F(StartupSequenceTest, LanguageHookCases) {
    struct Case {
        ForcedLanguage forced;
        const char* system;
        const char* chosen;
        std::optional<std::string> recorded;
    };
    const Case cases[] = {
        {ForcedLanguage::Default, "ChineseTraditional", "chinese", "chinese"},
        {ForcedLanguage::Default, "French", "french", "french"},
        {ForcedLanguage::Portuguese, "German", "portuguese", std::nullopt},
        {ForcedLanguage::English, "ChineseSimplified", "english", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The chosen and the recorded language are both static. Left alone, the second row's
        // "french" would still be recorded when the German row expects nothing.
        ConfigManager::ResetForTests();
        GameApplication::Language().reset();
        PublishSettingSO so;
        so.language = c.forced;
        PublishSettingData::SetForTests(so);
        engine::Application::SetSystemLanguage(c.system);
        // The hook is added for one pass and removed by its id at the end; otherwise it would pile
        // up and run more than once in later passes.
        const int id = ConfigManager::onLanguageConvert().Add(&GameApplication::ConvertLanguage);
        EXPECT_EQ(ConfigManager::ChooseLanguage(), c.chosen);
        EXPECT_EQ(GameApplication::Language(), c.recorded);
        ConfigManager::onLanguageConvert().Remove(id);
    }
}

TEST_F(StartupSequenceTest, LanguageHookKeepsEarlierHooks) {
    int earlierCalls = 0;
    // Registered before the application adds its own hook. It returns the language unchanged,
    // since a hook's result is the language to use.
    ConfigManager::onLanguageConvert().Add([&](const std::string& l) {
        ++earlierCalls;
        return l;
    });
    engine::Application::SetSystemLanguage("German");
    StartApplication();
    // Exactly one call: start-up neither drops the earlier hook nor chooses the language twice.
    EXPECT_EQ(earlierCalls, 1);
    EXPECT_EQ(ConfigManager::language(), "german");
    EXPECT_EQ(GameApplication::Language(), "german");
}

TEST_F(StartupSequenceTest, RealNameHooks) {
    GameApplication* app = StartApplication();
    using M = TovuApplication;

    // Unverified sets the flag; a later "verified" never clears it.
    app->gameObject()->SendMessage("callback_realNameVerifiedInfoGetted", "0#%#0");
    EXPECT_TRUE(GameManager::needRealNameVerified());
    app->gameObject()->SendMessage("callback_realNameVerifiedInfoGetted", "1#%#1");
    EXPECT_TRUE(GameManager::needRealNameVerified());

    // A guest notice leaves the flag but reaches the dialog.
    app->gameObject()->SendMessage("callback_antiAddictionNotified", "600#%#3#%#1");
    EXPECT_TRUE(GameManager::needRealNameVerified());
    ASSERT_NE(RealNameBox::instance(), nullptr);
    ASSERT_TRUE(RealNameBox::instance()->model().has_value());
    EXPECT_EQ(RealNameBox::instance()->model()->antiAddictionPolicy, M::AntiAddictionPolicy::UserGuest);

    // An adult or minor notice clears it; a pre-reminder opens nothing new.
    app->gameObject()->SendMessage("callback_antiAddictionNotified", "30#%#2#%#5");
    EXPECT_FALSE(GameManager::needRealNameVerified());
    // The first field is the remaining time. Still reading 600 and not 30 shows that the second
    // notice did not replace the dialog's model.
    EXPECT_EQ(RealNameBox::instance()->model()->remainingTime, 600);
}

TEST_F(StartupSequenceTest, TwoFocusLossesLeaveOneSetOfSevenReminders) {
    StartApplication();
    // Taken after start-up, so that clears made while starting do not count.
    const int clearsBefore = engine::LocalNotifications::clearCount();
    engine_->SendApplicationFocus(false);
    engine_->SendApplicationFocus(false);
    // Each loss of focus clears the old reminders before scheduling new ones, so two losses leave
    // 7 and not 14.
    EXPECT_EQ(engine::LocalNotifications::clearCount(), clearsBefore + 2);
    ASSERT_EQ(engine::LocalNotifications::pending().size(), 7u);
    EXPECT_EQ(engine::LocalNotifications::pending()[0].text, "Come back tomorrow");
    // The seven are one for tomorrow, three that may carry either of two texts, and three with the
    // same last text.
    for (int i = 1; i <= 3; ++i) {
        const std::string& text = engine::LocalNotifications::pending()[i].text;
        EXPECT_TRUE(text == "Day three" || text == "Day five") << text;
    }
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(engine::LocalNotifications::pending()[i].text, "Day four");

    // Coming back to the game cancels them all.
    engine_->SendApplicationFocus(true);
    EXPECT_TRUE(engine::LocalNotifications::pending().empty());
}

TEST_F(StartupSequenceTest, FocusLossSavesSwitchesWrittenWithoutSave) {
    GameApplication* app = StartApplication();
    app->SetTapticImpactOpened(false);
    // The switch is written without a save, and the loss of focus is what stores it. If it did
    // not, the restart would lose the value and the default of 1 would be read instead of 0.
    engine_->SendApplicationFocus(false);
    CrashAndRestart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTapticImpactOpened", 1), 0);
}

TEST_F(StartupSequenceTest, MissingReminderRowIsLoggedAndNothingIsScheduled) {
    // Only the next-day row is left in the table. The missing third-day row must stop the whole
    // set, so even the reminder whose row exists is not scheduled.
    tables_->Set("MessageTemplate", SyntheticTables::Text({{"notify:nextday", "@90001"}}));
    StartApplication();
    engine::LogCapture log;
    engine_->SendApplicationFocus(false);
    EXPECT_TRUE(log.Contains("notify:thirdday"));
    EXPECT_TRUE(engine::LocalNotifications::pending().empty());
}

TEST_F(StartupSequenceTest, ChannelGroups) {
    struct Case {
        const char* channel;
        bool oversea;
        bool myself;
    };
    // The two flags are not opposites: android_csj is neither. An unknown name gets the same
    // answers as saffrell_h5, the channel it falls back to.
    const Case cases[] = {
        {"saffrell_h5", false, true},   {"ios_appstore", true, false}, {"android_googleplay", true, false},
        {"android_huawei", true, false}, {"android_vivo", false, true}, {"android_topon", false, true},
        {"android_csj", false, false},   {"bogus", false, true},
    };
    GameApplication::StartupScene() = "";
    GameApplication* app = StartApplication();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The channel is read from the preferences on each call, so one application can serve all
        // the rows without a restart.
        engine::PlayerPrefs::SetString("channel", c.channel);
        EXPECT_EQ(app->isOversea(), c.oversea);
        EXPECT_EQ(app->myselfChannel(), c.myself);
    }
}
