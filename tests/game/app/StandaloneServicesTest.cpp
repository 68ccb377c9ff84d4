/*
 * Checks how the application answers when no real platform stands behind it: ads, purchases,
 * logged services, identity, haptics and remote settings. The fixture starts the application
 * without the splash, and the tests then call its methods directly and look at the result at once,
 * without stepping the engine. Ad availability is drawn from the engine's random source, so tests
 * seed it before counting. CrashAndRestart() separates what was saved from what was only written
 * to the preferences.
 */
#include <gtest/gtest.h>

#include "tests/game/app/AppFixture.h"
#include "engine/core/Random.h"

class StandaloneServicesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Set before the start, which reads it to decide whether the splash is shown.
        GameApplication::StartupScene() = "";
        app = StartApplication();
    }
    // Calls draw exactly n times, and each call may use up random numbers, so the order of counts
    // after a seed matters for repeatable results.
    int CountTrue(const std::function<bool()>& draw, int n = 2000) {
        int yes = 0;
        for (int i = 0; i < n; ++i) yes += draw() ? 1 : 0;
        return yes;
    }
    // Not owned. Tests go on using it after CrashAndRestart(), which therefore has to leave the
    // application object alive.
    GameApplication* app = nullptr;
};

TEST_F(StandaloneServicesTest, AdsAreAvailableAboutHalfOfTheTimeAndRepeatWithTheSeed) {
    engine::Random::InitState(1234);
    std::vector<bool> first;
    for (int i = 0; i < 64; ++i) first.push_back(app->IsIncentivizedAdAvailable());
    // Going back to the same seed must replay the same 64 answers. Two unrelated even-chance
    // sequences would agree by luck only once in 2^64 tries.
    engine::Random::InitState(1234);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(app->IsIncentivizedAdAvailable(), first[i]) << i;

    engine::Random::InitState(99);
    const int rewarded = CountTrue([&] { return app->IsIncentivizedAdAvailable(); });
    const int interstitial = CountTrue([&] { return app->IsInterstitialAdAvailable(); });
    const int native = CountTrue([&] { return app->IsNativeAdReady(); });
    for (int count : {rewarded, interstitial, native}) {
        // At an even chance 2000 draws give 1000 on average with a standard deviation of about 22,
        // so the limits lie more than four deviations away on either side. The fixed seed makes
        // the counts the same on each run.
        EXPECT_GT(count, 900);
        EXPECT_LT(count, 1100);
    }
    EXPECT_TRUE(app->IsBannerVisible());
    EXPECT_EQ(app->GetBannerHeight(), 100);
}

TEST_F(StandaloneServicesTest, AdRemovalStopsInterstitialsButNotRewardedAds) {
    app->DisableAds();
    // No save is asked for here, so the flag survives only if DisableAds() saves it itself.
    CrashAndRestart();
    EXPECT_TRUE(app->AdsDisable());
    engine::Random::InitState(5);
    // Zero in 2000 draws shows that the random draw is overruled, not merely unlucky. Rewarded ads
    // keep their even chance below.
    EXPECT_EQ(CountTrue([&] { return app->IsInterstitialAdAvailable(); }), 0);
    EXPECT_EQ(CountTrue([&] { return app->IsInterstitialAdAvailableForTag("x"); }), 0);
    EXPECT_EQ(CountTrue([&] { return app->IsNativeAdReady(); }), 0);
    EXPECT_FALSE(app->IsBannerVisible());
    const int rewarded = CountTrue([&] { return app->IsIncentivizedAdAvailable(); });
    EXPECT_GT(rewarded, 900);
    EXPECT_LT(rewarded, 1100);
}

TEST_F(StandaloneServicesTest, RewardedAdsRewardAtOnceAndInterstitialsCompleteAtOnce) {
    engine::LogCapture log;
    int rewarded = 0;
    app->ShowIncentivizedAd([&](bool ok) { rewarded += ok ? 1 : 0; });
    app->ShowIncentivizedAdForTag("revive", [&](bool ok) { rewarded += ok ? 1 : 0; }, 5.0f);
    // Checked without a step in between: both callbacks must have run before the calls returned.
    EXPECT_EQ(rewarded, 2);
    int completed = 0;
    app->ShowInterstitialAdForTag("home", [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("ShowIncentivizedAd"));
    EXPECT_TRUE(log.Contains("ShowInterstitialAd:home"));
    for (int i = 0; i < 20; ++i) app->ShowInterstitialAd();  // shows about half of the time, never fails
}

TEST_F(StandaloneServicesTest, PurchaseIsStoredAndSavedAtOnce) {
    std::vector<std::string> results;
    app->IapBuy("com.game.noads", [&](bool ok, const std::string& id, const std::string& receipt) {
        // std::to_string turns the bool into 1 or 0, so a success reads as 1, the product id and
        // the receipt in brackets.
        results.push_back(std::to_string(ok) + id + "[" + receipt + "]");
    });
    EXPECT_EQ(results, std::vector<std::string>{"1com.game.noads[standalone-receipt:com.game.noads]"});
    CrashAndRestart();
    EXPECT_TRUE(app->IapHasPurchased("com.game.noads"));
}

TEST_F(StandaloneServicesTest, PurchaseWithoutCallbackStoresNothing) {
    // Without a callback to report to, the purchase is not carried out at all, and the product's
    // key is never written.
    app->IapBuy("com.game.noads", nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.game.noads"));
    EXPECT_FALSE(app->IapHasPurchased("com.game.noads"));
}

TEST_F(StandaloneServicesTest, RestoreReportsNoProducts) {
    int calls = 0;
    app->IapRestore([&](const auto& ids, const auto& receipts) {
        ++calls;
        // Both optionals are empty, which is different from a list with no entries: the callback
        // still runs once, but has nothing to hand over.
        EXPECT_FALSE(ids.has_value());
        EXPECT_FALSE(receipts.has_value());
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(StandaloneServicesTest, LoggedServices) {
    // For most of these services the log line is the only effect to check, so the texts must match
    // to the letter, double and trailing spaces included.
    engine::LogCapture log;
    app->ManuallyInitializeAds(TovuApplication::AdsType::Tovu_APPLOVING_ADS);
    app->SendEmail("Hi", "a@b.c", "Body");
    app->SetKeyValue2NativeCode("play_lev", "3");
    app->QuitApp();
    app->RateByUrl();
    app->RateInGame();
    app->Share("Look", "/tmp/p.png");
    app->InitAvidlyAdConfigWithGameAccountId("g1", true, false, nullptr);
    for (const char* line : {"手动初始化广告: Tovu_APPLOVING_ADS", "SendEmail: subject:Hi  recipients:a@b.c emailBody:Body",
                             "向原生代码写入 Key:play_lev Value:3", "QuitApp", "RateByUrl", "RateInGame",
                             "Look -  /tmp/p.png",
                             "InitAvidlyAdConfigWithGameAccountId:  gameAccountId:g1  completeTask:True  isPaid:False "})
        EXPECT_TRUE(log.Contains(line)) << line;
    // QuitApp() was called above but only logs; the application must not be asked to quit.
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_FALSE(app->CanRateInGame());
    EXPECT_TRUE(app->GetAvidlyAdConfigWithPlacementID("p").empty());
}

TEST_F(StandaloneServicesTest, IdentityAndAccounts) {
    EXPECT_EQ(app->channel(), TovuApplication::Channel::saffrell_h5);
    EXPECT_EQ(app->appTag(), "");
    engine::PlayerPrefs::SetString("channel", "android_oppo");
    engine::PlayerPrefs::SetString("app_tag", "1001-tt2");
    // The new values count at once, without a restart, because the preferences are read after the
    // application has started.
    EXPECT_EQ(app->channel(), TovuApplication::Channel::android_oppo);
    EXPECT_EQ(app->appTag(), "1001-tt2");
    engine::PlayerPrefs::SetString("channel", "not-a-channel");
    engine::LogCapture log;
    EXPECT_EQ(app->channel(), TovuApplication::Channel::saffrell_h5);
    EXPECT_EQ(app->channel(), TovuApplication::Channel::saffrell_h5);
    // The unknown name falls back to the default on both calls but is reported only once, so
    // repeated reads do not flood the log.
    EXPECT_EQ(log.Count("not a known channel"), 1);

    EXPECT_FALSE(app->FacebookHasAuthorized());
    EXPECT_EQ(app->FacebookUserId(), "none");
    std::string facebook;
    app->FacebookLogin([&](bool ok, const std::string& id) { facebook = std::to_string(ok) + id; });
    EXPECT_EQ(facebook, "0none");
    int verified = 0;
    app->DealRealNameVerified([&](TovuApplication::RealNameVerifiedResult r) { verified = static_cast<int>(r); });
    EXPECT_EQ(verified, 1);
    EXPECT_FALSE(app->leaderboardSupported());
    EXPECT_FALSE(app->ShowLeaderboard());
    EXPECT_TRUE(app->appTrackingTransparencyEnable());
}

TEST_F(StandaloneServicesTest, HapticsSwitchIsNotSavedByItself) {
    app->SetTapticImpactOpened(false);
    EXPECT_FALSE(app->IsTapticImpactOpened());
    CrashAndRestart();
    // The switch took effect at once but was never saved, so after the restart the key is missing
    // and the default of 1 comes back. A loss of focus would have saved it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTapticImpactOpened", 1), 1);
}

TEST_F(StandaloneServicesTest, RemoteGettersFallBackUnlessTheTypeMatches) {
    // With no remote data set yet the default is returned, and an empty object below gives the
    // same.
    EXPECT_EQ(app->GetRemoteInt("challengeCost", 3), 3);
    app->mRemoteJsonData = engine::Json::object();
    EXPECT_TRUE(app->GetRemoteBool("ads", true));
    app->mRemoteJsonData =
        engine::Json::parse(R"({"challengeCost": 5.0, "redeem": true, "limit": 7, "rate": 0.5, "name": "x", "big": 4294967296})");
    // Numbers are not converted: 5.0 is a floating-point value in JSON, so the integer getter
    // returns its default of 3. In the same way the integer 7 is refused by the float getter
    // further down.
    EXPECT_EQ(app->GetRemoteInt("challengeCost", 3), 3);
    EXPECT_TRUE(app->GetRemoteBool("redeem", false));
    EXPECT_EQ(app->GetRemoteInt("limit", 0), 7);
    // 4294967296 is 2^32 and does not fit a 32-bit int. Cutting it down would give 0; the default
    // of 1 shows that the value was refused.
    EXPECT_EQ(app->GetRemoteInt("big", 1), 1);
    EXPECT_FLOAT_EQ(app->GetRemoteFloat("rate", 0), 0.5f);
    EXPECT_FLOAT_EQ(app->GetRemoteFloat("limit", 2.5f), 2.5f);
    EXPECT_EQ(app->GetRemoteString("name", "d"), "x");
    EXPECT_FALSE(app->GetRemoteBool("limit", false));
}
