// The ad mediation client's start-up, its handlers and the ad requests.
#include "data/config/PublishSettingData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Analytics.h"
#include "services/AdManager.h"
#include "services/SDKController.h"

namespace {

using Args = engine::AdMediationClient::EventArgs;

// The handler keeps the bare pointer, not a copy of the text, and runs long after this call, so
// the prefix must live as long as the process, as a string literal does.
engine::AdMediationClient::Handler LogPlacement(const char* prefix) {
    return [prefix](const Args& a) { engine::Debug::Log(std::string(prefix) + a.placementId); };
}

engine::AdMediationClient::Handler LogInfo(const char* prefix) {
    return [prefix](const Args& a) { engine::Debug::Log(std::string(prefix) + a.callbackInfo); };
}

}  // namespace

// Hands out a reference to one process-wide flag, so AdInit both tests and sets it through this
// call.
bool& SDKController::adHandlersRegistered() {
    static bool registered = false;
    return registered;
}

// Registers the handlers before automatic loading is switched on, so the first load result already
// finds them. A repeated call runs the client's set-up again but skips the registration.
void SDKController::AdInit() {
    AdManager::Instance();
    engine::AdMediationClient& client = engine::AdMediationClient::Instance();
    client.SetDebugLog(true);
    client.Init(settings().adAppId, settings().adAppKey);
    client.SetRewardedLocalExtra(mPlacementId_rewardvideo_all(),
                                 {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
    // One registration per process: a login tried again must not make every
    // watched video pay and report twice.
    if (!adHandlersRegistered()) {
        adHandlersRegistered() = true;
        RegisterAdHandlers(client);
    }
    client.AutoLoadRewarded({mPlacementId_rewardvideo_all()});
    // ShowFullPageAd asks for readiness and shows with this same id, so the two places have to
    // change together.
    client.AutoLoadInterstitial({mPlacementId_rewardvideo_all()});
}

// Runs on the ad client's thread: the handlers log, and the two that matter
// only enqueue on the ad queue.
void SDKController::RegisterAdHandlers(engine::AdMediationClient& client) {
    engine::AdMediationClient::RewardedHandlers rewarded;
    rewarded.onLoad = LogPlacement("Developer callback onAdLoad :");
    rewarded.onLoadFail = LogPlacement("Developer callback onAdLoadFail :");
    rewarded.onVideoStart = LogInfo("Developer onAdVideoStartEvent------->");
    rewarded.onVideoEnd = LogInfo("Developer onAdVideoEndEvent------->");
    // Going through Json escapes quotes and line breaks, so any message stays on one log line: no
    // "fill" comes out as {"error":"no \"fill\""}.
    rewarded.onPlayFail = [](const Args& a) { engine::Debug::Log(engine::Json{{"error", a.errorMessage}}.dump()); };
    rewarded.onClick = LogPlacement("Developer callback onAdClick :");
    // Reward and close reach AdManager as two separate calls. Only this one reports success; a
    // video closed early arrives as a close alone.
    rewarded.onReward = [](const Args& a) {
        engine::Debug::Log("Developer onReward------->" + a.callbackInfo);
        AdManager::OnAdFinishedFromAnyThread(true);
    };
    rewarded.onClose = [](const Args& a) {
        engine::Debug::Log("Developer onAdVideoClosedEvent------->" + a.callbackInfo);
        AdManager::OnAdClosedFromAnyThread();
    };
    client.AddRewardedHandlers(std::move(rewarded));

    engine::AdMediationClient::InterstitialHandlers interstitial;
    interstitial.onLoad = LogPlacement("Developer callback onAdLoad :");
    interstitial.onLoadFail = LogPlacement("Developer callback onAdLoadFail :");
    interstitial.onShow = LogPlacement("Developer callback onInterstitialAdShow :");
    interstitial.onClick = LogPlacement("Developer callback onAdClick :");
    interstitial.onClose = LogPlacement("Developer callback onInterstitialAdClose :");
    interstitial.onVideoStart = LogPlacement("Developer callback onInterstitialAdStartPlayingVideo :");
    interstitial.onVideoEnd = LogPlacement("Developer callback onInterstitialAdEndPlayingVideo :");
    interstitial.onVideoFail = [](const Args&) {
        engine::Debug::Log("Developer callback onInterstitialAdFailedToPlayVideo :");
    };
    client.AddInterstitialHandlers(std::move(interstitial));
}

void SDKController::Track(TrackData::TrackType trackType) { engine::Analytics::Event(TrackData::Name(trackType), ""); }

// The click report is sent before readiness is checked, so it goes out even when the result is
// false. True means only that the video was asked to start; the reward comes later through
// onReward.
bool SDKController::CreateRewardAd() {
    Pairs pairs = SignedPairs();
    pairs.emplace_back("user_id", user_id());
    pairs.emplace_back("position", "Video");
    StartRequest(kClickPath, std::move(pairs), SDKType::CreateRewardAd);
    engine::AdMediationClient& client = engine::AdMediationClient::Instance();
    // Nothing is queued or tried again when no video is ready, so the caller has to deal with
    // false.
    if (client.IsRewardedReady(mPlacementId_rewardvideo_all())) {
        client.ShowRewarded(mPlacementId_rewardvideo_all());
        engine::Debug::Log("AD");
        return true;
    }
    engine::Debug::Log("Error");
    return false;
}

void SDKController::ShowFullPageAd(float probability) {
    engine::Debug::Log("2nke");
    // Tested before the random draw, so a channel without full-page ads uses up no random number.
    if (!PublishSettingData::NowChannelHasFullAd()) {
        engine::Debug::Log("NowChannelHasFullAd");
        return;
    }
    // With a probability of 0.3 a draw of 0.25 goes on and a draw of 0.3 stops. Because the
    // comparison is negated, a NaN probability stops here as well.
    if (!(engine::Random::value() < probability)) return;
    engine::Debug::Log("播放插屏广告判断");
    engine::AdMediationClient& client = engine::AdMediationClient::Instance();
    if (client.IsInterstitialReady(mPlacementId_rewardvideo_all())) {
        engine::Debug::Log("1");
        client.ShowInterstitial(mPlacementId_rewardvideo_all());
        engine::Debug::Log("AD");
    } else {
        engine::Debug::Log("Error");
    }
}

// Sends the same fields as the click report, but to the reward path. HandleReply has no case for
// this kind, so the reply takes the default branch, where it is only checked for being a JSON
// object.
void SDKController::AdSuccess() {
    Pairs pairs = SignedPairs();
    pairs.emplace_back("user_id", user_id());
    pairs.emplace_back("position", "Video");
    StartRequest(kRewardPath, std::move(pairs), SDKType::RealNameAuthentication);
}
