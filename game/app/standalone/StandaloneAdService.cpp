/*
 * Answers the bridge's ad calls without an ad network. Interstitials play through
 * StandaloneAdClient when it can show one and otherwise complete at once, so the caller's
 * completion is not lost either way; rewarded ads report success immediately. When ads are removed
 * in the store, banners, interstitials and native ads are reported as absent, but rewarded ads are
 * not affected.
 */
#include "app/standalone/StandaloneAdService.h"

#include "app/standalone/StandaloneAdClient.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/SDKController.h"

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
bool AdsRemoved() { return TovuApplication::AdsDisabledInStore(); }
const std::string& Placement() { return SDKController::mPlacementId_rewardvideo_all(); }

// Through the installed ad stand-in (the simulated full-screen ad) when
// there is one; otherwise the interstitial completes at once.
void PlayInterstitial(const TovuApplication::Completed& completed) {
    // False means the client kept no callback, so calling it below cannot make it run twice.
    if (StandaloneAdClient::ShowInterstitial(Placement(), completed)) return;
    if (completed) completed();
}

bool InterstitialReady() {
    // The random draw counts only while no client is installed; an installed client that is not
    // ready gives false.
    return StandaloneAdClient::IsInterstitialReady(Placement()) ||
           (!StandaloneAdClient::Installed() && engine::Random::Range(0, 2) == 0);
}
}  // namespace

// Draws afresh at each call, so two queries in a row can disagree.
bool StandaloneAdService::AvailableAtRandom() { return engine::Random::Range(0, 2) == 0; }

void StandaloneAdService::ManuallyInitializeAds(TovuApplication::AdsType adsType) {
    engine::Debug::Log("手动初始化广告: " + std::string(TovuApplication::AdsTypeName(adsType)));
}

void StandaloneAdService::ShowBanner(bool, const std::string&) {
    if (!AdsRemoved()) engine::Debug::Log("ShowBanner");
}

void StandaloneAdService::HideBanner() { engine::Debug::Log("HideBanner"); }

// Follows the store's switch alone, as ShowBanner and HideBanner keep no state.
bool StandaloneAdService::IsBannerVisible() { return !AdsRemoved(); }

void StandaloneAdService::ShowInterstitialAd(const TovuApplication::Completed& completed) {
    engine::Debug::Log("ShowInterstitialAd");
    PlayInterstitial(completed);
}

void StandaloneAdService::ShowInterstitialAdForTag(const std::string& tag,
                                                   const TovuApplication::Completed& completed) {
    // The tag goes no further than this log line; PlayInterstitial uses the same placement for
    // every tag.
    engine::Debug::Log("ShowInterstitialAd:" + tag);
    PlayInterstitial(completed);
}

bool StandaloneAdService::IsInterstitialAdAvailable() { return !AdsRemoved() && InterstitialReady(); }

bool StandaloneAdService::IsInterstitialAdAvailableForTag(const std::string&) {
    return !AdsRemoved() && InterstitialReady();
}

void StandaloneAdService::ShowIncentivizedAd(const TovuApplication::RewardCompleted& completed,
                                             std::optional<float>) {
    // The reward arrives inside this call, before it returns, so a caller must have its own state
    // ready first.
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

void StandaloneAdService::ShowIncentivizedAdForTag(const std::string&,
                                                   const TovuApplication::RewardCompleted& completed,
                                                   std::optional<float>) {
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

// Does not ask whether ads were removed: rewarded ads stay on offer to players who removed the
// others.
bool StandaloneAdService::IsIncentivizedAdAvailable() { return AvailableAtRandom(); }

bool StandaloneAdService::IsIncentivizedAdAvailableForTag(const std::string&) { return AvailableAtRandom(); }

bool StandaloneAdService::IsNativeAdReady() { return !AdsRemoved() && AvailableAtRandom(); }

void StandaloneAdService::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                              bool completeTask, bool isPaid,
                                                              const TovuApplication::Completed&) {
    // Writing this line is all that happens; the completion is not called.
    engine::Debug::Log("InitAvidlyAdConfigWithGameAccountId:  gameAccountId:" + gameAccountId +
                       "  completeTask:" + TrueFalse(completeTask) + "  isPaid:" + TrueFalse(isPaid) + " ");
}
