/*
 * Drives the rewarded video and interstitial flows of GameManager, the events they report and the
 * bridge's handling of remote settings. The fixture replaces the video client by a hook that only
 * answers whether a video is ready; the tests then play the client's part by invoking the
 * EventController events themselves, in whatever order they want to check. Results are read from
 * the callbacks, the listener volume and the analytics sink. Hooks, events, GameManager and
 * analytics are shared by the process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/EventController.h"
#include "base/PlatformBridge.h"
#include "data/state/AdFlowHooks.h"
#include "data/state/GameManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/GameObject.h"
#include "tests/game/base/BridgeDoubles.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

class AdFlows : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        AdFlowHooks::ResetForTests();
        engine::Analytics::Start("test", "Taptap", std::filesystem::temp_directory_path() / "moto-adflows-analytics.jsonl");
        // Emptied after Start so that a test counts only the events it causes itself.
        engine::Analytics::ClearSink();
        engine::AudioListener::SetVolume(1.0f);
    }
    // The hooks and listeners hold references to the fixture and to locals of the test body, so
    // they are dropped before the next test can trigger them. The base fixture goes last,
    // mirroring SetUp.
    void TearDown() override {
        AdFlowHooks::ResetForTests();
        EventController::ClearForTests();
        GameManager::ResetForTests();
        engine::Analytics::ResetForTests();
        FrameworkFixture::TearDown();
    }
    void InstallBridge() {
        log_ = std::make_shared<BridgeCallLog>();
        bridge_ = engine::GameObject::Create("bridge")->AddComponent<DoubleBridge>(log_);
        // The lambdas copy this pointer instead of capturing the fixture, and both hand out the
        // same bridge.
        TovuApplication* installed = bridge_;
        PlatformBridge::Install([installed] { return installed; }, [installed] { return installed; });
    }
    // A video client that shows a video and keeps its outcome for the test.
    void VideoReady(bool ready) {
        AdFlowHooks::Install({[this, ready] {
            ++requests_;
            return ready;
        }, [this](const std::string& text) { toasts_.push_back(text); }, {}});
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& r : engine::Analytics::sink()) names.push_back(r.event);
        return names;
    }

    std::shared_ptr<BridgeCallLog> log_;
    DoubleBridge* bridge_ = nullptr;
    int requests_ = 0;
    std::vector<std::string> toasts_;
};

TEST_F(AdFlows, NoVideoReadyEndsAtOnceWithFalseAndRestoresTheVolume) {
    VideoReady(false);
    std::vector<bool> outcomes;
    int closed = 0;
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_gem_getfree,
                                     [&](bool ok) { outcomes.push_back(ok); }, [&] { ++closed; });
    // Everything has already happened when the call returns: one false, one close, one toast and
    // nothing left pending.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(GameManager::rewardVideoPending());
    EXPECT_EQ(toasts_.size(), 1u);
}

TEST_F(AdFlows, RetriedRequestsAddTheirListenersOnceSoOneOutcomePaysOnce) {
    VideoReady(true);
    int paid = 0;
    // The same request three times before any outcome, as when a player taps again. The client is
    // asked each time, but the listeners must be added once; otherwise the single true below would
    // pay 3 instead of 1.
    for (int i = 0; i < 3; ++i)
        GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_gem_getfree, [&](bool ok) { paid += ok; });
    // The game is muted while the video is pending and gets its volume back by the time the close
    // event has been handled.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EventController::rewardVideoWatchOverEvent().Invoke(true);
    EventController::rewardVideoWatchOverEvent().Invoke(true);  // late duplicate
    EventController::adsVideoCloseEvent().Invoke();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(requests_, 3);
    EXPECT_EQ(GameManager::playRewardsVideoTimes(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

// The close event alone must not settle the request, since the reward may arrive after it. The
// callback then asks for another video while the first outcome is still being delivered. That new
// request must neither receive the same true nor be cleared with the old one, so outcomes holds
// one entry until the second Invoke adds false.
TEST_F(AdFlows, CloseBeforeRewardStillPaysAndARequestFromTheCallbackStaysPending) {
    VideoReady(true);
    std::vector<bool> outcomes;
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_continue, [&](bool ok) {
        outcomes.push_back(ok);
        GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_continue,
                                         [&](bool again) { outcomes.push_back(again); });
    });
    EventController::adsVideoCloseEvent().Invoke();
    EventController::rewardVideoWatchOverEvent().Invoke(true);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_TRUE(GameManager::rewardVideoPending());
    EventController::rewardVideoWatchOverEvent().Invoke(false);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

TEST_F(AdFlows, InterstitialOfAClosedTagCallsBackAtOnceAndReportsFailed) {
    InstallBridge();
    GameManager::Init();
    // Drops what Init reported, so that the list below holds the interstitial's event alone.
    engine::Analytics::ClearSink();
    int called = 0;
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_end, [&] { ++called; });
    EXPECT_EQ(called, 1);  // within the first cool-down of the process
    ASSERT_EQ(Events(), std::vector<std::string>{"gt_ad_show_end"});
    EXPECT_EQ(engine::Analytics::sink().back().params.value("result", ""), "failed");
}

// One reported ad event and the parameters expected for it.
struct TrackAdCase {
    const char* name;
    GameManager::eAdsTag tag;
    const char* result;
    const char* adType;
    const char* positionType;
    // An empty result is left out instead of being sent as "", which is why those cases expect 5
    // parameters and the "failed" case 6.
    size_t parameterCount;  // with "channel"
};

class TrackAdTest : public AdFlows, public ::testing::WithParamInterface<TrackAdCase> {};

// The tag alone decides the ad type and the position type; even the tag none has a pair of its
// own, "rv" with "抽奖".
TEST_P(TrackAdTest, SendsTheAdParametersAndTheChannel) {
    const TrackAdCase& c = GetParam();
    GameManager::TrackAd(GameManager::eTrackAdBehavior::gt_ad_show_end, c.tag, c.result);
    ASSERT_EQ(engine::Analytics::sink().size(), 1u);
    const engine::Json& params = engine::Analytics::sink().back().params;
    EXPECT_EQ(params.size(), c.parameterCount);
    EXPECT_EQ(params.value("ad_type", ""), c.adType);
    EXPECT_EQ(params.value("ad_position", ""), std::string(GameManager::AdsTagName(c.tag)));
    EXPECT_EQ(params.value("ad_position_type", ""), c.positionType);
    EXPECT_TRUE(params.contains("channel"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrackAdTest,
    ::testing::Values(TrackAdCase{"interNoResult", GameManager::eAdsTag::inter_end, "", "inter", "解锁关卡", 5},
                      TrackAdCase{"rewardFailed", GameManager::eAdsTag::reward_game_continue, "failed", "rv", "复活", 6},
                      TrackAdCase{"noneIsLottery", GameManager::eAdsTag::none, "", "rv", "抽奖", 5},
                      TrackAdCase{"upgrade", GameManager::eAdsTag::reward_home_motor_upgrade, "", "rv", "升级物品", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFlows, RemoteNumbersOutsideTheirRangeFallBackAndRetriesAreCapped) {
    InstallBridge();
    bridge_->mRemoteJsonData = engine::Json{{"challengeCost", -4}, {"getfreeGemRewardCount", 70}};
    // -4 lies outside 0 to 1000, so the fallback 3 is returned; the value is not clamped to 0.
    EXPECT_EQ(bridge_->GetRemoteIntInRange("challengeCost", 3, 0, 1000), 3);
    EXPECT_EQ(GameManager::getfreeGemRewardCount(), 70);
    bridge_->mRemoteJsonData = engine::Json{{"getfreeGemRewardCount", -50}};
    // The same setting gave 70 above; a negative count is refused and the built-in 50 is used.
    EXPECT_EQ(GameManager::getfreeGemRewardCount(), 50);
    // Repeated failures raise the waiting time only up to the maximum, so after 80 of them it
    // equals the cap exactly.
    for (int i = 0; i < 80; ++i) bridge_->OnRemoteParamsDownloadFailed("x.config");
    EXPECT_EQ(bridge_->mNextRequestRemoteParamsTime, TovuApplication::kMaxRemoteParamsRetrySeconds);
}

// Plain http is accepted for the loopback address only, and the whole host has to match:
// 127.0.0.1.evil.org merely begins with that address and is refused.
TEST_F(AdFlows, OnlyHttpsOrLoopbackHttpConfigurationServices) {
    EXPECT_TRUE(TovuApplication::IsAllowedRemoteParamsHost("https://config.example.org"));
    EXPECT_TRUE(TovuApplication::IsAllowedRemoteParamsHost("http://127.0.0.1:8080"));
    EXPECT_FALSE(TovuApplication::IsAllowedRemoteParamsHost("http://config.example.org"));
    EXPECT_FALSE(TovuApplication::IsAllowedRemoteParamsHost("http://127.0.0.1.evil.org"));
    EXPECT_FALSE(TovuApplication::IsAllowedRemoteParamsHost(""));
}

}  // namespace
