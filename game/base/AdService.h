/*
 * Declares the contract between the game and whichever ad implementation the build installs. Calls
 * that show an ad or fetch the configuration take a callback for their outcome, while the
 * availability and visibility questions answer directly. Interstitial and rewarded ads each come
 * in a plain form and a form for a tag.
 */
#pragma once
#include <optional>
#include <string>

#include "base/TovuApplication.h"

// Banner, interstitial, rewarded and native ads, and the ad-configuration
// service of the ad network, as the platform offers them.
class AdService {
public:
    // Virtual because BridgeServices owns the implementation through a pointer to this base and
    // destroys it that way.
    virtual ~AdService() = default;
    virtual void ManuallyInitializeAds(TovuApplication::AdsType adsType) = 0;
    virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual int GetBannerHeight() = 0;
    virtual void ShowInterstitialAd(const TovuApplication::Completed& completed) = 0;
    virtual void ShowInterstitialAdForTag(const std::string& tag,
                                          const TovuApplication::Completed& completed) = 0;
    // An answer holds for the moment of the call only: an implementation may draw it anew each
    // time, so two calls in a row can differ.
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;
    // The waiting time is optional, so an implementation must cope with an empty value.
    virtual void ShowIncentivizedAd(const TovuApplication::RewardCompleted& completed,
                                    std::optional<float> maxWaitingtimeForRewards) = 0;
    virtual void ShowIncentivizedAdForTag(const std::string& tag,
                                          const TovuApplication::RewardCompleted& completed,
                                          std::optional<float> maxWaitingtimeForRewards) = 0;
    virtual bool IsIncentivizedAdAvailable() = 0;
    virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;
    virtual bool IsNativeAdReady() = 0;
    virtual void ShowNativeAd(int pixelY) = 0;
    virtual void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask,
                                                     bool isPaid,
                                                     const TovuApplication::Completed& callback) = 0;
    virtual TovuApplication::StringMap GetAvidlyAdConfigWithPlacementID(const std::string& placementID) = 0;
};
