#pragma once
#include "base/AdService.h"

// Ads without an ad network: interstitials play through the installed ad
// stand-in (StandaloneAdClient) when ready, or, with none installed, are
// available half of the time and complete at once; rewarded ads asked for
// here reward at once; ad removal hides the banner, interstitials and
// native ads.
class StandaloneAdService : public AdService {
public:
    void ManuallyInitializeAds(TovuApplication::AdsType adsType) override;
    void ShowBanner(bool isTop, const std::string& tag) override;
    void HideBanner() override;
    bool IsBannerVisible() override;
    int GetBannerHeight() override { return 100; }
    void ShowInterstitialAd(const TovuApplication::Completed& completed) override;
    void ShowInterstitialAdForTag(const std::string& tag,
                                  const TovuApplication::Completed& completed) override;
    bool IsInterstitialAdAvailable() override;
    bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
    void ShowIncentivizedAd(const TovuApplication::RewardCompleted& completed,
                            std::optional<float> maxWaitingtimeForRewards) override;
    void ShowIncentivizedAdForTag(const std::string& tag, const TovuApplication::RewardCompleted& completed,
                                  std::optional<float> maxWaitingtimeForRewards) override;
    bool IsIncentivizedAdAvailable() override;
    bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(int) override {}
    void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, bool isPaid,
                                             const TovuApplication::Completed& callback) override;
    TovuApplication::StringMap GetAvidlyAdConfigWithPlacementID(const std::string&) override { return {}; }

private:
    // A uniform draw from {0, 1} is 0: a fresh 50 % chance on every call.
    static bool AvailableAtRandom();
};
