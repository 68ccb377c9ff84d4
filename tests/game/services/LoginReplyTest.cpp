/*
 * Checks how login replies are read and what happens when a login fails. The first tests cover the
 * reply reader and the backoff alone; the later ones run real requests against small local servers
 * that refuse, answer with rubbish, close the connection or stay silent. A failed login raises a
 * retry event with its delay and no login result, and the request is sent again once that delay
 * has passed on the game's clock. Servers run on their own threads and must be stopped and joined
 * before a test replaces them or ends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "services/AdPlatformReply.h"
#include "services/LoginBackoff.h"

namespace {

// `userId` is empty unless the login is accepted. A numeric id is expected back as text, so 4521
// becomes "4521".
struct ReadCase {
    const char* name;
    const char* body;
    AdPlatformReply::Login outcome;
    const char* userId;
};

class ReadLogin : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLogin, ReadsTheOutcomeAndTheUserId) {
    const AdPlatformReply::LoginResult r = AdPlatformReply::ReadLogin(GetParam().body);
    EXPECT_EQ(r.outcome, GetParam().outcome);
    EXPECT_EQ(r.userId, GetParam().userId);
    // An error text goes with an unreadable reply and no other: a well-formed refusal such as
    // errno 0 leaves it empty.
    EXPECT_EQ(r.error.empty(), r.outcome != AdPlatformReply::Login::Unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReadLogin,
    ::testing::Values(ReadCase{"NumericId", R"({"errno":1,"data":{"user_id":4521}})", AdPlatformReply::Login::Accepted, "4521"},
                      ReadCase{"TextId", R"({"errno":1,"data":{"user_id":"u77x"}})", AdPlatformReply::Login::Accepted, "u77x"},
                      ReadCase{"OtherErrno", R"({"errno":0,"errmsg":"busy"})", AdPlatformReply::Login::Refused, ""},
                      ReadCase{"StringErrno", R"({"errno":"1","data":{"user_id":3}})", AdPlatformReply::Login::Unreadable, ""},
                      ReadCase{"MissingData", R"({"errno":1})", AdPlatformReply::Login::Unreadable, ""},
                      ReadCase{"DataWithoutId", R"({"errno":1,"data":{}})", AdPlatformReply::Login::Unreadable, ""},
                      ReadCase{"NotJson", "<html>502</html>", AdPlatformReply::Login::Unreadable, ""},
                      ReadCase{"JsonArray", "[1]", AdPlatformReply::Login::Unreadable, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdPlatformActivity, UsesTheFirstElementOnlyAndNothingForNone) {
    const auto two = AdPlatformReply::ReadActivity(
        R"({"data":[{"img_url":"http://a/1.png","jump_url":"http://b"},{"img_url":"http://a/2.png"}]})");
    EXPECT_TRUE(two.present);
    EXPECT_EQ(two.imgUrl, "http://a/1.png");
    EXPECT_EQ(two.jumpUrl, "http://b");
    // An empty list, missing data and data that is not a list all mean "no activity" and are not
    // errors; text that isn't JSON is one.
    for (const char* none : {R"({"data":[]})", R"({"errno":1})", R"({"data":{}})"}) {
        const auto a = AdPlatformReply::ReadActivity(none);
        EXPECT_FALSE(a.present) << none;
        EXPECT_TRUE(a.error.empty()) << none;
    }
    EXPECT_FALSE(AdPlatformReply::ReadActivity("nope").error.empty());
}

TEST(LoginBackoffTest, DoublesFromOneSecondUpToThirtyAndStartsOverAfterSuccess) {
    LoginBackoff b;
    std::vector<float> delays;
    for (int i = 0; i < 7; ++i) delays.push_back(b.NextDelay());
    // After 16 doubling would give 32, which is capped at 30 and stays there.
    EXPECT_EQ(delays, (std::vector<float>{1, 2, 4, 8, 16, 30, 30}));
    b.Reset();
    EXPECT_EQ(b.NextDelay(), 1.0f);
}

// A loopback socket that either closes every connection at once or never
// accepts one (the client then waits for its time-out).
class RawServer {
public:
    // The port is left at 0 so the system picks a free one, and getsockname then reads it back.
    // With `closeAtOnce` false no thread is started: the system still completes connections
    // through the listen queue, so a client connects and then gets no answer.
    explicit RawServer(bool closeAtOnce) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (closeAtOnce) thread_ = std::thread([this] {
            while (!stop_) {
                const int c = ::accept(fd_, nullptr, nullptr);
                // accept fails once the destructor has shut the socket down, which ends the
                // thread.
                if (c < 0) return;
                ::close(c);
            }
        });
    }
    // The order matters: shutting the socket down wakes a blocked accept, and without that the
    // join could wait for ever.
    ~RawServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

class LoginReplyTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        SDKController::loginRetryEvent().Add([this](float delay) { retries_.push_back(delay); });
        EventController::sdkLoginResultEvent().Add([this](bool ok) { results_.push_back(ok); });
    }

    // An HTTP server whose login route answers with `status` and `body`.
    void ServeLogin(int status, std::string body) {
        // `status` and `body` are copied into the handler because it runs on the server's threads
        // after this method has returned.
        http_ = std::make_unique<httplib::Server>();
        // Ends a connection after one request, so stopping the server needn't wait for an idle
        // one.
        http_->set_keep_alive_max_count(1);
        http_->Get("/v1/user/login", [this, status, body](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.status = status;
            res.set_content(body, "application/json");
        });
        // Binding before the thread starts makes the port known here. The wait that follows
        // ensures the server is running before a request or a stop() can reach it.
        const int port = http_->bind_to_any_port("127.0.0.1");
        httpThread_ = std::thread([this] { http_->listen_after_bind(); });
        while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        UseServer("http://127.0.0.1:" + std::to_string(port));
    }

    void TearDown() override {
        // Both checks let this run when a test used no server or has already stopped and joined
        // its own. The handler uses `hits_`, so the thread has to end before the fixture is taken
        // down.
        if (http_) http_->stop();
        if (httpThread_.joinable()) httpThread_.join();
        ServicesFixture::TearDown();
    }

    std::vector<float> retries_;
    std::vector<bool> results_;
    // Atomic because the server's threads add to it while the test reads it.
    std::atomic<int> hits_{0};
    std::unique_ptr<httplib::Server> http_;
    std::thread httpThread_;
};

struct FailureCase {
    const char* name;
    int status;
    const char* body;
};

TEST_F(LoginReplyTest, EveryFailedLoginIsRetriedAfterTheBackoffAndRaisesNoResult) {
    // The Http500 body would be accepted with status 200, so that case shows that the status alone
    // makes a login fail.
    const FailureCase cases[] = {
        {"OtherErrno", 200, R"({"errno":0})"},
        {"StringErrno", 200, R"({"errno":"1"})"},
        {"MissingData", 200, R"({"errno":1})"},
        {"NotJson", 200, "oops"},
        {"Http500", 500, R"({"errno":1,"data":{"user_id":1}})"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ServeLogin(c.status, c.body);
        retries_.clear();
        // The backoff is kept between logins, so without a reset the second case would see 2 s
        // instead of 1 s.
        SDKController::loginBackoff().Reset();
        SDKController::Login();
        ASSERT_TRUE(StepUntil([this] { return !retries_.empty(); }));
        EXPECT_EQ(retries_.front(), 1.0f);
        EXPECT_TRUE(results_.empty());
        EXPECT_TRUE(tap_->logins.empty());
        http_->stop();
        httpThread_.join();
        http_.reset();
        // Drops the old engine, and with it the clock the pending retry waits on, before the next
        // case. Resetting first also means that two engines never exist side by side.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
    }
}

TEST_F(LoginReplyTest, ClosedConnectionAndSilentServerAreRetriedToo) {
    for (bool closeAtOnce : {true, false}) {
        SCOPED_TRACE(closeAtOnce ? "closed" : "silent");
        RawServer raw(closeAtOnce);
        UseServer(raw.url());
        // Keeps the silent case short, since it fails only when the request times out.
        SDKController::settings().requestTimeoutSeconds = 1;
        retries_.clear();
        SDKController::Login();
        ASSERT_TRUE(StepUntil([this] { return !retries_.empty(); }));
        EXPECT_TRUE(results_.empty());
        // The engine goes while `raw` is still alive; the server is destroyed at the end of this
        // pass.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
    }
}

TEST_F(LoginReplyTest, ARefusingServerIsAskedAgainAfterGrowingDelaysThenALaterSuccessGoesOn) {
    ServeLogin(200, R"({"errno":0})");
    SDKController::Login();
    ASSERT_TRUE(StepUntil([this] { return retries_.size() >= 3; }));
    EXPECT_EQ(retries_, (std::vector<float>{1, 2, 4}));
    // Three delays mean three refusals so far, with the 4 s wait now running. At 1/60 s a frame,
    // the 180 frames below cover 3 s of it.
    const int hitsSoFar = hits_;
    // Nothing is sent before the 4 s delay has passed on the game's clock.
    for (int i = 0; i < 180; ++i) engine_->Step();
    EXPECT_EQ(hits_, hitsSoFar);
    http_->stop();
    httpThread_.join();
    // Points the pending retry at the fixture's own server, which accepts the login, so the chain
    // goes on without another call to Login.
    UseServer(server_->baseUrl());
    ASSERT_TRUE(StepUntil([this] { return !tap_->logins.empty(); }));
    // The next delay is back at its start, so the accepted login has reset the backoff.
    EXPECT_EQ(SDKController::loginBackoff().peek(), 1.0f);
    http_.reset();
}
