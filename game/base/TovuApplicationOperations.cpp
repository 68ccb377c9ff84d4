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

// Changing the setting and taking down a banner are separate steps, so both are done here.
// HideBanner is called without asking whether a banner is visible.
void TovuApplication::DisableAds() {
    SetAdsDisable(true);
    HideBanner();
}

// The service pointer is used without a null check, so services_.ads must be set before an ad
// method is called. The same holds for the other members of services_ used by the methods below.
void TovuApplication::ManuallyInitializeAds(AdsType adsType) {
    services_.ads->ManuallyInitializeAds(adsType);
}
void TovuApplication::ShowBanner(bool isTop, const std::string& tag) {
    services_.ads->ShowBanner(isTop, tag);
}
// Uses the fixed tag "banner"; callers that need another placement call the two-argument overload.
void TovuApplication::ShowBanner(bool isTop) { ShowBanner(isTop, "banner"); }
void TovuApplication::HideBanner() { services_.ads->HideBanner(); }
bool TovuApplication::IsBannerVisible() { return services_.ads->IsBannerVisible(); }
int TovuApplication::GetBannerHeight() { return services_.ads->GetBannerHeight(); }

// Makes no availability check of its own, unlike the overload without a callback; what happens
// when no ad is ready is up to the service.
void TovuApplication::ShowInterstitialAd(Completed completed) {
    services_.ads->ShowInterstitialAd(completed);
}

// Asks for availability first and does nothing when there is no ad, so the caller gets no signal
// that the request was skipped. Otherwise it passes a default-constructed Completed to the
// overload above.
void TovuApplication::ShowInterstitialAd() {
    if (IsInterstitialAdAvailable()) ShowInterstitialAd(Completed{});
}

void TovuApplication::ShowInterstitialAdForTag(const std::string& tag, Completed completed) {
    services_.ads->ShowInterstitialAdForTag(tag, completed);
}

// Guards with the check for this tag, not the general one, so an ad available elsewhere does not
// let the call through.
void TovuApplication::ShowInterstitialAdForTag(const std::string& tag) {
    if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, Completed{});
}

bool TovuApplication::IsInterstitialAdAvailable() { return services_.ads->IsInterstitialAdAvailable(); }

bool TovuApplication::IsInterstitialAdAvailableForTag(const std::string& tag) {
    return services_.ads->IsInterstitialAdAvailableForTag(tag);
}

void TovuApplication::ShowIncentivizedAd(RewardCompleted completed, float maxWaitingtimeForRewards) {
    services_.ads->ShowIncentivizedAd(completed, maxWaitingtimeForRewards);
}

// Passing std::nullopt says that no waiting time was given, which stays distinct from an explicit
// 0. The fallback is the service's choice, so a default must not be invented here.
void TovuApplication::ShowIncentivizedAd(RewardCompleted completed) {
    services_.ads->ShowIncentivizedAd(completed, std::nullopt);
}

void TovuApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed,
                                               float maxWaitingtimeForRewards) {
    services_.ads->ShowIncentivizedAdForTag(tag, completed, maxWaitingtimeForRewards);
}

// Same convention as the untagged overload: std::nullopt stands for a waiting time the caller left
// out.
void TovuApplication::ShowIncentivizedAdForTag(const std::string& tag, RewardCompleted completed) {
    services_.ads->ShowIncentivizedAdForTag(tag, completed, std::nullopt);
}

bool TovuApplication::IsIncentivizedAdAvailable() { return services_.ads->IsIncentivizedAdAvailable(); }

bool TovuApplication::IsIncentivizedAdAvailableForTag(const std::string& tag) {
    return services_.ads->IsIncentivizedAdAvailableForTag(tag);
}

bool TovuApplication::IsNativeAdReady() { return services_.ads->IsNativeAdReady(); }
void TovuApplication::ShowNativeAd(int pixelY) { services_.ads->ShowNativeAd(pixelY); }

void TovuApplication::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask,
                                                          bool isPaid, Completed callback) {
    services_.ads->InitAvidlyAdConfigWithGameAccountId(gameAccountId, completeTask, isPaid, callback);
}

TovuApplication::StringMap TovuApplication::GetAvidlyAdConfigWithPlacementID(const std::string& placementID) {
    return services_.ads->GetAvidlyAdConfigWithPlacementID(placementID);
}

void TovuApplication::SendEmail(const std::string& subject, const std::string& recipients,
                                const std::string& emailBody) {
    services_.shell->SendEmail(subject, recipients, emailBody);
}

void TovuApplication::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    services_.shell->SetKeyValue2NativeCode(key, value);
}

void TovuApplication::QuitApp() { services_.shell->QuitApp(); }
void TovuApplication::RateByUrl() { services_.shell->RateByUrl(); }
void TovuApplication::RateInGame() { services_.shell->RateInGame(); }
bool TovuApplication::CanRateInGame() { return services_.shell->CanRateInGame(); }

void TovuApplication::Share(const std::string& text, const std::string& imagePath) {
    services_.shell->Share(text, imagePath);
}

bool TovuApplication::appTrackingTransparencyEnable() const {
    return services_.shell->appTrackingTransparencyEnable();
}

void TovuApplication::TapticImpact(TapticImpactType type) { services_.haptics->TapticImpact(type); }

bool TovuApplication::IapCanBuy() { return services_.purchases->IapCanBuy(); }
void TovuApplication::SyncNetIapProducts() { services_.purchases->SyncNetIapProducts(); }

// Does not assign LastIapProductIdentifier, although callback_completeTransaction and
// callback_failedTransaction report the product from that field. Keep this in mind when changing
// how a purchase starts.
void TovuApplication::IapBuy(const std::string& productIdentifier, PurchaseCallback callback) {
    services_.purchases->IapBuy(productIdentifier, callback);
}

// On the native side's answer, callback_restoreTransaction records one product per message, while
// callback_restoreFinished and callback_restoreFailed only raise events. A listener that wants the
// individual products needs onIapRestored.
void TovuApplication::IapRestore(RestoreCallback callback) { services_.purchases->IapRestore(callback); }

void TovuApplication::AnalyticsCustomWithEventToken(const std::string& eventName,
                                                    const std::string& eventToken) {
    services_.analytics->AnalyticsCustomWithEventToken(eventName, eventToken);
}

// The AnalyticsCustom overloads are told apart by argument count: a name alone, a name with a Json
// of values, or a name with a single key and value.
void TovuApplication::AnalyticsCustom(const std::string& eventName, const engine::Json& values) {
    services_.analytics->AnalyticsCustom(eventName, values);
}

void TovuApplication::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                      const engine::Json& value) {
    services_.analytics->AnalyticsCustom(eventName, key, value);
}

void TovuApplication::AnalyticsCustom(const std::string& eventName) {
    services_.analytics->AnalyticsCustom(eventName);
}

void TovuApplication::DealRealNameVerified(RealNameCallback callback) {
    services_.realName->DealRealNameVerified(callback);
}

// Returns nothing to the caller. The two flags reach the game through
// onRealNameVerifiedInfoGetted, and its native handler discards them when that event has no
// listener, so subscribe before calling.
void TovuApplication::GetRealNameVerifiedInfo() { services_.realName->GetRealNameVerifiedInfo(); }
// Notices arrive through onAntiAddictionNotified. They are not kept for later listeners, so
// subscribe before registering.
void TovuApplication::RegisterAntiAddictionService() { services_.realName->RegisterAntiAddictionService(); }

void TovuApplication::RegisterLocalNotification() { services_.notifications->RegisterLocalNotification(); }

void TovuApplication::AddLocalNotification(const std::string& notifiText, float waitSecond) {
    services_.notifications->AddLocalNotification(notifiText, waitSecond);
}

void TovuApplication::ClearAllLocalNotifications() { services_.notifications->ClearAllLocalNotifications(); }

bool TovuApplication::leaderboardSupported() const { return services_.leaderboards->leaderboardSupported(); }

// The score stays 64 bits wide on its way to the service, so a value above 2147483647 is not cut
// down here.
void TovuApplication::ReportScoreToLeaderboard(int64_t score, const std::string& boardId) {
    services_.leaderboards->ReportScoreToLeaderboard(score, boardId);
}

bool TovuApplication::ShowLeaderboard() { return services_.leaderboards->ShowLeaderboard(); }

TovuApplication::Channel TovuApplication::channel() const { return services_.identity->channel(); }
// Returns the string by value, so the caller's copy does not depend on the identity service
// staying alive.
std::string TovuApplication::appTag() const { return services_.identity->appTag(); }
std::string TovuApplication::udid() const { return services_.identity->udid(); }

void TovuApplication::Login() { services_.socialSignIn->Login(); }
bool TovuApplication::FacebookHasAuthorized() const {
    return services_.socialSignIn->FacebookHasAuthorized();
}
std::string TovuApplication::FacebookUserId() const { return services_.socialSignIn->FacebookUserId(); }
// The native side's answer is raised as onFacebookLogin by callback_completeFacebookLogin, with
// true and the user id, or by callback_failedFacebookLogin, with false and an empty id.
void TovuApplication::FacebookLogin(FacebookCallback callback) {
    services_.socialSignIn->FacebookLogin(callback);
}
void TovuApplication::FacebookLogout() { services_.socialSignIn->FacebookLogout(); }
