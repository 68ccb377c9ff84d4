#include "app/TovuApplicationStandaloneImp.h"

#include "base/SDKControllerBase.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/LocalNotifications.h"

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

bool TovuApplicationStandaloneImp::AvailableAtRandom() { return engine::Random::Range(0, 2) == 0; }

void TovuApplicationStandaloneImp::ManuallyInitializeAds(AdsType adsType) {
    engine::Debug::Log("手动初始化广告: " + std::string(AdsTypeName(adsType)));
}

void TovuApplicationStandaloneImp::ShowBanner(bool, const std::string&) {
    if (!AdsDisable()) engine::Debug::Log("ShowBanner");
}

void TovuApplicationStandaloneImp::ShowBanner(bool isTop) { ShowBanner(isTop, "banner"); }

void TovuApplicationStandaloneImp::HideBanner() { engine::Debug::Log("HideBanner"); }

bool TovuApplicationStandaloneImp::IsBannerVisible() { return !AdsDisable(); }

void TovuApplicationStandaloneImp::ShowInterstitialAd(Completed completed) {
    if (completed) completed();
    engine::Debug::Log("ShowInterstitialAd");
}

void TovuApplicationStandaloneImp::ShowInterstitialAd() {
    if (IsInterstitialAdAvailable()) ShowInterstitialAd(Completed{});
}

void TovuApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag, Completed completed) {
    if (completed) completed();
    engine::Debug::Log("ShowInterstitialAd:" + tag);
}

void TovuApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag) {
    if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, Completed{});
}

bool TovuApplicationStandaloneImp::IsInterstitialAdAvailable() { return !AdsDisable() && AvailableAtRandom(); }

bool TovuApplicationStandaloneImp::IsInterstitialAdAvailableForTag(const std::string&) {
    return !AdsDisable() && AvailableAtRandom();
}

void TovuApplicationStandaloneImp::ShowIncentivizedAd(RewardCompleted completed, float) {
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

void TovuApplicationStandaloneImp::ShowIncentivizedAd(RewardCompleted completed) {
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

void TovuApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string&, RewardCompleted completed, float) {
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

void TovuApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string&, RewardCompleted completed) {
    if (completed) completed(true);
    engine::Debug::Log("ShowIncentivizedAd");
}

bool TovuApplicationStandaloneImp::IsIncentivizedAdAvailable() { return AvailableAtRandom(); }

bool TovuApplicationStandaloneImp::IsIncentivizedAdAvailableForTag(const std::string&) { return AvailableAtRandom(); }

bool TovuApplicationStandaloneImp::IsNativeAdReady() { return !AdsDisable() && AvailableAtRandom(); }

void TovuApplicationStandaloneImp::SendEmail(const std::string& subject, const std::string& recipients,
                                             const std::string& emailBody) {
    engine::Debug::Log("SendEmail: subject:" + subject + "  recipients:" + recipients + " emailBody:" + emailBody);
}

void TovuApplicationStandaloneImp::SetKeyValue2NativeCode(const std::string& key, const std::string& value) {
    engine::Debug::Log("向原生代码写入 Key:" + key + " Value:" + value);
}

void TovuApplicationStandaloneImp::QuitApp() { engine::Debug::Log("QuitApp"); }
void TovuApplicationStandaloneImp::RateByUrl() { engine::Debug::Log("RateByUrl"); }
void TovuApplicationStandaloneImp::RateInGame() { engine::Debug::Log("RateInGame"); }

void TovuApplicationStandaloneImp::TapticImpact(TapticImpactType type) {
    engine::Haptics::Impact(static_cast<engine::Haptics::Strength>(type));
}

void TovuApplicationStandaloneImp::Share(const std::string& text, const std::string& imagePath) {
    engine::Debug::Log(text + " -  " + imagePath);
}

void TovuApplicationStandaloneImp::IapBuy(const std::string& productIdentifier, PurchaseCallback callback) {
    if (!callback) return;
    SDKControllerBase::SetInt(productIdentifier, 1);
    engine::PlayerPrefs::Save();
    callback(true, productIdentifier, "");
}

void TovuApplicationStandaloneImp::IapRestore(RestoreCallback callback) {
    if (callback) callback(std::nullopt, std::nullopt);
}

void TovuApplicationStandaloneImp::InitAvidlyAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                                       bool completeTask, bool isPaid, Completed) {
    engine::Debug::Log("InitAvidlyAdConfigWithGameAccountId:  gameAccountId:" + gameAccountId +
                       "  completeTask:" + TrueFalse(completeTask) + "  isPaid:" + TrueFalse(isPaid) + " ");
}

void TovuApplicationStandaloneImp::DealRealNameVerified(RealNameCallback callback) {
    if (callback) callback(RealNameVerifiedResult::SuccForAdult);
}

// Local notifications go to the recording scheduler; nothing is ever shown.
void TovuApplicationStandaloneImp::RegisterLocalNotification() { engine::LocalNotifications::Register(); }

void TovuApplicationStandaloneImp::AddLocalNotification(const std::string& notifiText, float waitSecond) {
    engine::LocalNotifications::Schedule(notifiText, waitSecond);
}

void TovuApplicationStandaloneImp::ClearAllLocalNotifications() { engine::LocalNotifications::ClearAll(); }

TovuApplication::Channel TovuApplicationStandaloneImp::channel() const {
    const std::string stored = SDKControllerBase::GetString("channel", "saffrell_h5");
    if (auto parsed = ParseChannel(stored)) return *parsed;
    if (mReportedBadChannel != stored) {
        mReportedBadChannel = stored;
        engine::Debug::LogError("Stored channel \"" + stored + "\" is not a known channel; saffrell_h5 is used");
    }
    return Channel::saffrell_h5;
}

std::string TovuApplicationStandaloneImp::appTag() const { return SDKControllerBase::GetString("app_tag", ""); }

std::string TovuApplicationStandaloneImp::udid() const { return engine::SystemInfo::deviceUniqueIdentifier(); }

void TovuApplicationStandaloneImp::FacebookLogin(FacebookCallback callback) {
    if (callback) callback(false, "none");
}
