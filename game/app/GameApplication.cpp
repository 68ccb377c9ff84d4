/*
 * Brings the game up in a fixed order of logged steps and stays as the single application object
 * behind the platform bridge. Awake registers the instance, installs the hooks that lower layers
 * call, starts game state and services, and hands over to the splash, whose end leads to
 * EnterGameScene. Hooks and listeners go in before the calls that may trigger them, so the order
 * of steps matters. Later it answers real-name events, schedules reminders and saves preferences
 * when focus is lost, and withdraws its language hook on destruction.
 */
#include "app/GameApplication.h"

#include "data/state/AdFlowHooks.h"
#include "dialogs/RateBox.h"
#include "dialogs/Tips.h"
#include "services/SDKController.h"

#include <algorithm>
#include <cctype>

#include "base/ChannelGroups.h"
#include "base/PlatformBridge.h"
#include "base/SDKControllerBase.h"
#include "data/config/ConfigManager.h"
#include "data/config/MessageTemplate.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "dialogs/NewVersionBox.h"
#include "dialogs/RealNameBox.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/graphics/Shader.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/LoadingScene.h"
#include "framework/SampleSound2D.h"
#include "app/RemoteParamsStarter.h"
#include "app/SplashNode.h"
#include "framework/Sound2DKey2AudioProxy.h"

namespace {

// Built on first use, so the order in which static objects are initialised does not matter. It
// holds a Ref, which reads as null once the object is gone.
engine::Ref<GameApplication>& Singleton() {
    static engine::Ref<GameApplication> instance;
    return instance;
}

void Step(int number, const std::string& what) {
    engine::Debug::Log("Start-up " + std::to_string(number) + ": " + what);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// Returned by reference so that it can be changed before start-up. An empty name makes Awake stop
// before the splash.
std::string& GameApplication::StartupScene() {
    static std::string scene = "GameScene";
    return scene;
}

std::optional<std::string>& GameApplication::Language() {
    static std::optional<std::string> language;
    return language;
}

GameApplication* GameApplication::Instance() {
    if (GameApplication* live = Singleton().get()) return live;
    // Awake stores the new object as the singleton, so later calls find it and do not create
    // another.
    return engine::GameObject::Create()->AddComponent<GameApplication>();
}

GameApplication* GameApplication::Existing() { return Singleton().get(); }

void GameApplication::InstallAsPlatformBridge() {
    // The first function creates the application on demand; the second just looks, and gives null
    // when there is none.
    PlatformBridge::Install([]() -> TovuApplication* { return Instance(); },
                            []() -> TovuApplication* { return Existing(); });
}

std::string GameApplication::ConvertLanguage(const std::string& language) {
    const ForcedLanguage forced = PublishSettingData::language();
    // A forced language wins and leaves Language() unchanged; the requested one is recorded there
    // only when nothing is forced.
    if (forced != ForcedLanguage::Default) return Lower(ForcedLanguageName(forced));
    Language() = language;
    return language;
}

void GameApplication::Awake() {
    Step(1, "singleton");
    // This comes first because later steps can reach Instance() through the bridge, and with no
    // singleton set that would create a second application.
    Singleton() = this;
    InstallAsPlatformBridge();

    Step(2, "application bridge");
    TovuApplicationImp::Awake();

    Step(3, "language hook");
    // In place before GameManager::Init, so a language converted during it already passes through
    // the hook. The id is kept for removal in OnDestroy.
    languageHookId_ = ConfigManager::onLanguageConvert().Add(&GameApplication::ConvertLanguage);

    Step(4, "frame rate 60");
    engine::Application::SetTargetFrameRate(60);

    Step(5, "sound key resolvers");
    SampleSound2D::OnKey2Audio() = &Sound2DKey2AudioProxy::OnKey2Audio;
    SampleSound2D::OnKey2AudioNoParam() = &Sound2DKey2AudioProxy::OnKey2AudioNoParam;

    Step(6, "game state");
    // Game state gets its ads, tips and rating dialog as functions, installed before Init so that
    // they are there from its first use.
    AdFlowHooks::Install({[] { return SDKController::CreateRewardAd(); },
                          [](const std::string& text) { Tips::Show(text, 500.0f, 32, 2.0f); },
                          [](std::function<void(bool)> choice) { RateBox::Create(std::move(choice)); }});
    GameManager::Init();

    Step(7, "daily tasks");
    // Placed on this object, so the task manager shares the application's lifetime.
    gameObject()->AddComponent<TaskManager>();

    Step(8, "SDK start-up");
    SDKControllerBase::InitSDK();

    Step(9, "single touch");
    engine::Input::SetMultiTouchEnabled(false);

    Step(10, "local notifications");
    RegisterLocalNotification();

    // Nothing switches it on again.
    Step(11, "shader keyword _CURVED_SHADOW off");
    engine::Shader::DisableKeyword("_CURVED_SHADOW");

    Step(12, "social sign-in");
    Login();

    Step(13, "real-name system");
    LauchRealNameSystem();

    Step(14, "new-version hook");
    // Added before OnBridgeReady, which may request the parameters, so that an early answer still
    // finds its listener.
    onGetRemoteParamsCompleted.Add(this, [] { NewVersionBox::Show(); });
    RemoteParamsStarter::OnBridgeReady(*this);  // asks only when told to

    if (StartupScene().empty()) {
        Step(15, "no start-up scene: splash skipped");
        return;
    }
    Step(15, "splash");
    engine::GameObject* splashObject = engine::GameObject::Find("SplashNode");
    SplashNode* splash = splashObject ? splashObject->GetComponent<SplashNode>() : nullptr;
    if (!splash) {
        engine::Debug::LogError("GameApplication: the first scene has no SplashNode; the game is entered at once");
        EnterGameScene();
        return;
    }
    // The splash may finish after the application is destroyed; the Ref then turns the callback
    // into nothing.
    engine::Ref<GameApplication> self(this);
    splash->Show([self] {
        if (GameApplication* app = self.get()) app->EnterGameScene();
    });
}

void GameApplication::EnterGameScene() {
    GameManager::ShowBanner();
    // The scene name is read now, not when the splash began, so a change made in between still
    // counts.
    LoadingScene::GotoScene(StartupScene(), "LoadingScene");
}

void GameApplication::LauchRealNameSystem() {
    // Both listeners are added before the service is registered and the query sent, so an
    // immediate answer is not lost.
    onRealNameVerifiedInfoGetted.Add(this, &GameApplication::OnRealNameVerifiedInfo);
    onAntiAddictionNotified.Add(this, &GameApplication::OnAntiAddiction);
    RegisterAntiAddictionService();
    GetRealNameVerifiedInfo();
}

void GameApplication::OnRealNameVerifiedInfo(const RealNameVerifiedModel& model) {
    // A verified player changes nothing here; the flag is cleared in OnAntiAddiction.
    if (!model.isRealNameVerified) GameManager::SetNeedRealNameVerified(true);
}

void GameApplication::OnAntiAddiction(const AntiAddictionResultModel& model) {
    // Either age result settles the question and clears the flag. Other policies leave it as it
    // is, while the dialog is told in all cases.
    if (model.antiAddictionPolicy == AntiAddictionPolicy::Adult ||
        model.antiAddictionPolicy == AntiAddictionPolicy::NotAdult)
        GameManager::SetNeedRealNameVerified(false);
    RealNameBox::AntiAddictionNotified(model);
}

bool GameApplication::isOversea() const { return ChannelGroups::IsOversea(channel()); }

bool GameApplication::myselfChannel() const { return ChannelGroups::IsMyselfChannel(channel()); }

void GameApplication::OnApplicationFocus(bool focus) {
    // Runs on both changes of focus: on return it drops reminders no longer needed, and on leaving
    // it keeps the new ones from piling up on the old.
    ClearAllLocalNotifications();
    if (focus) return;
    ScheduleReminders();
    // Switches written without a save (haptics, mute) reach the disk here.
    engine::PlayerPrefs::Save();
}

void GameApplication::ScheduleReminders() {
    bool complete = true;
    std::string texts[3];
    const char* keys[3] = {"notify:nextday", "notify:thirdday", "notify:fourthday"};
    for (int i = 0; i < 3; ++i) {
        const MessageTemplate::Ref row = MessageTemplate::Tem(keys[i]);
        if (!row) {
            engine::Debug::LogError(std::string("GameApplication: MessageTemplate has no row \"") + keys[i] +
                                    "\"; no reminders are scheduled");
            complete = false;
            // The loop goes on after a failure so that each absent row is logged, though a single
            // one is enough to schedule nothing.
            continue;
        }
        texts[i] = GameManager::GetText(row->text);
    }
    if (complete) AddCommonLocalNotifications(texts[0], texts[1], texts[2]);
}

void GameApplication::OnApplicationQuit() { engine::PlayerPrefs::Save(); }

void GameApplication::OnDestroy() {
    if (languageHookId_) ConfigManager::onLanguageConvert().Remove(languageHookId_);
    languageHookId_ = 0;
    // Cleared only if it still points here, so destroying an old instance does not unregister a
    // newer one.
    if (Singleton().get() == this) Singleton() = nullptr;
}
