/*
 * Checks two paths out of the SDK layer. Track calls reach the Analytics sink as events named
 * after their enum value, with no parameters. Ad callbacks made on a foreign thread wait in
 * AdManager's queue until the next engine step raises them as game events, in the order they
 * arrived.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/SDKControllerBase.h"
#include "services/AdManager.h"
#include "services/SDKController.h"
#include "tests/game/app/AppFixture.h"

class SdkControllerTest : public AppFixture {};

TEST_F(SdkControllerTest, TrackSendsTheValueNameWithAnEmptyLabel) {
    SDKControllerBase::InitSDK();
    // Emptied after initialisation, so that entries 0 and 1 are exactly the two Track calls below.
    engine::Analytics::ClearSink();
    SDKController::Track(TrackData::TrackType::gameRevivalTimes);
    SDKController::Track(TrackData::TrackType::bossChallengePeopleCount);
    ASSERT_EQ(engine::Analytics::sink().size(), 2u);
    EXPECT_EQ(engine::Analytics::sink()[0].event, "gameRevivalTimes");
    EXPECT_EQ(engine::Analytics::sink()[1].event, "bossChallengePeopleCount");
    EXPECT_TRUE(engine::Analytics::sink()[0].params.empty());
    EXPECT_EQ(TrackData::Name(TrackData::TrackType::golfUserCount), "golfUserCount");
}

TEST_F(SdkControllerTest, AdQueueRaisesOnTheMainThreadInOrder) {
    AdManager* ads = AdManager::Instance();
    std::vector<std::string> seen;
    EventController::rewardVideoWatchOverEvent().Add(
        [&](bool w) { seen.push_back(w ? "watched" : "skipped"); });
    EventController::adsVideoCloseEvent().Add([&] { seen.push_back("closed"); });
    std::thread sdk([ads] {
        ads->OnAdFinishedCallback(false);
        ads->OnAdFinishedCallback();
    });
    // After the join both callbacks have returned, so an empty list proves that they were queued
    // and not raised on the calling thread.
    sdk.join();
    EXPECT_TRUE(seen.empty());
    engine_->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"skipped", "closed"}));
    EXPECT_EQ(ads->pendingCount(), 0u);
}
