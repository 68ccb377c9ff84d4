// Interstitial limits per tag (switch, daily maximum, cool-down, opening
// level) across the days, remote documents of the wrong types, and the
// remove-ads purchase and its restore.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "data/state/AdsControlInformation.h"
#include "data/state/GameManager.h"
#include "engine/core/LocalClock.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/game/base/BridgeDoubles.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

constexpr int64_t kMorning = 1'700'000'000'000;  // 2023-11-14 22:13 UTC
// 24 x 60 x 60 x 1000 milliseconds, so kMorning plus n times kDay is the same time of day n days
// later.
constexpr int64_t kDay = 86'400'000;

// Fixes the calendar clock and installs a bridge double, so that a test decides both times the
// limits depend on: LocalClock for the day and Time::unscaledTime for the cool-down.
class AdLimits : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        engine::LocalClock::SetFixedNow(kMorning);
        log_ = std::make_shared<BridgeCallLog>();
        bridge_ = engine::GameObject::Create("bridge")->AddComponent<DoubleBridge>(log_);
        TovuApplication* installed = bridge_;
        PlatformBridge::Install([installed] { return installed; }, [installed] { return installed; });
        engine::Analytics::Start("test", "Taptap", dir_ / "analytics.jsonl");
    }
    void TearDown() override {
        // Gives the real clock back; a fixed time would otherwise carry over into later tests.
        engine::LocalClock::SetFixedNow(std::nullopt);
        GameManager::ResetForTests();
        engine::Analytics::ResetForTests();
        StateFixture::TearDown();
    }

    // Init with a remote document whose keys are given without the A/B prefix.
    void InitWith(const engine::Json& unprefixed) {
        GameManager::Init();
        engine::Json document = engine::Json::object();
        // With the label A, "inter_end_cdSeconds" becomes "A_inter_end_cdSeconds". The label is
        // asked for at run time, so the tests hold for whichever one is in use.
        for (const auto& [key, value] : unprefixed.items()) document[ABTestManager::abtValue() + "_" + key] = value;
        bridge_->ApplyRemoteParamsDocument(document.dump());  // rebuilds the limits
    }

    // Tries one interstitial at the given second and tells whether it was shown, judged by the
    // "result" of the last analytics event. The callback has to come once in both cases, because
    // the game continues from it.
    bool ShowAt(float seconds, GameManager::eAdsTag tag = GameManager::eAdsTag::inter_end) {
        engine::Time::state().unscaledTime = seconds;
        // Shows that this attempt sent an event of its own; otherwise the result read below would
        // be that of an earlier attempt.
        const size_t before = engine::Analytics::sink().size();
        int called = 0;
        GameManager::PlayInterstitialAd(tag, [&] { ++called; });
        EXPECT_EQ(called, 1) << "the flow goes on either way";
        const auto& sink = engine::Analytics::sink();
        EXPECT_GT(sink.size(), before);
        return sink.back().params.value("result", "") == "success";
    }

    std::shared_ptr<BridgeCallLog> log_;
    DoubleBridge* bridge_ = nullptr;
};

// One try to show the ad, with the answer expected.
struct Attempt {
    // Seconds of the process, not of the day: they keep rising when day changes, so a new day does
    // not restart the cool-down.
    float seconds;
    int day;  // days after the first
    bool shown;
};

// A remote document, the player's progress and a series of attempts that run against the same
// GameManager, so each show counts towards the limits of the attempts after it.
struct LimitCase {
    const char* name;
    const char* document;  // keys after "<A/B label>_inter_end"
    // Compared with the tag's opening level: with _openLevel 3, a value of 2 shows nothing and 3
    // is enough.
    int playTimes;
    std::vector<Attempt> attempts;
};

class InterstitialLimits : public AdLimits, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InterstitialLimits, ShowsOnlyWithinTheTagsLimits) {
    engine::Json unprefixed = engine::Json::object();
    // Kept in a local because items() walks over this object for the length of the loop.
    const engine::Json document = engine::Json::parse(GetParam().document);
    for (const auto& [key, value] : document.items())
        unprefixed[std::string("inter_end") + key] = value;
    InitWith(unprefixed);
    ThemeManager::Instance().playTimes = GetParam().playTimes;
    for (const Attempt& a : GetParam().attempts) {
        // Set before each attempt, since the daily counter depends on the date at the moment of
        // the attempt.
        engine::LocalClock::SetFixedNow(kMorning + a.day * kDay);
        EXPECT_EQ(ShowAt(a.seconds), a.shown) << "at " << a.seconds << " s on day +" << a.day;
    }
}

// More than the cool-down has to pass: with 30 seconds and a show at 40, 70 is refused and 71
// allowed. Process start counts like a show at 0. In the daily case the attempt at 60 is 20
// seconds after the last show, beyond the cool-down of 10, so only the maximum of 2 stops it. The
// defaults are a cool-down of 60 seconds and opening level 5. A value of the wrong type leaves
// them in place, and 30.0 is not taken as an integer: the attempt at 50 is still refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialLimits,
    ::testing::Values(
        LimitCase{"CoolDownCountsFromProcessStart", R"({"_cdSeconds": 30})", 5, {{30, 0, false}, {31, 0, true}}},
        LimitCase{"CoolDownBetweenShows", R"({"_cdSeconds": 30})", 5, {{40, 0, true}, {70, 0, false}, {71, 0, true}}},
        LimitCase{"DailyMaximumThenTheNextDayAgain",
                  R"({"_maxTimes": 2, "_cdSeconds": 10})",
                  5,
                  {{20, 0, true}, {40, 0, true}, {60, 0, false}, {80, 1, true}, {100, 1, true}, {120, 1, false}}},
        LimitCase{"SwitchedOff", R"({"_open": false})", 9, {{100, 0, false}, {500, 1, false}}},
        LimitCase{"BelowTheOpeningLevel", R"({"_openLevel": 3})", 2, {{100, 0, false}}},
        LimitCase{"AtTheOpeningLevel", R"({"_openLevel": 3})", 3, {{100, 0, true}}},
        LimitCase{"DefaultsOpenAtTheFifthLevelAfterAMinute", "{}", 5, {{60, 0, false}, {61, 0, true}}},
        LimitCase{"WrongTypesKeepTheDefaults",
                  R"({"_open": 0, "_maxTimes": "1", "_cdSeconds": 30.0, "_openLevel": true})",
                  5,
                  {{50, 0, false}, {61, 0, true}, {122, 0, true}, {183, 0, true}}},
        LimitCase{"NumbersOutOfRangeKeepTheDefaults",
                  R"({"_maxTimes": -1, "_cdSeconds": -30, "_openLevel": -2})",
                  4,
                  {{100, 0, false}}},
        LimitCase{"ZeroMaximumNeverShows", R"({"_maxTimes": 0})", 9, {{100, 0, false}, {200, 1, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdLimits, EachTagCountsItsOwnShowsAndANewDocumentRefillsTodaysCounters) {
    // Cool-downs of 0 leave the counters as the only thing that can refuse a show here.
    InitWith({{"inter_end_maxTimes", 1}, {"inter_end_cdSeconds", 0}, {"inter_challenge_end_cdSeconds", 0}});
    ThemeManager::Instance().playTimes = 5;
    EXPECT_TRUE(ShowAt(10, GameManager::eAdsTag::inter_end));
    // The single show of the day was used at 10.
    EXPECT_FALSE(ShowAt(20, GameManager::eAdsTag::inter_end));
    EXPECT_TRUE(ShowAt(30, GameManager::eAdsTag::inter_challenge_end)) << "another tag has its own counter";
    EXPECT_EQ(GameManager::AdsCI(GameManager::eAdsTag::inter_end)->dayRemainTimes(), 0);
    bridge_->ApplyRemoteParamsDocument(engine::Json{{ABTestManager::abtValue() + "_inter_end_maxTimes", 3}}.dump());
    // The counter starts again at the new maximum: 3, not 3 minus the show already made today.
    EXPECT_EQ(GameManager::AdsCI(GameManager::eAdsTag::inter_end)->dayRemainTimes(), 3);
}

// The video is watched at 100, so the 30 seconds run from there: 120 is refused and 131 allowed.
// Counted from process start, 120 would have been shown.
TEST_F(AdLimits, AWatchedRewardedVideoRestartsTheInterstitialCoolDown) {
    InitWith({{"inter_end_cdSeconds", 30}});
    ThemeManager::Instance().playTimes = 5;
    engine::Time::state().unscaledTime = 100;
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_gem_getfree, [](bool) {});
    EventController::rewardVideoWatchOverEvent().Invoke(true);
    EXPECT_FALSE(ShowAt(120));
    EXPECT_TRUE(ShowAt(131));
}

// ---- purchases ----------------------------------------------------------------

// The store's answers, scripted per test.
class ScriptedPurchases : public PurchaseService {
public:
    // The defaults describe a purchase that succeeds, so a test changes only the part it is about.
    bool success = true;
    std::optional<std::string> boughtId;  // the product asked for when empty
    std::string receipt = "receipt-1";
    // No value and an empty list are different answers, and both are passed on as they are.
    std::optional<std::vector<std::string>> restoredIds;
    std::optional<std::vector<std::string>> restoredReceipts;
    bool IapCanBuy() override { return true; }
    void SyncNetIapProducts() override {}
    // Answers before returning, so a test can check the outcome right after the call. An empty
    // callback is skipped.
    void IapBuy(const std::string& id, const TovuApplication::PurchaseCallback& callback) override {
        if (callback) callback(success, boughtId.value_or(id), receipt);
    }
    void IapRestore(const TovuApplication::RestoreCallback& callback) override {
        if (callback) callback(restoredIds, restoredReceipts);
    }
};

// Adds a scripted store to the bridge and records what a purchase leads to: the callback results
// in outcomes_ and the number of onAdsRemoved notifications in removed_.
class Purchases : public AdLimits {
protected:
    // The bridge on `channel` (the shipped catalogue of saffrell_h5 starts
    // with the remove-ads product) with scripted store answers.
    ScriptedPurchases& UseStore(TovuApplication::Channel channel = TovuApplication::Channel::saffrell_h5) {
        auto identity = std::make_unique<BuildIdentityDouble>(log_);
        identity->channelValue = channel;
        auto store = std::make_unique<ScriptedPurchases>();
        // Taken before the pointer is moved away. The bridge then owns the store, but the object
        // itself stays where it is, so the test can go on changing its answers through this
        // reference.
        ScriptedPurchases& raw = *store;
        BridgeServices services;
        services.identity = std::move(identity);
        services.purchases = std::move(store);
        bridge_->ReplaceServices(std::move(services));
        // Runs after the services are replaced, so that Init already works with the chosen channel
        // and the scripted store.
        GameManager::Init();
        GameManager::onAdsRemoved().Add([this] { ++removed_; });
        // Leaves out the events of Init, so Result sees only what the purchase or restore reports.
        engine::Analytics::ClearSink();
        return raw;
    }
    // The "result" of the first event with this name. An event without that parameter gives "",
    // and "not sent" means there was no such event, so a missing report cannot pass for a failed
    // one.
    std::string Result(const char* event) const {
        for (const auto& r : engine::Analytics::sink())
            if (r.event == event) return r.params.value("result", "");
        return "not sent";
    }
    std::vector<bool> outcomes_;
    int removed_ = 0;
};

// The store's answer to a purchase and whether the ads may go away because of it.
struct BuyCase {
    const char* name;
    bool success;
    std::optional<std::string> boughtId;
    std::string receipt;
    bool granted;
};

class RemoveAdsPurchase : public Purchases, public ::testing::WithParamInterface<BuyCase> {};

// The callback, the stored flag, the notification and the analytics event have to agree. A refused
// purchase still calls back with false and is still reported, but it notifies nobody.
TEST_P(RemoveAdsPurchase, GrantsOnlyTheAskedProductWithAReceipt) {
    ScriptedPurchases& store = UseStore();
    store.success = GetParam().success;
    store.boughtId = GetParam().boughtId;
    store.receipt = GetParam().receipt;
    // ASSERT, because the next line dereferences the product.
    ASSERT_NE(GameManager::noadsIapProduct(), nullptr);
    EXPECT_EQ(GameManager::noadsIapProduct()->productId(), "com.oruk.motoracer.noads");
    GameManager::RemoveAds([this](bool ok) { outcomes_.push_back(ok); });
    EXPECT_EQ(outcomes_, std::vector<bool>{GetParam().granted});
    EXPECT_EQ(GameManager::hasRemoveAds(), GetParam().granted);
    EXPECT_EQ(removed_, GetParam().granted ? 1 : 0);
    EXPECT_EQ(Result("gt_noAdsClick"), GetParam().granted ? "True" : "False");
}

// Each refused case differs from "Bought" in one point: the store's answer, the receipt or the
// product id. All three therefore have to be checked before the removal is granted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveAdsPurchase,
    ::testing::Values(BuyCase{"Bought", true, std::nullopt, "receipt-1", true},
                      BuyCase{"StoreSaysNo", false, std::nullopt, "receipt-1", false},
                      BuyCase{"EmptyReceipt", true, std::nullopt, "", false},
                      BuyCase{"AnotherProduct", true, std::string("com.oruk.motoracer.gems1"), "receipt-1", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The second request gets no answer, not even true, so a caller must not wait for the callback
// once the ads are gone.
TEST_F(Purchases, RemoveAdsWhenAlreadyRemovedNeverCallsBack) {
    UseStore();
    GameManager::RemoveAds([this](bool ok) { outcomes_.push_back(ok); });
    ASSERT_TRUE(GameManager::hasRemoveAds());
    GameManager::RemoveAds([this](bool ok) { outcomes_.push_back(ok); });
    EXPECT_EQ(outcomes_, std::vector<bool>{true});
}

// The scripted store would still say yes; the refusal comes from having no product to ask for. The
// caller gets its false and the event is sent all the same.
TEST_F(Purchases, AChannelWithoutACatalogueReportsTheRemoveAdsPurchaseAsFailed) {
    UseStore(TovuApplication::Channel::android_oppo);
    EXPECT_EQ(GameManager::noadsIapProduct(), nullptr);
    GameManager::RemoveAds([this](bool ok) { outcomes_.push_back(ok); });
    EXPECT_EQ(outcomes_, std::vector<bool>{false});
    EXPECT_FALSE(GameManager::hasRemoveAds());
    EXPECT_EQ(Result("gt_noAdsClick"), "False");
}

// What the store gives back, whether that removes the ads, and what is reported.
struct RestoreCase {
    const char* name;
    std::optional<std::vector<std::string>> ids;
    std::optional<std::vector<std::string>> receipts;
    bool granted;
    // Differs from granted: "True" means that the store returned at least one product, even if the
    // removal was not among them or had no receipt.
    const char* reported;
};

class RestorePurchases : public Purchases, public ::testing::WithParamInterface<RestoreCase> {};

// The caller hears back once in each case, but without a success flag, so hasRemoveAds is where
// the outcome shows.
TEST_P(RestorePurchases, RestoresTheRemovalOnlyWithItsReceiptAndAlwaysCallsBack) {
    ScriptedPurchases& store = UseStore();
    store.restoredIds = GetParam().ids;
    store.restoredReceipts = GetParam().receipts;
    int called = 0;
    GameManager::Restore([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(GameManager::hasRemoveAds(), GetParam().granted);
    EXPECT_EQ(removed_, GetParam().granted ? 1 : 0);
    EXPECT_EQ(Result("gt_restoreClick"), GetParam().reported);
}

using Ids = std::vector<std::string>;
// In the granted case the removal product is second in the list and has the non-empty receipt
// "r2". An empty receipt and a missing receipt list both prevent the grant, yet are reported as
// "True" because a product came back. Only a missing or empty list of ids is reported as "False".
INSTANTIATE_TEST_SUITE_P(
    Cases, RestorePurchases,
    ::testing::Values(
        RestoreCase{"NothingToRestore", std::nullopt, std::nullopt, false, "False"},
        RestoreCase{"EmptyList", Ids{}, Ids{}, false, "False"},
        RestoreCase{"RemovalWithReceipt", Ids{"com.oruk.motoracer.gems1", "com.oruk.motoracer.noads"},
                    Ids{"r1", "r2"}, true, "True"},
        RestoreCase{"RemovalWithoutReceipt", Ids{"com.oruk.motoracer.noads"}, Ids{""}, false, "True"},
        RestoreCase{"ReceiptsMissing", Ids{"com.oruk.motoracer.noads"}, std::nullopt, false, "True"},
        RestoreCase{"OtherProductsOnly", Ids{"com.oruk.motoracer.gems2"}, Ids{"r"}, false, "True"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
