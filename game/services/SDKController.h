#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/SDKControllerBase.h"
#include "engine/platform/AdMediationClient.h"
#include "engine/platform/TapCompliance.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Event.h"
#include "services/LoginBackoff.h"
#include "services/OnlineServiceSettings.h"

// Front of the game's online services: the login chain (ad-platform login,
// TapTap login, compliance), the ad mediation client, the signed requests to
// the ad platform and the promotional activity. Everything runs on the main
// thread; routines run on the "CoroutineManager" object.
class SDKController : public SDKControllerBase {
public:
    static void Declare(engine::ComponentDecl<SDKController>& d) {
        d.Name("SDKController").Base<engine::MonoBehaviour>();
    }

    enum class SDKType { Login = 0, RealNameAuthentication = 1, PaiLianHuoDong = 2, CreateRewardAd = 3, advertisingSuccess = 4 };
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kLoginPath = "/v1/user/login";
    static constexpr const char* kClickPath = "/v1/ad/behavior/click";
    static constexpr const char* kRewardPath = "/v1/ad/behavior/reward";
    static constexpr const char* kActivityPath = "/v1/activity";

    // ---- static state ------------------------------------------------------
    // The settings in force (the shipped asset on first use).
    static OnlineServiceSettings& settings();
    static std::string& url() { return settings().url; }
    static std::string& package_id() { return settings().packageId; }
    static std::string& sign() { return settings().sign; }
    static std::string& mPlacementId_rewardvideo_all() { return settings().placementId; }
    static const std::string& game_version();
    static std::string& user_id();

    static SDKController* Instance();
    static engine::CoroutineHandle StartStaticCoroutine(engine::Coroutine routine);
    static void StopStaticCoroutine(engine::CoroutineHandle handle);

    // ---- the login chain -------------------------------------------------
    static void Login();
    static void TapInit();
    static void AdInit();
    static void TapLogin();
    static const engine::TapCompliance::Callback& callback();
    // Raised with the delay (seconds) before a login is tried again after a
    // failure, so the splash can say that the game is still connecting.
    static engine::Event<float>& loginRetryEvent();
    static LoginBackoff& loginBackoff();

    // ---- ad-platform requests ----------------------------------------------
    static int64_t UtcTicksNow();
    static std::string CalculateMD5(std::string_view input);
    static std::string GenerateSignature(std::string_view packageId, std::string_view time, std::string_view key);
    // base + path + "?" + key=value pairs joined by "&" (values percent-encoded).
    static std::string BuildAddress(std::string_view base, std::string_view path, const Pairs& pairs);
    // "package_id", "time", "sign" for one request, the time read once.
    static Pairs SignedPairs();
    static engine::Coroutine SendGetRequest(std::string path, Pairs pairs, SDKType kind);

    // ---- ads ---------------------------------------------------------------
    static void Track(TrackData::TrackType trackType);
    static bool CreateRewardAd();  // false when no video is ready
    static void ShowFullPageAd(float probability);
    static void ShowBannerAd() {}
    static void HideBannerAd() {}
    static void AdSuccess();

    // ---- promotional activity ---------------------------------------------
    static void PaiLianHuoDong();
    static engine::Coroutine ShowPaiLianHuoDong(std::string spriteurl, std::string url);

    static void PlayWithFriend() {}
    static void CreateShortCut() {}
    static bool HasShortCut() { return false; }

    // Quits through the engine with the store saved.
    static void QuitApplication();
    static void ResetForTests();

    void Update() override;

private:
    static void StartRequest(const char* path, Pairs pairs, SDKType kind);
    static void HandleReply(SDKType kind, const std::string& body);
    static void HandleLoginReply(const std::string& body);
    static void HandleActivityReply(const std::string& body);
    static void RetryLoginLater();
    static engine::Coroutine RetryLoginAfter(float seconds);
    static void RegisterAdHandlers(engine::AdMediationClient& client);
    static bool& adHandlersRegistered();
};
