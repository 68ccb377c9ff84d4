#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/platform/StandaloneAdMediationClient.h"
#include "services/AdManager.h"

namespace {

using Order = engine::StandaloneAdMediationClient::PlaybackOrder;

struct OrderCase {
    const char* name;
    const char* setting;
    std::vector<std::string> seen;  // the game's events, in the order raised
};

// The stand-in plays the video on its worker thread; AdManager brings each
// callback to the main thread in the order it came.
class AdPlaybackOrderTest : public ServicesFixture, public ::testing::WithParamInterface<OrderCase> {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        client_ = std::make_shared<engine::StandaloneAdMediationClient>();
        engine::AdMediationClient::Install(client_);
    }

    // Steps frames (letting the worker run) until `done` or a generous budget ends.
    template <class Done>
    bool Frames(Done done) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (done()) return true;
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::shared_ptr<engine::StandaloneAdMediationClient> client_;
};

TEST_P(AdPlaybackOrderTest, TheGameSeesTheOutcomesInTheClientsOrder) {
    const auto order = engine::StandaloneAdMediationClient::ParsePlaybackOrder(GetParam().setting);
    ASSERT_TRUE(order.has_value());
    client_->SetPlaybackOrder(*order);
    SDKController::AdInit();
    const std::string placement = SDKController::mPlacementId_rewardvideo_all();
    ASSERT_TRUE(Frames([&] { return client_->IsRewardedReady(placement); }));

    std::vector<std::string> seen;
    EventController::rewardVideoWatchOverEvent().Add([&](bool w) { seen.push_back(w ? "reward" : "no reward"); });
    EventController::adsVideoCloseEvent().Add([&] { seen.push_back("closed"); });
    client_->ShowRewarded(placement);
    // The next video is loaded once the played one has reported everything.
    ASSERT_TRUE(Frames([&] { return client_->IsRewardedReady(placement); }));
    engine_->Step();
    EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Orders, AdPlaybackOrderTest,
                         ::testing::Values(OrderCase{"RewardThenClose", "reward-close", {"reward", "closed"}},
                                           OrderCase{"CloseThenReward", "close-reward", {"closed", "reward"}},
                                           OrderCase{"CloseOnly", "close-only", {"closed"}},
                                           OrderCase{"PlayFailure", "play-fail", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdPlaybackOrderSetting, UnknownTextIsRefused) {
    EXPECT_FALSE(engine::StandaloneAdMediationClient::ParsePlaybackOrder("reward").has_value());
    EXPECT_FALSE(engine::StandaloneAdMediationClient::ParsePlaybackOrder("").has_value());
}

}  // namespace
