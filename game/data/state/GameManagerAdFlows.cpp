// GameManager: interstitials by their per-tag limits, rewarded videos and
// the ad analytics.
#include <array>

#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "base/ServiceKeys.h"
#include "base/TovuApplication.h"
#include "data/state/AdFlowHooks.h"
#include "data/state/AdsControlInformation.h"
#include "data/state/GameManager.h"
#include "data/state/GameManagerState.h"
#include "data/state/ThemeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "base/SDKControllerBase.h"

namespace {

using Tag = GameManager::eAdsTag;
using Purpose = GameManager::eTrack_ad_position_type;

GameManagerState& S() { return GameManagerState::Get(); }

// The purpose of tags 3 to 28, in tag order.
constexpr std::array<Purpose, 26> kPurposes = {
    Purpose::unlockLevel,     Purpose::unlockLevel,     Purpose::unlockLevel,     Purpose::revive,
    Purpose::multipleRewards, Purpose::unlockItem,      Purpose::unlockItem,      Purpose::unlockItem,
    Purpose::unlockItem,      Purpose::getPower,        Purpose::multipleRewards, Purpose::skip,
    Purpose::skip,            Purpose::multipleRewards, Purpose::upgrade,         Purpose::upgrade,
    Purpose::upgrade,         Purpose::upgrade,         Purpose::unlockItem,      Purpose::unlockItem,
    Purpose::unlockItem,      Purpose::revive,          Purpose::lottery,         Purpose::revive,
    Purpose::lottery,         Purpose::revive,
};

constexpr std::array<std::string_view, 12> kPurposeLabels = {
    "抽奖", "复活", "多倍奖励", "体力获取", "解锁物品", "解锁关卡", "加速", "升级物品", "跳过", "保留进度", "每日任务", "分享",
};

constexpr const char* kPlayRewardsVideoTimesKey = "playRewardsVideoTimes";
constexpr const char* kVideoFailedTextKey = "@15002";

// Clearing the token matters as much as removing the listener: PlayRewardsVideoAds subscribes only
// while the token is empty, so a stale one would leave the next request without a handler.
void RemoveRewardListener() {
    EventController::rewardVideoWatchOverEvent().Remove(S().rewardListenerToken);
    S().rewardListenerToken = {};
}

void RemoveCloseListener() {
    EventController::adsVideoCloseEvent().Remove(S().closeListenerToken);
    S().closeListenerToken = {};
}

}  // namespace

// Tags 0 to 2 and any value outside the enum range fall back to lottery. Tag 3 reads entry 0
// (unlockLevel) and tag 28 reads entry 25 (revive). A new tag needs a new entry in kPurposes,
// because the array index itself is not checked.
GameManager::eTrack_ad_position_type GameManager::AdsTag2AdType(eAdsTag tag) {
    const int index = static_cast<int>(tag);
    if (index < 3 || index >= kAdsTagCount) return Purpose::lottery;
    return kPurposes[static_cast<size_t>(index - 3)];
}

// Purposes are numbered from 1 while the labels start at index 0. Value 1 gives the first label,
// 12 the last, and 0 or 13 an empty view.
std::string_view GameManager::AdType2Description(eTrack_ad_position_type type) {
    const int index = static_cast<int>(type);
    if (index < 1 || index > static_cast<int>(kPurposeLabels.size())) return {};
    return kPurposeLabels[static_cast<size_t>(index - 1)];
}

std::string_view GameManager::AdBehaviorName(eTrackAdBehavior behavior) {
    switch (behavior) {
        case eTrackAdBehavior::gt_ad_button_show: return "gt_ad_button_show";
        case eTrackAdBehavior::gt_ad_button_click: return "gt_ad_button_click";
        case eTrackAdBehavior::gt_ad_click: return "gt_ad_click";
        case eTrackAdBehavior::gt_ad_show: return "gt_ad_show";
        case eTrackAdBehavior::gt_ad_show_end: return "gt_ad_show_end";
    }
    return {};
}

// TrackAd uses this to choose both the ad type and the slot id. Every tag outside these three is
// reported as "rv", including none and banner_game.
bool GameManager::IsInterstitialTag(eAdsTag tag) {
    return tag == Tag::inter_end || tag == Tag::inter_challenge_end || tag == Tag::inter_newyear_end;
}

void GameManager::TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, const std::string& result) {
    const bool inter = IsInterstitialTag(adsTag);
    const ServiceKeys& keys = ServiceKeys::Current();
    TrackParams params{{"ad_type", inter ? "inter" : "rv"},
                       {"rit_id", inter ? keys.interstitialAdSlotId : keys.rewardVideoAdSlotId},
                       {"ad_position", std::string(AdsTagName(adsTag))},
                       {"ad_position_type", std::string(AdType2Description(AdsTag2AdType(adsTag)))}};
    // The result parameter is left out altogether when empty, so show and click events carry four
    // parameters and end events can carry five.
    if (!result.empty()) params.emplace_back("result", result);
    Track(std::string(AdBehaviorName(behavior)), params);
}

// ---- interstitial ----------------------------------------------------------

void GameManager::PlayInterstitialAd(eAdsTag adsTag, std::function<void()> callback) {
    // The contains check comes first because indexing the map with an absent tag would insert an
    // entry for it.
    AdsControlInformation* info = S().AdsCIs.contains(adsTag) ? S().AdsCIs[adsTag].get() : nullptr;
    TovuApplication* bridge = PlatformBridge::Existing();
    // The order of the tests matters: bridge and info are checked before anything is called
    // through them. The cooldown comparison is strict. With cdSeconds at 60 and the last ad at 100
    // s, an ad is allowed only after 160 s.
    const bool show = bridge && info && bridge->IsInterstitialAdAvailable() && info->open &&
                      info->dayRemainTimes() > 0 &&
                      engine::Time::unscaledTime() - S().sLastInterstitialAdTime > static_cast<float>(info->cdSeconds) &&
                      ThemeManager::Instance().playTimes >= info->openLevel;
    // A refused ad still runs the callback, immediately and before this method returns, so the
    // caller's flow continues whether or not an ad appears. Neither the daily count nor the last
    // tag changes.
    if (!show) {
        TrackAd(eTrackAdBehavior::gt_ad_show_end, adsTag, "failed");
        if (callback) callback();
        return;
    }
    // The daily allowance is spent when the ad is requested, not when it finishes.
    info->SetDayRemainTimes(info->dayRemainTimes() - 1);
    S().sLastPlayAdsTag = adsTag;
    bridge->SetKeyValue2NativeCode("rit_scene_describe", std::to_string(static_cast<int>(AdsTag2AdType(adsTag))));
    TrackAd(eTrackAdBehavior::gt_ad_show, adsTag);
    // The tag and the callback are held by the lambda, since it may run after this method has
    // returned. The cooldown restarts here, not at the show call: if this runs at 130 s with a
    // cooldown of 60, the next ad has to wait until after 190 s.
    bridge->ShowInterstitialAd([adsTag, callback = std::move(callback)] {
        ResetInterstitialAdTime();
        TrackAd(eTrackAdBehavior::gt_ad_show_end, adsTag, "success");
        if (callback) callback();
    });
}

// Unscaled time keeps slow motion from SetTimeScale out of the cooldown. A fully watched rewarded
// video also calls this, so it postpones the next interstitial too.
void GameManager::ResetInterstitialAdTime() { S().sLastInterstitialAdTime = engine::Time::unscaledTime(); }
GameManager::eAdsTag GameManager::sLastPlayAdsTag() { return S().sLastPlayAdsTag; }
float GameManager::sLastInterstitialAdTime() { return S().sLastInterstitialAdTime; }

// ---- rewarded video --------------------------------------------------------

// Each listener is added once however often a video is asked for, so one
// outcome runs the handler once. When no video is ready the request ends at
// once with false (and the close callback), so nobody waits for ever muted.
void GameManager::PlayRewardsVideoAds(eAdsTag adsTag, std::function<void(bool)> callback,
                                      std::function<void()> adsCloseCallback) {
    TrackAd(eTrackAdBehavior::gt_ad_button_click, adsTag);
    // Sound is muted before the outcome is known. Both RewardVideoWatchOver and AdsClose turn it
    // back on, so whichever handler comes first restores it.
    engine::AudioListener::SetVolume(0.0f);
    if (!S().closeListenerToken) S().closeListenerToken = EventController::adsVideoCloseEvent().Add([] { AdsClose(); });
    if (!S().rewardListenerToken)
        S().rewardListenerToken = EventController::rewardVideoWatchOverEvent().Add([](bool over) { RewardVideoWatchOver(over); });
    // Both callbacks are stored before the ad is requested, so an outcome raised during that call
    // would find them. A new request replaces those still stored, and only the latest is answered.
    // The reward callback must not be empty, because RewardVideoWatchOver takes an empty one to
    // mean that no request is waiting.
    S().callbackAction = std::move(callback);
    S().adsCloseCallbackAction = std::move(adsCloseCallback);
    if (AdFlowHooks::RequestRewardAd()) return;
    engine::Debug::LogWarning("GameManager: no rewarded video is ready; the request ends without a reward");
    // The two handlers are called directly, outcome first and then close, so this path uses the
    // same cleanup as the events.
    RewardVideoWatchOver(false);
    AdsClose();
}

// A late or repeated outcome, with no request waiting, changes nothing. The
// pending callback is taken out before it runs, so a request made from
// inside it stays pending.
void GameManager::RewardVideoWatchOver(bool isOver) {
    if (!S().callbackAction) {
        engine::Debug::LogWarning("GameManager: a rewarded-video outcome arrived with no request waiting; ignored");
        return;
    }
    std::function<void(bool)> callback = std::move(S().callbackAction);
    // A moved-from std::function has no guaranteed state, so the explicit reset is what makes
    // rewardVideoPending report false from here on.
    S().callbackAction = nullptr;
    // The listener goes before the callback runs. If the callback asks for another video, that
    // request finds an empty token and adds its own listener.
    RemoveRewardListener();
    engine::AudioListener::SetVolume(1.0f);
    if (isOver) {
        ResetInterstitialAdTime();
        SetPlayRewardsVideoTimes(playRewardsVideoTimes() + 1);
    } else {
        AdFlowHooks::Toast(GetText(kVideoFailedTextKey));
    }
    // This stays last. A request made inside the callback mutes the sound again, and restoring the
    // volume after it would undo that.
    callback(isOver);
}

// Closing is handled apart from the outcome: it leaves the reward callback in place, so a close
// that arrives first does not cancel the reward. The volume is restored even when no close
// callback was given.
void GameManager::AdsClose() {
    std::function<void()> callback = std::move(S().adsCloseCallbackAction);
    S().adsCloseCallbackAction = nullptr;
    RemoveCloseListener();
    engine::AudioListener::SetVolume(1.0f);
    if (callback) callback();
}

// True from the request until its outcome is taken up. It is already false while the reward
// callback runs.
bool GameManager::rewardVideoPending() { return static_cast<bool>(S().callbackAction); }

int GameManager::playRewardsVideoTimes() { return SDKControllerBase::GetInt(kPlayRewardsVideoTimesKey, 0); }

void GameManager::SetPlayRewardsVideoTimes(int value) {
    SDKControllerBase::SetInt(kPlayRewardsVideoTimesKey, value);
    engine::PlayerPrefs::Save();
}
