/*
 * Checks that a bridge sends each operation to the right service, hands back that service's answer
 * and lets services be exchanged. A table of ForwardCase rows drives the forwarding checks: each
 * row makes one call on the bridge and names the log entry that must come last. The other tests
 * use the same fixture to compare answers or the complete list of calls. The final one covers
 * PlatformBridge, which holds process-wide state that TearDown has to clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "tests/game/GameFixtureBase.h"
#include "tests/game/base/BridgeDoubles.h"

namespace {

// A bridge built with the service doubles on a fresh engine and store.
class BridgeFixture : public GameFixtureBase {
protected:
    // The order matters: the data folder is opened before the engine is made, and the engine
    // exists before the game object that carries the bridge.
    void SetUp() override {
        OpenDataFolder("moto-base-");
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 3});
        log_ = std::make_shared<BridgeCallLog>();
        bridge_ = engine::GameObject::Create("bridge")->AddComponent<DoubleBridge>(log_);
        // Drops calls logged while the bridge was being built and added, so tests can compare the
        // whole list with just their own calls.
        log_->calls.clear();
    }
    // PlatformBridge is reset first because the functions a test installed may hold a raw pointer
    // to the bridge. The engine goes next, and the data folder is closed last.
    void TearDown() override {
        PlatformBridge::ResetForTests();
        engine_.reset();
        CloseDataFolder();
    }

    std::shared_ptr<BridgeCallLog> log_;
    // Borrowed from the game object that carries the component; the fixture must not delete it.
    DoubleBridge* bridge_ = nullptr;
};

struct ForwardCase {
    std::string name;
    std::function<void(TovuApplication&)> call;
    std::string expected;  // the last call the services saw
};

// GoogleTest finds this by its name and argument type, and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the existing fixture through WithParamInterface, which leaves
// BridgeFixture itself usable for the plain TEST_F cases below.
class BridgeForwarding : public BridgeFixture, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(BridgeForwarding, EachOperationReachesTheServiceOfItsConcern) {
    GetParam().call(*bridge_);
    // Compares the last entry and not the whole list, since an operation may ask a question first:
    // ShowInterstitialAd checks that an ad is available before showing it.
    EXPECT_EQ(log_->last(), GetParam().expected);
}

using App = TovuApplication;
// The final lambda turns each row's name into part of the test name, so names must be unique and
// free of spaces and punctuation. Rows for calls with default arguments also pin those defaults,
// such as the "banner" tag and the offset 0 for a native ad.
INSTANTIATE_TEST_SUITE_P(
    Operations, BridgeForwarding,
    ::testing::Values(
        ForwardCase{"BannerWithoutTagUsesBanner", [](App& a) { a.ShowBanner(true); },
                    "ads.ShowBanner(banner)"},
        ForwardCase{"DisableAdsHidesTheBanner", [](App& a) { a.DisableAds(); }, "ads.HideBanner"},
        ForwardCase{"InterstitialWhenAvailable", [](App& a) { a.ShowInterstitialAd(); },
                    "ads.ShowInterstitialAd"},
        ForwardCase{"InterstitialForTag", [](App& a) { a.ShowInterstitialAdForTag("home"); },
                    "ads.ShowInterstitialAdForTag(home)"},
        ForwardCase{"RewardedWithoutWaitLimit", [](App& a) { a.ShowIncentivizedAd(nullptr); },
                    "ads.ShowIncentivizedAd"},
        ForwardCase{"RewardedWithWaitLimit", [](App& a) { a.ShowIncentivizedAd(nullptr, 3.0f); },
                    "ads.ShowIncentivizedAd(wait)"},
        ForwardCase{"NativeAdAtTheTop", [](App& a) { a.ShowNativeAd(); }, "ads.ShowNativeAd(0)"},
        ForwardCase{"Purchase", [](App& a) { a.IapBuy("noads", nullptr); }, "purchases.IapBuy(noads)"},
        ForwardCase{"Restore", [](App& a) { a.IapRestore(nullptr); }, "purchases.IapRestore"},
        ForwardCase{"AnalyticsWithKey", [](App& a) { a.AnalyticsCustom("run", "time", 3); },
                    "analytics.AnalyticsCustom(run, time)"},
        ForwardCase{"Haptics", [](App& a) { a.TapticImpact(App::TapticImpactType::Heavy); },
                    "haptics.TapticImpact(2)"},
        ForwardCase{"RealNameInfo", [](App& a) { a.GetRealNameVerifiedInfo(); },
                    "realName.GetRealNameVerifiedInfo"},
        ForwardCase{"ClearNotifications", [](App& a) { a.ClearAllLocalNotifications(); },
                    "notifications.ClearAllLocalNotifications"},
        ForwardCase{"ReportScore", [](App& a) { a.ReportScoreToLeaderboard(77, "best"); },
                    "leaderboards.ReportScoreToLeaderboard(77, best)"},
        ForwardCase{"SocialSignIn", [](App& a) { a.Login(); }, "socialSignIn.Login"},
        ForwardCase{"FacebookLogout", [](App& a) { a.FacebookLogout(); }, "socialSignIn.FacebookLogout"},
        ForwardCase{"ShareAnImagePath", [](App& a) { a.Share("shot.png"); }, "shell.Share(, shot.png)"},
        ForwardCase{"KeyValueToNative", [](App& a) { a.SetKeyValue2NativeCode("play_lev", "3"); },
                    "shell.SetKeyValue2NativeCode(play_lev=3)"},
        ForwardCase{"Quit", [](App& a) { a.QuitApp(); }, "shell.QuitApp"},
        ForwardCase{"AppTag", [](App& a) { (void)a.appTag(); }, "identity.appTag"},
        ForwardCase{"DeviceId", [](App& a) { (void)a.udid(); }, "identity.udid"}),
    [](const ::testing::TestParamInfo<ForwardCase>& info) { return info.param.name; });

TEST_F(BridgeFixture, AnswersComeFromTheServices) {
    EXPECT_EQ(bridge_->channel(), TovuApplication::Channel::android_googleplay);
    EXPECT_EQ(bridge_->appTag(), "1001-tt2");
    EXPECT_EQ(bridge_->GetBannerHeight(), 42);
    EXPECT_TRUE(bridge_->leaderboardSupported());
    EXPECT_TRUE(bridge_->ShowLeaderboard());
    EXPECT_EQ(bridge_->FacebookUserId(), "fb-double");
    EXPECT_FALSE(bridge_->appTrackingTransparencyEnable());
    EXPECT_EQ(bridge_->GetAvidlyAdConfigWithPlacementID("p").at("placement"), "double");
    TovuApplication::RealNameVerifiedResult result{};
    // The double answers before the call returns, so capturing a local by reference works and the
    // result can be checked on the next line.
    bridge_->DealRealNameVerified([&](TovuApplication::RealNameVerifiedResult r) { result = r; });
    EXPECT_EQ(result, TovuApplication::RealNameVerifiedResult::FailNet);
}

TEST_F(BridgeFixture, InterstitialWithoutCallbackShowsNothingWhenNoneIsAvailable) {
    // The cast holds because DoubleBridgeServices put an AdServiceDouble in this slot.
    static_cast<AdServiceDouble*>(bridge_->services().ads.get())->available = false;
    bridge_->ShowInterstitialAd();
    bridge_->ShowInterstitialAdForTag("home");
    // The complete list is compared: one question for each call and no show entry after either.
    EXPECT_EQ(log_->calls, (std::vector<std::string>{"ads.IsInterstitialAdAvailable",
                                                     "ads.IsInterstitialAdAvailableForTag"}));
}

TEST_F(BridgeFixture, ReplacingServicesSwapsOnlyTheFilledSlots) {
    auto other = std::make_shared<BridgeCallLog>();
    // Only the haptics slot is filled. The empty ones must leave the bridge's present services in
    // place and not overwrite them with null.
    BridgeServices partial;
    partial.haptics = std::make_unique<HapticsServiceDouble>(other);
    bridge_->ReplaceServices(std::move(partial));
    bridge_->TapticImpact(TovuApplication::TapticImpactType::Light);
    bridge_->QuitApp();
    // The haptic call lands in the new log alone, while QuitApp still reaches the old shell double
    // and the old log.
    EXPECT_EQ(other->calls, std::vector<std::string>{"haptics.TapticImpact(0)"});
    EXPECT_EQ(log_->calls, std::vector<std::string>{"shell.QuitApp"});
    EXPECT_TRUE(bridge_->services().complete());
}

TEST_F(BridgeFixture, TheLowerLayersSeeNoBridgeUntilOneIsInstalled) {
    // The fixture has already created a bridge, so these checks show that creating one does not
    // install it.
    EXPECT_FALSE(PlatformBridge::installed());
    EXPECT_EQ(PlatformBridge::Instance(), nullptr);
    EXPECT_EQ(PlatformBridge::Existing(), nullptr);
    // A lambda cannot capture a member by name, so the pointer is copied to a local first. The
    // installed functions then hold the bridge's address and not the fixture's.
    TovuApplication* bridge = bridge_;
    PlatformBridge::Install([bridge] { return bridge; }, [bridge] { return bridge; });
    EXPECT_EQ(PlatformBridge::Instance(), bridge_);
    EXPECT_EQ(PlatformBridge::Existing(), bridge_);
}

}  // namespace
