/*
 * Holds the online services' shared state and drives the TapTap part of the login. Login prepares
 * TapTap and the ads, then sends a signed request; TapLogin signs in, reads the account and starts
 * the compliance check, whose callback raises the login result or quits the game. State lives in
 * function-local statics, while routines run on one kept object whose Update also polls the web
 * requests.
 */
#include "services/SDKController.h"

#include "base/EventController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestManager.h"
#include "engine/platform/TapTapClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/store/PlayerPrefs.h"
#include "services/AdManager.h"

namespace {

struct ControllerState {
    bool settingsLoaded = false;
    OnlineServiceSettings settings;
    std::string userId = "1";
    engine::Ref<SDKController> instance;
    LoginBackoff backoff;
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

// Cancelling and failing differ only in the log line; both quit the game.
void FailOrCancel(const engine::TapTapClient::Result& result) {
    if (result.kind == engine::TapTapClient::Result::Kind::Cancelled)
        engine::Debug::Log("登录取消");
    else
        engine::Debug::Log("登录失败: " + result.message);
    SDKController::QuitApplication();
}

}  // namespace

OnlineServiceSettings& SDKController::settings() {
    ControllerState& s = State();
    if (!s.settingsLoaded) {
        // The flag is set before loading, so a missing asset is not looked for on every call and
        // the empty settings stay in force.
        s.settingsLoaded = true;
        s.settings = OnlineServiceSettings::Load();
    }
    return s.settings;
}

const std::string& SDKController::game_version() {
    static const std::string version = "1.0.0";
    return version;
}

std::string& SDKController::user_id() { return State().userId; }

LoginBackoff& SDKController::loginBackoff() { return State().backoff; }

engine::Event<float>& SDKController::loginRetryEvent() {
    static engine::Event<float> event;
    return event;
}

SDKController* SDKController::Instance() {
    ControllerState& s = State();
    // The reference yields null once the component is gone, so the object is then built anew on
    // the next use.
    if (SDKController* live = s.instance.get()) return live;
    engine::GameObject* go = engine::GameObject::Create("CoroutineManager");
    engine::Object::DontDestroyOnLoad(go);
    s.instance = go->AddComponent<SDKController>();
    return s.instance.get();
}

engine::CoroutineHandle SDKController::StartStaticCoroutine(engine::Coroutine routine) {
    // Routines belong to the kept object, so a scene load does not end them.
    return Instance()->StartCoroutine(std::move(routine));
}

void SDKController::StopStaticCoroutine(engine::CoroutineHandle handle) { Instance()->StopCoroutine(handle); }

// The web requests of every routine advance here, once a frame.
void SDKController::Update() { engine::WebRequestManager::Poll(); }

void SDKController::Login() {
    TapInit();
    AdInit();
    Pairs pairs = SignedPairs();
    // Added after signing, so the signature cannot cover the version.
    pairs.emplace_back("game_version", game_version());
    StartRequest(kLoginPath, std::move(pairs), SDKType::Login);
}

void SDKController::TapInit() {
    engine::Debug::Log("TapInitStart");
    const engine::TapTapClient::CoreOptions core{settings().tapClientId, settings().tapClientToken};
    engine::TapTapClient::ComplianceOptions compliance;
    compliance.showSwitchAccount = false;
    compliance.useAgeRange = false;
    // Registered before Init, and before the Startup call that TapLogin leads to, so the check's
    // outcome finds its receiver.
    engine::TapCompliance::Instance().RegisterCallback(callback());
    engine::TapTapClient::Instance().Init(core, {compliance});
    engine::Debug::Log("TapInitSuccess");
}

const engine::TapCompliance::Callback& SDKController::callback() {
    static const engine::TapCompliance::Callback onCompliance = [](int code, const std::string&) {
        // Only this code lets the player in; every other code quits the game.
        if (code == engine::TapCompliance::kLoginSuccess) {
            engine::Debug::Log("实名认证成功");
            EventController::sdkLoginResultEvent().Invoke(true);
            return;
        }
        QuitApplication();
    };
    return onCompliance;
}

void SDKController::TapLogin() {
    const std::vector<std::string> scopes = {"public_profile"};
    engine::Debug::Log("SUccess;");
    engine::TapTapClient::Instance().LoginWithScopes(scopes, [](const engine::TapTapClient::Result& login) {
        // The next step starts from this result handler, so the account is read only after a
        // completed sign-in.
        if (login.kind != engine::TapTapClient::Result::Kind::Completed) return FailOrCancel(login);
        engine::Debug::Log("登录成功");
        engine::TapTapClient::Instance().GetCurrentAccount(
            [](const engine::TapTapClient::Result& current, const std::optional<engine::TapTapClient::Account>& account) {
                if (current.kind != engine::TapTapClient::Result::Kind::Completed) return FailOrCancel(current);
                // Startup's outcome arrives through callback(), not here; the activity is
                // requested without looking at it.
                if (account)
                    engine::TapCompliance::Instance().Startup(account->unionId);
                else
                    engine::Debug::Log("实名认证失败");
                PaiLianHuoDong();
            });
    });
}

void SDKController::QuitApplication() {
    engine::Debug::Log("SDKController: quitting");
    // Saved before Quit, so that pending values do not depend on what the shutdown does.
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}

void SDKController::ResetForTests() {
    ControllerState& s = State();
    s.settingsLoaded = false;
    s.settings = {};
    s.userId = std::string("1");  // a temporary: GCC 12 warns falsely on assigning the literal
    // Only the reference is dropped; the object itself is not destroyed here.
    s.instance = nullptr;
    s.backoff.Reset();
    adHandlersRegistered() = false;
    loginRetryEvent().Clear();
}
