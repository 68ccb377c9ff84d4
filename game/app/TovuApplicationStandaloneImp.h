#pragma once
#include "engine/scene/ComponentDecl.h"
#include "app/TovuApplication.h"

// The bridge without a native platform: ads are simulated (available half of
// the time, rewarded ads always reward), purchases succeed at once and are
// remembered in the store, the channel and app tag come from the store, and
// most other services do nothing or write a log line.
class TovuApplicationStandaloneImp : public TovuApplication {
public:
    static void Declare(engine::ComponentDecl<TovuApplicationStandaloneImp>& d) { d.Name("TovuApplicationStandaloneImp").Base<engine::MonoBehaviour>(); }

    using TovuApplication::Share;
    using TovuApplication::ShowNativeAd;

    void ManuallyInitializeAds(AdsType adsType) override;
    void ShowBanner(bool isTop, const std::string& tag) override;
    void ShowBanner(bool isTop) override;
    void HideBanner() override;
    bool IsBannerVisible() override;
    int GetBannerHeight() override { return 100; }
    void ShowInterstitialAd(Completed completed) override;
    void ShowInterstitialAd() override;
    void ShowInterstitialAdForTag(const std::string& tag, Completed completed) override;
    void ShowInterstitialAdForTag(const std::string& tag) override;
    bool IsInterstitialAdAvailable() override;
    bool IsInterstitialAdAvailableForTag(const std::string& tag) override;
    void ShowIncentivizedAd(RewardCompleted completed, float maxWaitingtimeForRewards) override;
    void ShowIncentivizedAd(RewardCompleted completed) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed,
                                  float maxWaitingtimeForRewards) override;
    void ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed) override;
    bool IsIncentivizedAdAvailable() override;
    bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;
    bool IsNativeAdReady() override;
    void ShowNativeAd(int) override {}
    void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override;
    void QuitApp() override;
    void RateByUrl() override;
    void RateInGame() override;
    bool CanRateInGame() override { return false; }
    void TapticImpact(TapticImpactType type) override;
    void Share(const std::string& text, const std::string& imagePath) override;
    bool IapCanBuy() override { return true; }
    void SyncNetIapProducts() override {}
    void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) override;
    void IapRestore(RestoreCallback callback) override;
    void AnalyticsCustomWithEventToken(const std::string&, const std::string&) override {}
    void AnalyticsCustom(const std::string&, const engine::Json&) override {}
    void AnalyticsCustom(const std::string&, const std::string&, const engine::Json&) override {}
    void AnalyticsCustom(const std::string&) override {}
    void InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, bool isPaid,
                                             Completed callback) override;
    StringMap GetAvidlyAdConfigWithPlacementID(const std::string&) override { return {}; }
    void DealRealNameVerified(RealNameCallback callback) override;
    void GetRealNameVerifiedInfo() override {}
    void RegisterAntiAddictionService() override {}
    void RegisterLocalNotification() override;
    void AddLocalNotification(const std::string& notifiText, float waitSecond) override;
    void ClearAllLocalNotifications() override;
    Channel channel() const override;
    std::string appTag() const override;
    std::string udid() const override;
    bool FacebookHasAuthorized() const override { return false; }
    std::string FacebookUserId() const override { return "none"; }
    void FacebookLogin(FacebookCallback callback) override;
    void FacebookLogout() override {}

private:
    // A uniform draw from {0, 1} is 0: a fresh 50 % chance on every call.
    static bool AvailableAtRandom();
    mutable std::string mReportedBadChannel;
};
