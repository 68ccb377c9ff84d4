/*
 * Stands in for the platform services behind a bridge, so that a test can see which service an
 * operation reached and with what argument. DoubleBridgeServices builds one double for each slot
 * and DoubleBridge passes the set to the TovuApplication constructor. The doubles share ownership
 * of one BridgeCallLog with the test, which reads it after calling the bridge. Since all of them
 * append to the same vector, the order of calls across different services is kept as well.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/AdService.h"
#include "base/AnalyticsService.h"
#include "base/AppShellService.h"
#include "base/BridgeServices.h"
#include "base/BuildIdentity.h"
#include "base/HapticsService.h"
#include "base/LeaderboardService.h"
#include "base/NotificationService.h"
#include "base/PurchaseService.h"
#include "base/RealNameService.h"
#include "base/SocialSignInService.h"
#include "base/TovuApplication.h"

// Test doubles of the bridge's services. Every call is written to one shared
// log as "<service>.<operation>" (with its main argument where one matters);
// answers are the fields of the double, so a test can steer them.
struct BridgeCallLog {
    // Oldest call first. Tests may clear it to leave out calls made during set-up.
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    // Gives an empty text when nothing was logged, because back() on an empty vector is undefined.
    // It returns a copy, so the result stays valid when later calls make the vector grow.
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }
};

// The one field, available, answers the banner, interstitial, rewarded and native ad questions
// alike. It starts as true so that show operations go ahead; a test sets it to false to reach the
// paths where no ad is ready.
class AdServiceDouble : public AdService {
public:
    explicit AdServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    bool available = true;
    void ManuallyInitializeAds(TovuApplication::AdsType) override { log_->Add("ads.ManuallyInitializeAds"); }
    void ShowBanner(bool, const std::string& tag) override { log_->Add("ads.ShowBanner(" + tag + ")"); }
    void HideBanner() override { log_->Add("ads.HideBanner"); }
    // The comma operator runs Add first, drops its void result and returns the value on the right.
    // The other doubles use the same form to log and answer in one statement.
    bool IsBannerVisible() override { return log_->Add("ads.IsBannerVisible"), available; }
    int GetBannerHeight() override { return log_->Add("ads.GetBannerHeight"), 42; }
    void ShowInterstitialAd(const TovuApplication::Completed& completed) override {
        log_->Add("ads.ShowInterstitialAd");
        // Runs the callback before the method returns, so a test can check its effect on the next
        // line. An empty std::function is skipped because calling it would throw.
        if (completed) completed();
    }
    // Leaves the callback uncalled, unlike the form without a tag; the log entry is the sole trace
    // of the call.
    void ShowInterstitialAdForTag(const std::string& tag, const TovuApplication::Completed&) override {
        log_->Add("ads.ShowInterstitialAdForTag(" + tag + ")");
    }
    bool IsInterstitialAdAvailable() override {
        return log_->Add("ads.IsInterstitialAdAvailable"), available;
    }
    bool IsInterstitialAdAvailableForTag(const std::string&) override {
        return log_->Add("ads.IsInterstitialAdAvailableForTag"), available;
    }
    void ShowIncentivizedAd(const TovuApplication::RewardCompleted& completed,
                            std::optional<float> wait) override {
        // Records whether a wait limit was given, not its length: 3.0 and even 0.0 log "(wait)",
        // while an empty optional logs the plain name.
        log_->Add(wait ? "ads.ShowIncentivizedAd(wait)" : "ads.ShowIncentivizedAd");
        // Reports false at once, so code under test takes its path without a reward.
        if (completed) completed(false);
    }
    void ShowIncentivizedAdForTag(const std::string& tag, const TovuApplication::RewardCompleted&,
                                  std::optional<float>) override {
        log_->Add("ads.ShowIncentivizedAdForTag(" + tag + ")");
    }
    bool IsIncentivizedAdAvailable() override {
        return log_->Add("ads.IsIncentivizedAdAvailable"), available;
    }
    bool IsIncentivizedAdAvailableForTag(const std::string&) override {
        return log_->Add("ads.IsIncentivizedAdAvailableForTag"), available;
    }
    bool IsNativeAdReady() override { return log_->Add("ads.IsNativeAdReady"), available; }
    void ShowNativeAd(int pixelY) override { log_->Add("ads.ShowNativeAd(" + std::to_string(pixelY) + ")"); }
    void InitAvidlyAdConfigWithGameAccountId(const std::string&, bool, bool,
                                             const TovuApplication::Completed&) override {
        log_->Add("ads.InitAvidlyAdConfigWithGameAccountId");
    }
    // Returns the same single entry whatever id is asked for, which is enough to prove that the
    // map came from this double.
    TovuApplication::StringMap GetAvidlyAdConfigWithPlacementID(const std::string&) override {
        log_->Add("ads.GetAvidlyAdConfigWithPlacementID");
        return {{"placement", "double"}};
    }

private:
    // Shared and not owned alone: the test and the other doubles hold the same log, and it lives
    // until the last of them lets go.
    std::shared_ptr<BridgeCallLog> log_;
};

// A shop in which no purchase succeeds: IapCanBuy is false and each IapBuy ends in failure.
class PurchaseServiceDouble : public PurchaseService {
public:
    explicit PurchaseServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    bool IapCanBuy() override { return log_->Add("purchases.IapCanBuy"), false; }
    void SyncNetIapProducts() override { log_->Add("purchases.SyncNetIapProducts"); }
    void IapBuy(const std::string& productIdentifier,
                const TovuApplication::PurchaseCallback& callback) override {
        log_->Add("purchases.IapBuy(" + productIdentifier + ")");
        // Fails the purchase before returning and passes back the identifier it was given, so a
        // test can match the answer to its request.
        if (callback) callback(false, productIdentifier, "");
    }
    void IapRestore(const TovuApplication::RestoreCallback&) override { log_->Add("purchases.IapRestore"); }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

// The overloads write different texts under the same operation name, so the log shows which one
// was chosen. An event "run" logs as (run) alone, as (run, time) with the key "time", and with the
// dumped JSON in second place when it carries a set of values.
class AnalyticsServiceDouble : public AnalyticsService {
public:
    explicit AnalyticsServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    void AnalyticsCustomWithEventToken(const std::string& eventName, const std::string&) override {
        log_->Add("analytics.AnalyticsCustomWithEventToken(" + eventName + ")");
    }
    void AnalyticsCustom(const std::string& eventName, const engine::Json& values) override {
        log_->Add("analytics.AnalyticsCustom(" + eventName + ", " + values.dump() + ")");
    }
    // The value is left out of the entry, so a wrong value would not show up in a comparison of
    // the log.
    void AnalyticsCustom(const std::string& eventName, const std::string& key, const engine::Json&) override {
        log_->Add("analytics.AnalyticsCustom(" + eventName + ", " + key + ")");
    }
    void AnalyticsCustom(const std::string& eventName) override {
        log_->Add("analytics.AnalyticsCustom(" + eventName + ")");
    }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class HapticsServiceDouble : public HapticsService {
public:
    explicit HapticsServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    void TapticImpact(TovuApplication::TapticImpactType type) override {
        // The entry holds the number behind the enum: Light logs 0 and Heavy logs 2. Reordering
        // the enum would therefore change the texts that tests expect.
        log_->Add("haptics.TapticImpact(" + std::to_string(static_cast<int>(type)) + ")");
    }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class RealNameServiceDouble : public RealNameService {
public:
    explicit RealNameServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    void DealRealNameVerified(const TovuApplication::RealNameCallback& callback) override {
        log_->Add("realName.DealRealNameVerified");
        // Answers with FailNet before returning, so no network or waiting is involved.
        if (callback) callback(TovuApplication::RealNameVerifiedResult::FailNet);
    }
    void GetRealNameVerifiedInfo() override { log_->Add("realName.GetRealNameVerifiedInfo"); }
    void RegisterAntiAddictionService() override { log_->Add("realName.RegisterAntiAddictionService"); }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class NotificationServiceDouble : public NotificationService {
public:
    explicit NotificationServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    void RegisterLocalNotification() override { log_->Add("notifications.RegisterLocalNotification"); }
    // The text is logged but the float is not, so tests cannot check that argument through the
    // log.
    void AddLocalNotification(const std::string& notifiText, float) override {
        log_->Add("notifications.AddLocalNotification(" + notifiText + ")");
    }
    void ClearAllLocalNotifications() override { log_->Add("notifications.ClearAllLocalNotifications"); }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class LeaderboardServiceDouble : public LeaderboardService {
public:
    explicit LeaderboardServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    // A const method can still log, because the constness covers the pointer log_ and not the log
    // it points to.
    bool leaderboardSupported() const override {
        return log_->Add("leaderboards.leaderboardSupported"), true;
    }
    void ReportScoreToLeaderboard(int64_t score, const std::string& boardId) override {
        // Both arguments go into the entry, so swapped or lost values are noticed: a score of 77
        // for "best" logs as (77, best).
        log_->Add("leaderboards.ReportScoreToLeaderboard(" + std::to_string(score) + ", " + boardId + ")");
    }
    bool ShowLeaderboard() override { return log_->Add("leaderboards.ShowLeaderboard"), true; }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

// Keeps no sign-in state: FacebookHasAuthorized stays true and the user id stays the same even
// after FacebookLogout.
class SocialSignInServiceDouble : public SocialSignInService {
public:
    explicit SocialSignInServiceDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    void Login() override { log_->Add("socialSignIn.Login"); }
    bool FacebookHasAuthorized() const override {
        return log_->Add("socialSignIn.FacebookHasAuthorized"), true;
    }
    std::string FacebookUserId() const override {
        return log_->Add("socialSignIn.FacebookUserId"), "fb-double";
    }
    void FacebookLogin(const TovuApplication::FacebookCallback&) override {
        log_->Add("socialSignIn.FacebookLogin");
    }
    void FacebookLogout() override { log_->Add("socialSignIn.FacebookLogout"); }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class AppShellDouble : public AppShellService {
public:
    explicit AppShellDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    // Only the subject is logged; the other two texts are dropped.
    void SendEmail(const std::string& subject, const std::string&, const std::string&) override {
        log_->Add("shell.SendEmail(" + subject + ")");
    }
    void SetKeyValue2NativeCode(const std::string& key, const std::string& value) override {
        log_->Add("shell.SetKeyValue2NativeCode(" + key + "=" + value + ")");
    }
    // Logs instead of ending the process, so the test goes on and can look at the log afterwards.
    void QuitApp() override { log_->Add("shell.QuitApp"); }
    void RateByUrl() override { log_->Add("shell.RateByUrl"); }
    void RateInGame() override { log_->Add("shell.RateInGame"); }
    bool CanRateInGame() override { return log_->Add("shell.CanRateInGame"), true; }
    void Share(const std::string& text, const std::string& imagePath) override {
        // Keeps both places visible even when one is empty. Sharing just "shot.png" as an image
        // logs (, shot.png), which shows that it arrived as the path and not as the text.
        log_->Add("shell.Share(" + text + ", " + imagePath + ")");
    }
    bool appTrackingTransparencyEnable() const override {
        return log_->Add("shell.appTrackingTransparencyEnable"), false;
    }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

class BuildIdentityDouble : public BuildIdentity {
public:
    explicit BuildIdentityDouble(std::shared_ptr<BridgeCallLog> log) : log_(std::move(log)) {}
    // This field and the next are read at the time of each question, so a test can change them at
    // any point and the following call sees the new value.
    TovuApplication::Channel channelValue = TovuApplication::Channel::android_googleplay;
    std::string appTagValue = "1001-tt2";
    // Even a plain read is logged. Code that asks for the channel on its way to another operation
    // adds an entry, which matters to tests that compare the whole list.
    TovuApplication::Channel channel() const override { return log_->Add("identity.channel"), channelValue; }
    std::string appTag() const override { return log_->Add("identity.appTag"), appTagValue; }
    std::string udid() const override { return log_->Add("identity.udid"), "udid-double"; }

private:
    std::shared_ptr<BridgeCallLog> log_;
};

// A full set of doubles writing to `log`.
inline BridgeServices DoubleBridgeServices(const std::shared_ptr<BridgeCallLog>& log) {
    // Fills every slot, because the bridge forwards to whichever service it holds. A new slot in
    // BridgeServices needs its double here too, or it stays empty in each DoubleBridge.
    BridgeServices services;
    services.ads = std::make_unique<AdServiceDouble>(log);
    services.purchases = std::make_unique<PurchaseServiceDouble>(log);
    services.analytics = std::make_unique<AnalyticsServiceDouble>(log);
    services.haptics = std::make_unique<HapticsServiceDouble>(log);
    services.realName = std::make_unique<RealNameServiceDouble>(log);
    services.notifications = std::make_unique<NotificationServiceDouble>(log);
    services.leaderboards = std::make_unique<LeaderboardServiceDouble>(log);
    services.socialSignIn = std::make_unique<SocialSignInServiceDouble>(log);
    services.shell = std::make_unique<AppShellDouble>(log);
    services.identity = std::make_unique<BuildIdentityDouble>(log);
    // The slots are unique pointers, so the set is moved out and the caller becomes the sole owner
    // of the doubles.
    return services;
}

// A bridge built with the doubles, as a platform implementation would be
// built with its own services.
class DoubleBridge : public TovuApplication {
public:
    // Takes the log and not a finished set of services, so that it can be created with
    // AddComponent while the test keeps its own reference to the log.
    explicit DoubleBridge(const std::shared_ptr<BridgeCallLog>& log)
        : TovuApplication(DoubleBridgeServices(log)) {}
};
