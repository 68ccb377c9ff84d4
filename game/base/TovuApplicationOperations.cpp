// The bridge's platform operations: each one hands its work to the service
// of its concern.
#include "base/AdService.h"
#include "base/AnalyticsService.h"
#include "base/AppShellService.h"
#include "base/BuildIdentity.h"
#include "base/HapticsService.h"
#include "base/LeaderboardService.h"
#include "base/NotificationService.h"
#include "base/PurchaseService.h"
#include "base/RealNameService.h"
#include "base/SocialSignInService.h"
#include "base/TovuApplication.h"

void TovuApplication::DisableAds() {
    SetAdsDisable(true);
    HideBanner();
}

void TovuApplication::ManuallyInitializeAds(AdsType adsType) {
    mServices.ads->ManuallyInitializeAds(adsType);
}
void TovuApplication::ShowBanner(bool isTop, const std::string& tag) {
    mServices.ads->ShowBanner(isTop, tag);
}
void TovuApplication::ShowBanner(bool isTop) { ShowBanner(isTop, "banner"); }
void TovuApplication::HideBanner() { mServices.ads->HideBanner(); }
bool TovuApplication::IsBannerVisible() { return mServices.ads->IsBannerVisible(); }
int TovuApplication::GetBannerHeight() { return mServices.ads->GetBannerHeight(); }

void TovuApplication::ShowInterstitialAd(Completed completed) {
    mServices.ads->ShowInterstitialAd(completed);
}

void TovuApplication::ShowInterstitialAd() {
    if (IsInterstitialAdAvailable()) ShowInterstitialAd(Completed{});
}

void TovuApplication::ShowInterstitialAdForTag(const std::string& tag, Completed completed) {
    mServices.ads->ShowInterstitialAdForTag(tag, completed);
}

void TovuApplication::ShowInterstitialAdForTag(const std::string& tag) {
    if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, Completed{});
}

bool TovuApplication::IsInterstitialAdAvailable() { return mServices.ads->IsInterstitialAdAvailable(); }

bool TovuApplication::IsInterstitialAdAvailableForTag(const std::string& tag) {
    return mServices.ads->IsInterstitialAdAvailableForTag(tag);
}

void TovuApplication::ShowIncentivizedAd(RewardCompleted completed, float maxWaitingtimeForRewards) {
    mServices.ads->ShowIncentivizedAd(completed, maxWaitingtimeForRewards);
}

void TovuApplication::ShowIncentivizedAd(RewardCompleted completed) {
    mServices.ads->ShowIncentivizedAd(completed, std::nullopt);
}

void TovuApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed,
                                               float maxWaitingtimeForRewards) {
    mServices.ads->ShowIncentivizedAdForTag(tag, completed, maxWaitingtimeForRewards);
}

void TovuApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed) {
    mServices.ads->ShowIncentivizedAdForTag(tag, completed, std::nullopt);
}

bool TovuApplication::IsIncentivizedAdAvailable() { return mServices.ads->IsIncentivizedAdAvailable(); }

bool TovuApplication::IsIncentivizedAdAvailableForTag(const std::string& tag) {
    return mServices.ads->IsIncentivizedAdAvailableForTag(tag);
}

bool TovuApplication::IsNativeAdReady() { return mServices.ads->IsNativeAdReady(); }
void TovuApplication::ShowNativeAd(int pixelY) { mServices.ads->ShowNativeAd(pixelY); }

void TovuApplication::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask,
                                                          bool isPaid, Completed callback) {
    mServices.ads->InitAvidlyAdConfigWithGameAccountId(gameAccountId, completeTask, isPaid, callback);
}

TovuApplication::StringMap TovuApplication::GetAvidlyAdConfigWithPlacementID(const std::string& placementID) {
    return mServices.ads->GetAvidlyAdConfigWithPlacementID(placementID);
}

void TovuApplication::SendEmail(const std::string& subject, const std::string& recipients,
                                const std::string& emailBody) {
    mServices.shell->SendEmail(subject, recipients, emailBody);
}

void TovuApplication::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    mServices.shell->SetKeyValue2NativeCode(key, value);
}

void TovuApplication::QuitApp() { mServices.shell->QuitApp(); }
void TovuApplication::RateByUrl() { mServices.shell->RateByUrl(); }
void TovuApplication::RateInGame() { mServices.shell->RateInGame(); }
bool TovuApplication::CanRateInGame() { return mServices.shell->CanRateInGame(); }

void TovuApplication::Share(const std::string& text, const std::string& imagePath) {
    mServices.shell->Share(text, imagePath);
}

bool TovuApplication::appTrackingTransparencyEnable() const {
    return mServices.shell->appTrackingTransparencyEnable();
}

void TovuApplication::TapticImpact(TapticImpactType type) { mServices.haptics->TapticImpact(type); }

bool TovuApplication::IapCanBuy() { return mServices.purchases->IapCanBuy(); }
void TovuApplication::SyncNetIapProducts() { mServices.purchases->SyncNetIapProducts(); }

void TovuApplication::IapBuy(const std::string& productIdentifier, PurchaseCallback callback) {
    mServices.purchases->IapBuy(productIdentifier, callback);
}

void TovuApplication::IapRestore(RestoreCallback callback) { mServices.purchases->IapRestore(callback); }

void TovuApplication::AnalyticsCustomWithEventToken(const std::string& eventName,
                                                    const std::string& eventToken) {
    mServices.analytics->AnalyticsCustomWithEventToken(eventName, eventToken);
}

void TovuApplication::AnalyticsCustom(const std::string& eventName, const engine::Json& values) {
    mServices.analytics->AnalyticsCustom(eventName, values);
}

void TovuApplication::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                      const engine::Json& value) {
    mServices.analytics->AnalyticsCustom(eventName, key, value);
}

void TovuApplication::AnalyticsCustom(const std::string& eventName) {
    mServices.analytics->AnalyticsCustom(eventName);
}

void TovuApplication::DealRealNameVerified(RealNameCallback callback) {
    mServices.realName->DealRealNameVerified(callback);
}

void TovuApplication::GetRealNameVerifiedInfo() { mServices.realName->GetRealNameVerifiedInfo(); }
void TovuApplication::RegisterAntiAddictionService() { mServices.realName->RegisterAntiAddictionService(); }

void TovuApplication::RegisterLocalNotification() { mServices.notifications->RegisterLocalNotification(); }

void TovuApplication::AddLocalNotification(const std::string& notifiText, float waitSecond) {
    mServices.notifications->AddLocalNotification(notifiText, waitSecond);
}

void TovuApplication::ClearAllLocalNotifications() { mServices.notifications->ClearAllLocalNotifications(); }

bool TovuApplication::leaderboardSupported() const { return mServices.leaderboards->leaderboardSupported(); }

void TovuApplication::ReportScoreToLeaderboard(int64_t score, const std::string& boardId) {
    mServices.leaderboards->ReportScoreToLeaderboard(score, boardId);
}

bool TovuApplication::ShowLeaderboard() { return mServices.leaderboards->ShowLeaderboard(); }

TovuApplication::Channel TovuApplication::channel() const { return mServices.identity->channel(); }
std::string TovuApplication::appTag() const { return mServices.identity->appTag(); }
std::string TovuApplication::udid() const { return mServices.identity->udid(); }

void TovuApplication::Login() { mServices.socialSignIn->Login(); }
bool TovuApplication::FacebookHasAuthorized() const {
    return mServices.socialSignIn->FacebookHasAuthorized();
}
std::string TovuApplication::FacebookUserId() const { return mServices.socialSignIn->FacebookUserId(); }
void TovuApplication::FacebookLogin(FacebookCallback callback) {
    mServices.socialSignIn->FacebookLogin(callback);
}
void TovuApplication::FacebookLogout() { mServices.socialSignIn->FacebookLogout(); }
