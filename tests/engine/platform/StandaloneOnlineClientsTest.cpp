/*
 * Runs the standalone login, compliance and ad clients through their asynchronous calls and checks
 * on which thread the answers arrive. Login and compliance answers are delivered on the main
 * thread while frames are stepped, so those tests pump an engine until a result appears. The ad
 * client calls back from its own thread, so its test has no engine and polls atomics instead. The
 * last test covers the queue that carries work from other threads to the main one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/StandaloneAdMediationClient.h"
#include "engine/platform/StandaloneTapCompliance.h"
#include "engine/platform/StandaloneTapTapClient.h"
#include "engine/scene/Engine.h"

namespace {

// Steps frames until `done` (the clients answer from a worker thread).
bool StepUntil(engine::Engine& e, const std::function<bool()>& done) {
    // The limit is real time, so a client that never answers fails the test after about five
    // seconds instead of hanging it. The condition is tested before each step, so nothing is
    // stepped if it already holds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        e.Step();
        // Gives the worker thread time to answer between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

TEST(StandaloneOnlineClients, TapTapLoginThenAccountThenComplianceAnswerOnTheMainThread) {
    engine::Engine e;
    const std::thread::id main = std::this_thread::get_id();
    engine::StandaloneTapTapClient tap;
    tap.Init({"abcdefghij01234567", "token"}, {{}});
    // Empty means no answer yet, which keeps a failed result distinct from a missing one.
    std::optional<engine::TapTapClient::Result> login;
    tap.LoginWithScopes({"public_profile"}, [&](const engine::TapTapClient::Result& r) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        login = r;
    });
    EXPECT_FALSE(login);  // never inside the call
    ASSERT_TRUE(StepUntil(e, [&] { return login.has_value(); }));
    EXPECT_EQ(login->kind, engine::TapTapClient::Result::Kind::Completed);

    std::optional<std::string> unionId;
    tap.GetCurrentAccount([&](const engine::TapTapClient::Result&, const std::optional<engine::TapTapClient::Account>& a) {
        // A missing account becomes an empty string, so the wait below ends at once and the
        // emptiness check fails, instead of the wait timing out.
        unionId = a ? a->unionId : "";
    });
    ASSERT_TRUE(StepUntil(e, [&] { return unionId.has_value(); }));
    EXPECT_FALSE(unionId->empty());

    engine::StandaloneTapCompliance compliance;
    std::optional<int> code;
    // Registered before Startup so that the answer has somewhere to go.
    compliance.RegisterCallback([&](int c, const std::string&) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        code = c;
    });
    compliance.Startup(*unionId);
    ASSERT_TRUE(StepUntil(e, [&] { return code.has_value(); }));
    EXPECT_EQ(*code, engine::TapCompliance::kLoginSuccess);
}

// Without Init the login still has to call back, with Failed, so a caller is not left waiting.
TEST(StandaloneOnlineClients, UninitialisedTapTapLoginFails) {
    engine::Engine e;
    engine::StandaloneTapTapClient tap;
    std::optional<engine::TapTapClient::Result> login;
    tap.LoginWithScopes({"public_profile"}, [&](const engine::TapTapClient::Result& r) { login = r; });
    ASSERT_TRUE(StepUntil(e, [&] { return login.has_value(); }));
    EXPECT_EQ(login->kind, engine::TapTapClient::Result::Kind::Failed);
}

TEST(StandaloneOnlineClients, AdClientLoadsThenPlaysAVideoWithCallbacksFromItsOwnThread) {
    engine::StandaloneAdMediationClient ads;
    const std::thread::id main = std::this_thread::get_id();
    // The handlers write these on the client's thread while the test reads them, hence the
    // atomics.
    std::atomic<int> loads{0}, rewards{0}, closes{0};
    // Starts true and drops to false for good if a reward arrives on the main thread. On its own
    // it would also hold with no reward at all; the count of one reward gives it meaning.
    std::atomic<bool> offMain{true};
    engine::AdMediationClient::RewardedHandlers h;
    h.onLoad = [&](const auto&) { ++loads; };
    h.onReward = [&](const auto&) {
        offMain = offMain && std::this_thread::get_id() != main;
        ++rewards;
    };
    h.onClose = [&](const auto&) { ++closes; };
    ads.AddRewardedHandlers(h);
    ads.Init("a0123456789abc", "a0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(ads.IsRewardedReady("p"));
    ads.AutoLoadRewarded({"p"});
    // Both waits share this one deadline, so loading and playing together have five seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ads.IsRewardedReady("p") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(ads.IsRewardedReady("p"));
    ads.ShowRewarded("p");
    // Showing uses up the loaded ad at once, before the video has closed.
    EXPECT_FALSE(ads.IsRewardedReady("p"));
    while (closes == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop waits only for the close, so the reward must have been delivered before it.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(offMain);
    EXPECT_GE(loads, 1);
}

TEST(StandaloneOnlineClients, MainThreadQueueRunsPostedWorkInOrderAtTheNextFrame) {
    engine::Engine e;
    auto queue = engine::MainThreadQueue::ForCurrentEngine();
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(engine::MainThreadQueue::ForCurrentEngine(), queue);
    std::vector<int> order;
    // The thread is joined before the first step, so both posts are already queued and their order
    // is certain.
    std::thread([&] {
        queue->Post([&] { order.push_back(1); });
        queue->Post([&] {
            order.push_back(2);
            // Work posted by a running task waits for the following frame: the first step gives 1,
            // 2 and the second adds 3. Otherwise a task that reposts itself could hold up a frame
            // forever.
            queue->Post([&] { order.push_back(3); });
        });
    }).join();
    e.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    e.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}
