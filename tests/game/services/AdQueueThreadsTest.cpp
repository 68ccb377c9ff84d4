// The ad queue under real threads: the ad stand-in's worker and other
// threads hand callbacks over while the main thread drains. Built on its
// own with the thread checker by scripts/run-tsan.sh, so it uses nothing
// but the queue, the event hub and the stand-in client.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/EventController.h"
#include "engine/platform/StandaloneAdMediationClient.h"
#include "engine/scene/Engine.h"
#include "services/AdManager.h"

namespace {

using Client = engine::StandaloneAdMediationClient;
constexpr const char* kPlacement = "b0123456789abc";

class AdQueueThreads : public ::testing::Test {
protected:
    void SetUp() override {
        EventController::ClearForTests();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 3});
        // Touches the instance on the main thread before another thread can hand work to it.
        AdManager::Instance();
    }
    void TearDown() override {
        client_.reset();  // its worker stops before the queue goes
        engine_.reset();
        EventController::ClearForTests();
    }

    // Queued callbacks run during a frame, so waiting has to keep stepping. The limit is 10 s of
    // real time, not game time, and the short sleep lets the worker get on.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A stand-in client whose ads end when the test says so (the presenter
    // keeps `finished`), reporting through the queue as the game's handlers do.
    void MakeClient() {
        client_ = std::make_shared<Client>();
        client_->Init("a0123456789abc", "a0123456789abcdef0123456789abcdef");
        // Stores the callback instead of running it, so the ad stays on screen until the test
        // calls `finish_`.
        client_->SetPresenter([this](Client::Kind, std::function<void()> finished) { finish_ = std::move(finished); });
        Client::RewardedHandlers rewarded;
        // These handlers may run on the client's worker, so they just hand the outcome to the
        // queue. The listeners that write to `seen_` run later, when a frame drains it.
        rewarded.onReward = [](const auto&) { AdManager::OnAdFinishedFromAnyThread(true); };
        rewarded.onClose = [](const auto&) { AdManager::OnAdClosedFromAnyThread(); };
        client_->AddRewardedHandlers(std::move(rewarded));
        Client::InterstitialHandlers interstitial;
        interstitial.onClose = [this](const auto&) {
            // Interstitial outcomes are queued as plain work that records itself, whereas the
            // rewarded ones pass through the event hub.
            AdManager::RunOnMainThreadFromAnyThread([this] { seen_.push_back("interstitial closed"); });
        };
        interstitial.onVideoFail = [this](const auto&) {
            AdManager::RunOnMainThreadFromAnyThread([this] { seen_.push_back("interstitial failed"); });
        };
        client_->AddInterstitialHandlers(std::move(interstitial));
        EventController::rewardVideoWatchOverEvent().Add([this](bool w) { seen_.push_back(w ? "reward" : "no reward"); });
        EventController::adsVideoCloseEvent().Add([this] { seen_.push_back("closed"); });
        client_->AutoLoadRewarded({kPlacement});
        client_->AutoLoadInterstitial({kPlacement});
        // Loading takes place off the main thread, so both kinds must be ready before a test can
        // show either.
        ASSERT_TRUE(StepUntil([this] {
            return client_->IsRewardedReady(kPlacement) && client_->IsInterstitialReady(kPlacement);
        }));
    }

    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<Client> client_;
    std::function<void()> finish_;
    std::vector<std::string> seen_;
};

TEST_F(AdQueueThreads, CallbacksFromManyThreadsArriveOnceEachInTheirThreadsOrderWhileTheMainThreadDrains) {
    constexpr int kThreads = 4;
    constexpr int kEach = 300;
    // One list per producing thread. The queued work appends to them on the main thread, so the
    // producers don't touch the lists themselves.
    std::vector<std::vector<int>> seen(kThreads);
    int closes = 0;
    EventController::adsVideoCloseEvent().Add([&] { ++closes; });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kEach; ++i) {
                // t and i are copied because the work runs after this loop has moved on; `seen`
                // can be a reference as it outlives the final drain.
                AdManager::RunOnMainThreadFromAnyThread([t, i, &seen] { seen[static_cast<size_t>(t)].push_back(i); });
                if (i % 3 == 0) AdManager::OnAdClosedFromAnyThread();
            }
        });
    // Steps without sleeping so that draining overlaps with the threads still adding work.
    for (int frame = 0; frame < 50; ++frame) engine_->Step();  // drains meanwhile
    for (std::thread& thread : threads) thread.join();
    // After the joins nothing more can be added, so one frame must empty the queue.
    engine_->Step();
    EXPECT_EQ(AdManager::Instance()->pendingCount(), 0u);
    std::vector<int> expected(kEach);
    for (int i = 0; i < kEach; ++i) expected[static_cast<size_t>(i)] = i;
    // Comparing whole lists catches a lost, repeated or swapped callback within a thread. No order
    // is expected between threads.
    for (const std::vector<int>& one : seen) EXPECT_EQ(one, expected);
    // Each thread closes at i = 0, 3, ..., 297, which is (300 + 2) / 3 = 100 times in integer
    // division, so four threads give 400.
    EXPECT_EQ(closes, kThreads * ((kEach + 2) / 3));
}

// `seen` lists the events expected for `order`; it is empty for a play failure, which raises
// neither a reward nor a close.
struct OrderCase {
    const char* name;
    Client::PlaybackOrder order;
    std::vector<std::string> seen;
};

class AdQueueRewardedOrders : public AdQueueThreads, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AdQueueRewardedOrders, TheWorkersReportsReachTheGameInItsOrderAfterTheAdEnds) {
    MakeClient();
    client_->SetPlaybackOrder(GetParam().order);
    client_->ShowRewarded(kPlacement);
    // The presenter is called within ShowRewarded, so the callback must be there without stepping
    // a frame.
    ASSERT_TRUE(finish_);
    for (int frame = 0; frame < 10; ++frame) engine_->Step();
    EXPECT_TRUE(seen_.empty()) << "nothing is reported while the ad is on screen";
    finish_();
    finish_();  // a second press changes nothing
    // A new video being ready marks the end of the worker's reports for the played one; the extra
    // frame drains what is still queued. Without this wait an empty list could simply mean that
    // the reports were late.
    ASSERT_TRUE(StepUntil([this] { return client_->IsRewardedReady(kPlacement); }));
    engine_->Step();
    EXPECT_EQ(seen_, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AdQueueRewardedOrders,
    ::testing::Values(OrderCase{"RewardThenClose", Client::PlaybackOrder::RewardThenClose, {"reward", "closed"}},
                      OrderCase{"CloseThenReward", Client::PlaybackOrder::CloseThenReward, {"closed", "reward"}},
                      OrderCase{"CloseOnly", Client::PlaybackOrder::CloseOnly, {"closed"}},
                      OrderCase{"PlayFailure", Client::PlaybackOrder::PlayFailure, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InterstitialCase {
    const char* name;
    Client::InterstitialOrder order;
    std::vector<std::string> seen;
};

class AdQueueInterstitialOrders : public AdQueueThreads, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(AdQueueInterstitialOrders, TheWorkersReportsReachTheGameInItsOrderAfterTheAdEnds) {
    MakeClient();
    client_->SetInterstitialOrder(GetParam().order);
    client_->ShowInterstitial(kPlacement);
    ASSERT_TRUE(finish_);
    // Showing uses up the loaded ad, so its being ready again below can only mean that the next
    // one has loaded.
    EXPECT_FALSE(client_->IsInterstitialReady(kPlacement));
    finish_();
    ASSERT_TRUE(StepUntil([this] { return client_->IsInterstitialReady(kPlacement); }));
    engine_->Step();
    EXPECT_EQ(seen_, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, AdQueueInterstitialOrders,
    ::testing::Values(
        InterstitialCase{"ShowThenClose", Client::InterstitialOrder::ShowThenClose, {"interstitial closed"}},
        InterstitialCase{"PlayFailure", Client::InterstitialOrder::PlayFailure, {"interstitial failed"}},
        InterstitialCase{"FailureThenClose", Client::InterstitialOrder::FailureThenClose,
                         {"interstitial failed", "interstitial closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdQueueThreads, AnAdEndingAfterItsClientIsGoneReportsNothing) {
    MakeClient();
    client_->ShowRewarded(kPlacement);
    ASSERT_TRUE(finish_);
    // `finish_` still holds the callback after the client is destroyed. Calling it then must do no
    // harm and queue no event, and the frames below would bring out any that were queued.
    client_.reset();
    finish_();
    for (int frame = 0; frame < 20; ++frame) engine_->Step();
    EXPECT_TRUE(seen_.empty());
}

}  // namespace
