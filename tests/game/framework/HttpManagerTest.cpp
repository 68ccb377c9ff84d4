/*
 * Runs HttpManager against a real HTTP server on the loopback interface and checks what was sent,
 * in which order, and which callbacks fired. A test queues messages through Post, steps the engine
 * with Drain until the queue is empty, then compares its Outcome with the requests the server
 * recorded. Callbacks write to the Outcome, while server handlers write to the mutex-guarded
 * records. HttpManager keeps its queue, headers, host, convertor and responder in static state, so
 * the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestManager.h"
#include "framework/HttpManager.h"
#include "framework/JsonHttpDataConvertor.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

class TokenAnswer : public HttpRevPackage {
public:
    std::string MessageAPI() const override { return "/login"; }
    bool FromText(const std::string& text) override {
        // The last argument turns exceptions off: bad text such as "<html>" gives a discarded
        // value, is_object is false and the function returns false with token untouched.
        const engine::Json json = engine::Json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("token") || !json["token"].is_string()) return false;
        token = json["token"].get<std::string>();
        return true;
    }
    std::string token;
};

// The path doubles as the message's API name, which KillSession uses to pick requests. The user
// value ends up in the body, so tests can tell messages apart on the server.
class LoginMessage : public HttpSendPackage {
public:
    explicit LoginMessage(std::string path = "/login", std::string user = "rider7")
        : path_(std::move(path)), user_(std::move(user)) {}
    std::string MessageAPI() const override { return path_; }
    std::string ToText() const override { return engine::Json{{"user", user_}}.dump(); }
    std::shared_ptr<HttpRevPackage> RelevantRevPackage() const override { return answer; }
    // RelevantRevPackage hands out this same object, so a test holding the message can read the
    // parsed token from it afterwards.
    std::shared_ptr<TokenAnswer> answer = std::make_shared<TokenAnswer>();

private:
    std::string path_;
    std::string user_;
};

// Answers every notice with the configured result and counts them.
class ScriptedResponser : public IHttpResponser {
public:
    // CONTINUE lets the normal handling go on and BREAK stops it. A test sets these fields before
    // posting; the counters rise whichever answer is given.
    HttpResponseResult beforePost = HttpResponseResult::CONTINUE;
    HttpResponseResult succeed = HttpResponseResult::CONTINUE;
    HttpResponseResult failed = HttpResponseResult::CONTINUE;
    int beforePosts = 0, successes = 0, failures = 0;

    HttpResponseResult OnNotifyBeforePost(const HttpSendPackage&) override {
        ++beforePosts;
        return beforePost;
    }
    HttpResponseResult OnNotifyResponseSucceed(const HttpSession&) override {
        ++successes;
        return succeed;
    }
    HttpResponseResult OnNotifyResponseFailed(const std::string&, const HttpSendPackage&) override {
        ++failures;
        return failed;
    }
};

// Counts, not flags, so that a callback raised twice is noticed.
struct Outcome {
    int successes = 0;
    int failures = 0;
    std::string error;
    std::shared_ptr<HttpRevPackage> answer;
};

class HttpManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ResetQueue();
        // ResetQueue has just dropped the convertor, so it is installed afterwards; without one no
        // request is sent.
        HttpManager::DataConvertor() = std::make_shared<JsonHttpDataConvertor>();
        // The routes are registered before Start, so no request can arrive at a half-configured
        // server.
        server_.routes().Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(R"({"token":"t-42"})", "application/json");
        });
        server_.routes().Post("/broken", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 500;
            res.set_content("down", "text/plain");
        });
        server_.routes().Post("/garbled", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("<html>", "text/html");
        });
        server_.routes().Post("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            const int now = ++inFlight_;
            int seen = maxInFlight_.load();
            // Raises the recorded maximum without a lock. A failed exchange reloads seen with the
            // current maximum, and the loop ends once that is at least now or the exchange
            // succeeds.
            while (now > seen && !maxInFlight_.compare_exchange_weak(seen, now)) {
            }
            Record(req);
            // Holding the request open for 30 ms gives an overlapping one time to arrive and be
            // counted, and gives tests a window in which a request is on the wire.
            server_.Pause(std::chrono::milliseconds(30));
            --inFlight_;
            res.set_content(R"({"token":"slow"})", "application/json");
        });
        ASSERT_TRUE(server_.Start());
        HttpManager::HTTP_HOST_IP() = server_.Url("");
    }
    void TearDown() override {
        // The queue is emptied while the engine still exists, before the base class destroys it.
        ResetQueue();
        FrameworkFixture::TearDown();
    }

    static void ResetQueue() {
        HttpManager::HttpSessions().clear();
        HttpManager::HTTPHeader().clear();
        HttpManager::HTTP_HOST_IP() = "http://127.0.0.1";
        HttpManager::DataConvertor().reset();
        HttpManager::HttpResponser().reset();
    }

    // Handlers run on the server's threads while the test thread reads, so the lock covers all
    // three lists, which stay in step by index. A request without X-Game records an empty string.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        paths_.push_back(req.path);
        bodies_.push_back(req.body);
        gameHeaders_.push_back(req.get_header_value("X-Game"));
    }
    // Returns a copy made under the lock. A test that already holds mutex_ must read paths_
    // directly, as locking it again on the same thread is not allowed.
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

    // Both callbacks hold outcome by reference, so it must outlive the queued request; tests
    // declare it before posting and then drain.
    void Post(std::shared_ptr<HttpSendPackage> package, Outcome& outcome) {
        HttpManager::POST(
            std::move(package),
            [&outcome](std::shared_ptr<HttpRevPackage> answer) {
                ++outcome.successes;
                outcome.answer = std::move(answer);
            },
            [&outcome](const std::string& error) {
                ++outcome.failures;
                outcome.error = error;
            });
    }

    // Steps frames until the queue is empty (or a generous frame budget runs out).
    bool Drain() {
        // Frames are stepped without waiting unless a web request is active; then 1 ms of real
        // time passes per frame so the server can answer. A request that stays active therefore
        // has at least three seconds before the result is false.
        for (int frame = 0; frame < 3000; ++frame) {
            engine_->Step();
            if (HttpManager::HttpSessions().empty()) return true;
            if (engine::WebRequestManager::ActiveCount() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    moto_test::LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_, bodies_, gameHeaders_;
    std::atomic<int> inFlight_{0}, maxInFlight_{0};
};

TEST_F(HttpManagerTest, PostsTheMessageWithTheHeadersAndFillsItsAnswer) {
    HttpManager::HTTPHeader()["X-Game"] = "moto";
    auto message = std::make_shared<LoginMessage>();
    Outcome outcome;
    Post(message, outcome);

    // The queue's object is looked up after Post and before any frame, so posting alone must have
    // created it.
    engine::GameObject* queue = engine::GameObject::Find(HttpManager::kObjectName);
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(HttpManager::HttpManagerInstance(), nullptr);
    ASSERT_TRUE(Drain());

    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    // Compares pointers: the callback must receive the message's own answer object, not an equal
    // copy.
    EXPECT_EQ(outcome.answer, message->answer);
    EXPECT_EQ(message->answer->token, "t-42");
    // The handlers' lock is held for the direct reads of the three lists that follow.
    std::lock_guard lock(mutex_);
    EXPECT_EQ(paths_, std::vector<std::string>{"/login"});
    EXPECT_EQ(bodies_, std::vector<std::string>{R"({"user":"rider7"})"});
    EXPECT_EQ(gameHeaders_, std::vector<std::string>{"moto"});
}

// unreachable points the host at a port nobody listens on, so the connection itself fails whatever
// the path.
struct FailureCase {
    const char* name;
    const char* path;
    bool unreachable;
};

class HttpManagerFailure : public HttpManagerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpManagerFailure, RaisesTheFailureOnceWithItsErrorText) {
    if (GetParam().unreachable)
        HttpManager::HTTP_HOST_IP() = "http://127.0.0.1:" + std::to_string(moto_test::LoopbackServer::UnusedPort());
    auto message = std::make_shared<LoginMessage>(GetParam().path);
    Outcome outcome;
    Post(message, outcome);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_FALSE(outcome.error.empty());
    // A failed request must not leave a token in the answer, even where a reply did arrive.
    EXPECT_TRUE(message->answer->token.empty());
}

// The cases fail at different stages: an error status, a reply that cannot be parsed, a path
// without a route and a refused connection. All must end in the same single failure callback.
INSTANTIATE_TEST_SUITE_P(Answers, HttpManagerFailure,
                         ::testing::Values(FailureCase{"ServerError", "/broken", false},
                                           FailureCase{"NotJson", "/garbled", false},
                                           FailureCase{"NoRoute", "/missing", false},
                                           FailureCase{"NobodyListens", "/login", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpManagerTest, SendsQueuedPostsOneAfterAnotherInOrder) {
    Outcome first, second, third;
    Post(std::make_shared<LoginMessage>("/slow", "a"), first);
    Post(std::make_shared<LoginMessage>("/slow", "b"), second);
    Post(std::make_shared<LoginMessage>("/slow", "c"), third);
    ASSERT_TRUE(Drain());
    // A maximum of 1 proves that no two requests overlapped; the order of the bodies below would
    // not show that by itself.
    EXPECT_EQ(maxInFlight_.load(), 1);
    std::lock_guard lock(mutex_);
    EXPECT_EQ(bodies_, (std::vector<std::string>{R"({"user":"a"})", R"({"user":"b"})", R"({"user":"c"})"}));
    EXPECT_EQ(first.successes + second.successes + third.successes, 3);
}

TEST_F(HttpManagerTest, AKilledWaitingRequestIsNeverSentAndRaisesNothing) {
    Outcome slow, killed, kept;
    Post(std::make_shared<LoginMessage>("/slow", "a"), slow);
    Post(std::make_shared<LoginMessage>("/login", "b"), killed);
    Post(std::make_shared<LoginMessage>("/garbled", "c"), kept);
    // No frame has run yet, so all three requests are still waiting and only the one whose path
    // matches is removed.
    HttpManager::KillSession("/login");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/slow", "/garbled"}));
    EXPECT_EQ(killed.successes + killed.failures, 0);
    EXPECT_EQ(slow.successes, 1);
    // The last message fails because its reply is not JSON, which also shows that the queue went
    // on past the killed one.
    EXPECT_EQ(kept.failures, 1);
}

TEST_F(HttpManagerTest, KillingEveryRequestWhileOneIsOnTheWireRaisesNothing) {
    Outcome slow, waiting;
    Post(std::make_shared<LoginMessage>("/slow", "a"), slow);
    Post(std::make_shared<LoginMessage>("/login", "b"), waiting);
    // Waits until the server has recorded the request. The /slow handler records before its pause,
    // so the reply is still outstanding when the loop ends.
    for (int frame = 0; frame < 3000 && Paths().empty(); ++frame) {
        engine_->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Confirms that the kill below hits a request in progress and not one that is still waiting.
    ASSERT_EQ(HttpManager::HttpSessions().front()->State, HttpSession::SessionState::Processing);
    HttpManager::KillAllSession();
    ASSERT_TRUE(Drain());
    // The first request had already reached the server and cannot be recalled, but its callbacks
    // stay silent, and the second is never sent.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/slow"});
    EXPECT_EQ(slow.successes + slow.failures + waiting.successes + waiting.failures, 0);
}

TEST_F(HttpManagerTest, AResponderVetoKeepsThePostOutOfTheQueue) {
    auto responser = std::make_shared<ScriptedResponser>();
    responser->beforePost = HttpResponseResult::BREAK;
    HttpManager::HttpResponser() = responser;
    Outcome outcome;
    Post(std::make_shared<LoginMessage>(), outcome);
    // Checked before any frame runs, so the veto must act inside POST itself and not when the
    // queue is processed.
    EXPECT_TRUE(HttpManager::HttpSessions().empty());
    // Twenty frames give a wrongly queued request the chance to show up on the server.
    for (int frame = 0; frame < 20; ++frame) engine_->Step();
    EXPECT_EQ(responser->beforePosts, 1);
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

// answer is given to both the success and the failure notice, and the path decides which of them
// occurs. successes and failures are the callbacks the request itself should get.
struct InterceptCase {
    const char* name;
    const char* path;
    HttpResponseResult answer;
    int successes;
    int failures;
};

class HttpManagerIntercept : public HttpManagerTest, public ::testing::WithParamInterface<InterceptCase> {};

TEST_P(HttpManagerIntercept, TheResponderDecidesWhetherTheRequestHearsItsOutcome) {
    auto responser = std::make_shared<ScriptedResponser>();
    responser->succeed = GetParam().answer;
    responser->failed = GetParam().answer;
    HttpManager::HttpResponser() = responser;
    Outcome outcome;
    Post(std::make_shared<LoginMessage>(GetParam().path), outcome);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(outcome.successes, GetParam().successes);
    EXPECT_EQ(outcome.failures, GetParam().failures);
    // The responder hears of the result exactly once, even when its BREAK keeps it from the
    // request.
    EXPECT_EQ(responser->successes + responser->failures, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, HttpManagerIntercept,
    ::testing::Values(InterceptCase{"SuccessPassed", "/login", HttpResponseResult::CONTINUE, 1, 0},
                      InterceptCase{"SuccessSwallowed", "/login", HttpResponseResult::BREAK, 0, 0},
                      InterceptCase{"FailurePassed", "/broken", HttpResponseResult::CONTINUE, 0, 1},
                      InterceptCase{"FailureSwallowed", "/broken", HttpResponseResult::BREAK, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpManagerTest, WithoutADataConvertorTheRequestIsDroppedWithAnError) {
    // Undoes the convertor that SetUp installed.
    HttpManager::DataConvertor().reset();
    engine::LogCapture log;
    Outcome outcome;
    Post(std::make_shared<LoginMessage>(), outcome);
    // The queue must still empty itself: the request is removed without being sent, and neither
    // callback is raised.
    ASSERT_TRUE(Drain());
    EXPECT_TRUE(log.Contains("请在HttpManager中配置一个数据转化器"));
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

}  // namespace
