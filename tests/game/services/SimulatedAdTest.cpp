// The ad stand-in as the player meets it: a full-screen simulated ad that
// counts down in game time, then offers its close button and, when nobody
// presses it, closes itself; only then does the client report, from its
// worker thread, in the configured order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "app/standalone/StandaloneAdClient.h"
#include "data/state/AdFlowHooks.h"
#include "services/AdManager.h"
#include "services/SimulatedAdPanel.h"

namespace {

using Client = engine::StandaloneAdMediationClient;

// Puts the standalone ad client in the place of the scripted one and follows an ad through its
// whole path: the panel counts down on the main thread, the client reports from its worker, and
// the game hears of it in a later frame.
class SimulatedAdTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The base fixture has just installed its scripted ads; they are taken out so that each
        // test begins with no client until it calls InstallClient.
        engine::AdMediationClient::ResetForTests();
    }
    void TearDown() override {
        // These statics are not covered by the base fixture's Reset. They are cleared while the
        // engine still exists, since the base TearDown destroys it.
        StandaloneAdClient::ResetForTests();
        AdFlowHooks::ResetForTests();
        GameManager::ResetForTests();
        ServicesFixture::TearDown();
    }

    // The settings' orders, a one-second countdown and a half-second wait.
    std::shared_ptr<Client> InstallClient(Client::PlaybackOrder rewarded, Client::InterstitialOrder interstitial) {
        OnlineServiceSettings& s = SDKController::settings();
        s.adPlaybackOrder = rewarded;
        s.adInterstitialOrder = interstitial;
        s.adCountdownSeconds = 1.0f;
        s.adAutoCloseSeconds = 0.5f;
        client_ = StandaloneAdClient::Install(s);
        Client::RewardedHandlers closeThread;
        // Notes the thread on which the close report arrives. The id keeps its default value,
        // which belongs to no thread, as long as no close has been reported.
        closeThread.onClose = [this](const auto&) { reportThread_ = std::this_thread::get_id(); };
        client_->AddRewardedHandlers(std::move(closeThread));
        SDKController::AdInit();
        const std::string& placement = SDKController::mPlacementId_rewardvideo_all();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function must return the client.
        EXPECT_TRUE(StepUntil([&] {
            return client_->IsRewardedReady(placement) && client_->IsInterstitialReady(placement);
        }));
        return client_;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Step();
    }

    std::shared_ptr<Client> client_;
    std::thread::id reportThread_;
};

// The playback order given to the client and the game events that must follow from it, in
// sequence.
struct RewardedCase {
    const char* name;
    Client::PlaybackOrder order;
    std::vector<std::string> seen;
};

class SimulatedRewardedAd : public SimulatedAdTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(SimulatedRewardedAd, CountsDownClosesItselfThenReportsInTheClientsOrder) {
    InstallClient(GetParam().order, Client::InterstitialOrder::ShowThenClose);
    std::vector<std::string> seen;
    EventController::rewardVideoWatchOverEvent().Add([&](bool w) { seen.push_back(w ? "reward" : "no reward"); });
    EventController::adsVideoCloseEvent().Add([&] { seen.push_back("closed"); });
    ASSERT_TRUE(SDKController::CreateRewardAd());

    SimulatedAdPanel* panel = SimulatedAdPanel::Live();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->rewarded());
    // 30 frames are 0.5 s of the one-second countdown. The half second left is shown as 1, so the
    // display rounds up.
    Frames(30);  // half the countdown, in game time
    ASSERT_EQ(SimulatedAdPanel::Live(), panel);
    EXPECT_FALSE(panel->closeShown());
    EXPECT_EQ(panel->secondsLeft(), 1);
    panel->Close();  // the button is not there yet
    EXPECT_EQ(SimulatedAdPanel::Live(), panel);
    // 70 frames in all, about 1.17 s: past the countdown at 1 s but before the ad closes itself at
    // 1.5 s, so the button is there and the panel still open.
    Frames(40);
    ASSERT_EQ(SimulatedAdPanel::Live(), panel);
    EXPECT_TRUE(panel->closeShown());
    EXPECT_TRUE(seen.empty()) << "nothing is reported while the ad is on screen";

    const std::string& placement = SDKController::mPlacementId_rewardvideo_all();
    // The next video loads once the shown one has reported everything.
    ASSERT_TRUE(StepUntil([&] { return !SimulatedAdPanel::Live() && client_->IsRewardedReady(placement); }));
    // Reports from the client's thread are raised on the main thread during a step, so one more
    // frame delivers what was queued last.
    engine_->Step();
    EXPECT_EQ(seen, GetParam().seen);
    // A failed playback raises no close event, so there is no reporting thread to check in that
    // case.
    if (GetParam().order != Client::PlaybackOrder::PlayFailure) {
        EXPECT_NE(reportThread_, std::thread::id());
        EXPECT_NE(reportThread_, std::this_thread::get_id()) << "the client reports from its own thread";
    }
}

// An ad closed without a reward gives only "closed" and no separate "no reward" event, and a
// failed playback gives no events at all.
INSTANTIATE_TEST_SUITE_P(
    Orders, SimulatedRewardedAd,
    ::testing::Values(RewardedCase{"RewardThenClose", Client::PlaybackOrder::RewardThenClose, {"reward", "closed"}},
                      RewardedCase{"CloseThenReward", Client::PlaybackOrder::CloseThenReward, {"closed", "reward"}},
                      RewardedCase{"CloseOnly", Client::PlaybackOrder::CloseOnly, {"closed"}},
                      RewardedCase{"PlayFailure", Client::PlaybackOrder::PlayFailure, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatedAdTest, WatchedVideoPaysTheRewardOnceThroughTheGamesFlow) {
    InstallClient(Client::PlaybackOrder::CloseThenReward, Client::InterstitialOrder::ShowThenClose);
    // Only the first hook is filled in, with the call that shows a rewarded ad; it is how
    // GameManager reaches the ad client here.
    AdFlowHooks::Install({[] { return SDKController::CreateRewardAd(); }, {}, {}});
    std::vector<bool> outcomes;
    int closed = 0;
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_gem_getfree,
                                     [&](bool ok) { outcomes.push_back(ok); }, [&] { ++closed; });
    ASSERT_NE(SimulatedAdPanel::Live(), nullptr);
    // The close is reported before the reward in this order, so waiting for the close alone could
    // end too early. The extra frames afterwards would bring out a second payment.
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty() && closed > 0; }));
    Frames(5);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GameManager::playRewardsVideoTimes(), 1);
}

TEST_F(SimulatedAdTest, TheCloseButtonEndsTheAdAtOnceAndADestroyedPanelStillReports) {
    InstallClient(Client::PlaybackOrder::RewardThenClose, Client::InterstitialOrder::ShowThenClose);
    int finished = 0;
    SimulatedAdPanel* panel = SimulatedAdPanel::Present(true, [&] { ++finished; }, {0.5f, 60.0f});
    // The countdown of 0.5 s is 30 frames, so 31 pass it, while the 60 s wait keeps the panel from
    // closing itself.
    Frames(31);
    ASSERT_TRUE(panel->closeShown());
    panel->Close();
    // The second call must change nothing: the callback runs once for each panel however often
    // Close is called.
    panel->Close();
    EXPECT_EQ(finished, 1);
    engine_->Step();
    EXPECT_EQ(SimulatedAdPanel::Live(), nullptr);

    panel = SimulatedAdPanel::Present(false, [&] { ++finished; }, {5.0f, 5.0f});
    // The count is checked without a step in between, so the callback has to run within the
    // destruction itself.
    engine::Object::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(finished, 2) << "an ad taken away early still ends, so nobody waits for it";
}

struct InterstitialCase {
    const char* name;
    Client::InterstitialOrder order;
};

class SimulatedInterstitial : public SimulatedAdTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(SimulatedInterstitial, EndsOnceOnTheMainThreadAfterThePanelCloses) {
    InstallClient(Client::PlaybackOrder::RewardThenClose, GetParam().order);
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> ends;
    ASSERT_TRUE(StandaloneAdClient::ShowInterstitial(SDKController::mPlacementId_rewardvideo_all(),
                                                     [&] { ends.push_back(std::this_thread::get_id()); }));
    SimulatedAdPanel* panel = SimulatedAdPanel::Live();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->rewarded());
    // Showing the ad uses it up; the placement becomes ready again only when the next one has
    // loaded, which the wait below includes.
    EXPECT_FALSE(StandaloneAdClient::IsInterstitialReady(SDKController::mPlacementId_rewardvideo_all()));
    // 60 frames cover the one-second countdown but not the half second after it, so the panel is
    // still up and no end may have been reported.
    Frames(60);
    EXPECT_TRUE(ends.empty());
    const std::string& placement = SDKController::mPlacementId_rewardvideo_all();
    ASSERT_TRUE(StepUntil([&] { return !ends.empty() && client_->IsInterstitialReady(placement); }));
    // Leaves room for a second report: FailureThenClose gives two for the same ad, and the list
    // must still hold a single entry, made on the main thread.
    Frames(5);
    EXPECT_EQ(ends, std::vector<std::thread::id>{main});
}

INSTANTIATE_TEST_SUITE_P(Orders, SimulatedInterstitial,
                         ::testing::Values(InterstitialCase{"ShowThenClose", Client::InterstitialOrder::ShowThenClose},
                                           InterstitialCase{"PlayFailure", Client::InterstitialOrder::PlayFailure},
                                           InterstitialCase{"FailureThenClose",
                                                            Client::InterstitialOrder::FailureThenClose}),
                         [](const auto& info) { return std::string(info.param.name); });

// InstallClient is not called, so no client can have an ad ready. The false return is the whole
// answer: the callback is not kept for later, so a caller must carry on by itself and not wait for
// it.
TEST_F(SimulatedAdTest, NoInterstitialReadyShowsNothingAndDoesNotCallBack) {
    int ends = 0;
    EXPECT_FALSE(StandaloneAdClient::ShowInterstitial("b0123456789abc", [&] { ++ends; }));
    EXPECT_EQ(SimulatedAdPanel::Live(), nullptr);
    EXPECT_EQ(ends, 0);
}

}  // namespace
