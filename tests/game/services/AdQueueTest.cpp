/*
 * Checks how ad callbacks travel from the ad thread to the game: they are queued in AdManager and
 * raised as events when the main thread steps a frame. The tests drive a scripted ad client and
 * listen on the event hub, while the fixture's server shows what was reported to the platform.
 * Work queued during a drain has to wait for the following frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "services/AdManager.h"

class AdQueueTest : public ServicesFixture {};

TEST_F(AdQueueTest, RewardAndCloseFromTheAdThreadAreRaisedNextFrameInOrderThenReported) {
    SDKController::AdInit();
    SDKController::AdInit();  // a login tried again
    EXPECT_EQ(ads_->rewardedRegistrations, 1);
    EXPECT_EQ(ads_->interstitialRegistrations, 1);
    EXPECT_EQ(ads_->appId, SDKController::settings().adAppId);
    EXPECT_TRUE(ads_->debugLog);
    EXPECT_EQ(ads_->autoLoadRewarded, std::vector<std::string>{SDKController::mPlacementId_rewardvideo_all()});
    ASSERT_EQ(ads_->extra.size(), 2u);
    EXPECT_EQ(ads_->extra[0], (std::pair<std::string, std::string>{"UserId", "test_user_id"}));

    std::vector<std::string> seen;
    EventController::rewardVideoWatchOverEvent().Add([&](bool w) {
        seen.push_back(w ? "reward" : "no reward");
        EXPECT_TRUE(server_->targets().empty());  // the report follows the event
    });
    EventController::adsVideoCloseEvent().Add([&] { seen.push_back("closed"); });
    std::thread adThread([this] {
        ads_->rewarded.onReward({"p", "{}", ""});
        ads_->rewarded.onClose({"p", "{}", ""});
    });
    // Joining first makes the next two checks exact: both callbacks are queued, and no event has
    // been raised because no frame has run.
    adThread.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(AdManager::Instance()->pendingCount(), 2u);
    engine_->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "closed"}));
    ASSERT_TRUE(StepUntil([this] { return !server_->targets().empty(); }));
    EXPECT_EQ(server_->targets().front().rfind("/v1/ad/behavior/reward?", 0), 0u);
}

TEST_F(AdQueueTest, WorkQueuedWhileTheDrainRunsWaitsForTheNextFrame) {
    AdManager* ads = AdManager::Instance();
    int closes = 0;
    EventController::adsVideoCloseEvent().Add([&] {
        // Queues more work from inside the drain, on the first close only; otherwise every frame
        // would queue another close. One close per frame shows that the drain doesn't pick up what
        // its own callbacks add.
        if (++closes == 1) ads->OnAdFinishedCallback();
    });
    ads->OnAdFinishedCallback();
    engine_->Step();
    EXPECT_EQ(closes, 1);
    engine_->Step();
    EXPECT_EQ(closes, 2);
}

TEST_F(AdQueueTest, RewardedVideoRequestAlwaysReportsTheClickAndShowsOnlyWhenReady) {
    SDKController::CreateRewardAd();
    EXPECT_EQ(ads_->rewardedShown, 0);
    ads_->rewardedReady = true;
    SDKController::CreateRewardAd();
    EXPECT_EQ(ads_->rewardedShown, 1);
    // Two requests give two clicks although a single video was shown, as the first came before the
    // video was ready.
    ASSERT_TRUE(StepUntil([this] { return server_->targets().size() >= 2; }));
    for (const std::string& t : server_->targets()) EXPECT_EQ(t.rfind("/v1/ad/behavior/click?", 0), 0u);
}
