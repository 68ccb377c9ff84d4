/*
 * Exercises WebRequest and WebRequestManager end to end against an HTTP server on the loopback
 * interface. The fixture registers the routes, starts the server and makes a scratch directory;
 * each test then builds a request, usually hands it to Run, and inspects the finished request.
 * Transfers advance only while the test polls or waits, so a result is read after Run, after
 * explicit polls or after Abort. Manager settings are shared between tests, which is why the
 * fixture saves them in SetUp and restores them in TearDown. Downloads go below the scratch
 * directory, so stray temporary files can be found by listing it.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "TestImages.h"
#include "engine/core/Files.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/net/UrlUtil.h"
#include "engine/net/WebRequestManager.h"

namespace fs = std::filesystem;
using engine::WebRequest;
using engine::WebRequestManager;
using Kind = engine::WebRequest::ErrorKind;
using namespace std::chrono_literals;

namespace {

// 262144 bytes: above the 64 KiB and 1 KiB caps that tests set, and below the 32 MiB default of
// SetSettings.
constexpr size_t kLarge = 256 * 1024;

// Every 1000th byte is a letter that steps through the alphabet: 'a' at 0, 'b' at 1000, and 'a'
// again at 26000. A lost or shifted piece therefore breaks the comparison, which a body of one
// repeated character would show only by its length.
std::string LargeBody() {
    std::string body(kLarge, 'x');
    for (size_t i = 0; i < body.size(); i += 1000) body[i] = char('a' + (i / 1000) % 26);
    return body;
}

class WebRequestTest : public ::testing::Test {
protected:
    // The settings are saved before anything can fail, because TearDown writes saved_ back even
    // when an ASSERT here stops the setup. The routes are all registered before the server starts.
    void SetUp() override {
        saved_ = WebRequestManager::Settings();
        auto& r = server_.routes();
        r.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello", "text/plain");
        });
        r.Get("/echo-query", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("q"), "text/plain");
        });
        r.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Sign", req.get_header_value("X-Sign"));
            res.set_content(req.body, "application/octet-stream");
        });
        r.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            // The 2000 spaces push the end marker far from the start, so the log test can tell an
            // excerpt from the whole body.
            res.set_content(R"({"error":"boom"})" + std::string(2000, ' ') + "END-OF-BODY", "application/json");
        });
        // The handler reaches server_ through this, so the server has to stop while the fixture
        // still exists; TearDown sees to that. The 3 s pause outlasts the 1 s total time-out used
        // by the tests that need a late reply.
        r.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server_.Pause(3s);
            res.set_content("late", "text/plain");
        });
        r.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(LargeBody(), "application/octet-stream");
        });
        r.Get("/large-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // The provider is called again with the number of bytes sent so far. Sixteen
                // pieces of 16 KiB bring offset to 262144, and the next call ends the body. A
                // chunked reply announces no length, so a size cap can act only on the bytes as
                // they arrive.
                if (offset >= kLarge) {
                    sink.done();
                    return true;
                }
                const std::string piece(16 * 1024, 'c');
                return sink.write(piece.data(), piece.size());
            });
        });
        r.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises kLarge bytes, sends half, then drops the connection.
            res.set_content_provider(kLarge, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call, at offset 0, sends 131072 bytes. The
                                         // second arrives with offset 131072 and returns false,
                                         // which breaks off the reply with half of the promised
                                         // length missing.
                                         if (offset >= kLarge / 2) return false;
                                         const std::string piece(kLarge / 2, 'p');
                                         return sink.write(piece.data(), piece.size());
                                     });
        });
        r.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The number in the path counts down, so /redirect/3 passes through 2 and 1 to 0 and
            // takes three redirects before "arrived".
            const int left = std::stoi(req.matches[1]);
            if (left == 0) res.set_content("arrived", "text/plain");
            else res.set_redirect("/redirect/" + std::to_string(left - 1));
        });
        r.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        r.Get("/malformed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"items":[1,2,)", "application/json");
        });
        r.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            const auto png = moto_test::MakePng(4, 3);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        r.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>oops</html>", "text/html");
        });
        ASSERT_TRUE(server_.Start());

        std::string tmpl = (fs::temp_directory_path() / "moto-net-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so tmpl holds the real directory name
        // afterwards. That is why it needs a writable string and why dir_ is assigned only after
        // the call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }

    // A transfer still active at this point fails the test that left it behind, instead of
    // disturbing the next one. The error_code overload keeps a failed clean-up from throwing.
    void TearDown() override {
        WebRequestManager::SetSettings(saved_);
        server_.Stop();
        EXPECT_EQ(WebRequestManager::ActiveCount(), 0u);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Sends `request` and drives the transfer loop until it is done.
    static void Run(const WebRequest::Ptr& request) {
        // Tests that pass a callback to Send have already sent the request; sending it again would
        // only log "already sent".
        if (!request->isSent()) request->Send();
        ASSERT_TRUE(WebRequestManager::WaitFor(*request, 10s)) << request->url();
    }

    // Starts from a default-constructed struct and not from saved_, so a field without a parameter
    // here goes back to its default. Calling it twice in one test does not add up: the second call
    // replaces all the settings of the first.
    static void SetSettings(int totalTimeout, size_t maxBody = 32u << 20, int maxRedirects = 5) {
        engine::WebRequestSettings s;
        s.totalTimeoutSeconds = totalTimeout;
        s.maxBodyBytes = maxBody;
        s.maxRedirects = maxRedirects;
        WebRequestManager::SetSettings(s);
    }

    // Files in dir_ other than `keep` (leftover temporary files).
    std::vector<std::string> Leftovers(const fs::path& keep = {}) const {
        std::vector<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(dir_))
            if (e.is_regular_file() && e.path() != keep) out.push_back(e.path().filename().string());
        return out;
    }

    moto_test::LoopbackServer server_;
    engine::WebRequestSettings saved_;
    fs::path dir_;
};

TEST_F(WebRequestTest, GetRoundTripWithHeadersAndProgress) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    EXPECT_FALSE(request->isDone());
    Run(request);
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->errorKind, Kind::None);
    EXPECT_EQ(request->responseCode, 200);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->data().size(), 5u);
    // The server sent "X-Reply"; looking it up in lower case shows that the case of a header name
    // does not matter. A header missing from the reply tests as false, as checked below.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing"));
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, PostRoundTripCarriesBodyContentTypeAndHeaders) {
    std::string body = R"({"package_id":"p","名字":1})";
    // The explicit length is needed because a plain literal would end at the NUL. With the NUL and
    // the 0xff byte, which is not valid UTF-8, the echo proves that the body travels as raw bytes
    // and not as a C string.
    body += std::string("\0\x01\xff", 3);
    auto request = WebRequest::Post(server_.Url("/echo"), body, "application/json");
    EXPECT_TRUE(request->SetRequestHeader("X-Sign", "abc"));
    EXPECT_TRUE(request->SetRequestHeader("x-sign", "def"));  // replaces, case-insensitive
    Run(request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), body);
    EXPECT_EQ(request->GetResponseHeader("X-Content-Type"), "application/json");
    EXPECT_EQ(request->GetResponseHeader("X-Sign"), "def");

    // An empty body must still go out as a valid POST and complete, and not hang or count as a
    // failure.
    auto empty = WebRequest::Post(server_.Url("/echo"), "", "text/plain");
    Run(empty);
    EXPECT_TRUE(empty->succeeded()) << empty->error();
    EXPECT_EQ(empty->text(), "");
}

TEST_F(WebRequestTest, RefusesHeaderInjection) {
    engine::LogCapture log;
    auto request = WebRequest::Get(server_.Url("/hello"));
    // A line break inside the value would start a second header line on the wire. The next two
    // cases cover names that HTTP does not allow: one with a space and an empty one.
    EXPECT_FALSE(request->SetRequestHeader("X-A", "1\r\nX-Injected: 2"));
    EXPECT_FALSE(request->SetRequestHeader("Bad Name", "1"));
    EXPECT_FALSE(request->SetRequestHeader("", "1"));
    EXPECT_TRUE(log.Contains("refused header"));
}

TEST_F(WebRequestTest, QueryValuesSurviveEscaping) {
    // Each special character would change the result if sent raw: '&' would end the parameter and
    // leave q as "a b", and '+' would come back as a space. The accented and Chinese letters cover
    // multi-byte UTF-8.
    const std::string value = "a b&c=d/é+名";
    auto request = WebRequest::Get(engine::UrlUtil::AppendQuery(server_.Url("/echo-query"), {{"q", value}}));
    Run(request);
    EXPECT_EQ(request->text(), value);
}

TEST_F(WebRequestTest, TransportFailureVersusHttpErrorVersusGoodReply) {
    // Nothing listens on this port, so no HTTP exchange takes place. The kind is ConnectionError
    // and responseCode stays 0, unlike the status errors further down.
    auto noServer = WebRequest::Get("http://127.0.0.1:" + std::to_string(moto_test::LoopbackServer::UnusedPort()) + "/x");
    Run(noServer);
    EXPECT_EQ(noServer->errorKind, Kind::ConnectionError);
    EXPECT_TRUE(noServer->failed());
    EXPECT_EQ(noServer->responseCode, 0);
    EXPECT_FALSE(noServer->error().empty());

    // TLS spoken to a plain HTTP server fails in the handshake.
    auto tls = WebRequest::Get("https://127.0.0.1:" + std::to_string(server_.port()) + "/hello");
    Run(tls);
    EXPECT_EQ(tls->errorKind, Kind::ConnectionError) << tls->error();

    // Here the exchange itself worked, so the status code and the body are available although the
    // request counts as failed.
    for (int status : {500, 404, 400}) {
        auto http = WebRequest::Get(server_.Url("/status/" + std::to_string(status)));
        Run(http);
        EXPECT_EQ(http->errorKind, Kind::ProtocolError);
        EXPECT_TRUE(http->failed());
        EXPECT_EQ(http->responseCode, status);
        EXPECT_EQ(http->error(), "HTTP " + std::to_string(status));
        // With start position 0, rfind can match only at the very beginning, which makes this a
        // prefix test that ignores the padding after the JSON.
        EXPECT_EQ(http->text().rfind(R"({"error":"boom"})", 0), 0u);  // the body is kept
    }

    auto good = WebRequest::Get(server_.Url("/hello"));
    Run(good);
    EXPECT_EQ(good->errorKind, Kind::None);
    EXPECT_FALSE(good->failed());
}

TEST_F(WebRequestTest, TotalTimeoutEndsSlowReply) {
    SetSettings(1);
    auto request = WebRequest::Get(server_.Url("/slow"));
    const auto start = std::chrono::steady_clock::now();
    Run(request);
    EXPECT_EQ(request->errorKind, Kind::Timeout) << request->error();
    // The bound lies just under the 3 s pause of /slow, so passing it means that the 1 s limit
    // ended the request and not the late reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2900ms);
}

TEST_F(WebRequestTest, SizeCapOnRepliesAndRequestBodies) {
    // The cap is 65536 bytes, a quarter of kLarge. The first request meets a reply that announces
    // its length, the second one that does not, and both must end as SizeLimit.
    SetSettings(10, 64 * 1024);
    auto withLength = WebRequest::Get(server_.Url("/large"));
    Run(withLength);
    EXPECT_EQ(withLength->errorKind, Kind::SizeLimit) << withLength->error();

    auto chunked = WebRequest::Get(server_.Url("/large-chunked"));
    Run(chunked);
    EXPECT_EQ(chunked->errorKind, Kind::SizeLimit) << chunked->error();
    // Four 16 KiB pieces fill the cap exactly and the fifth goes over it. What was kept must still
    // not exceed the cap.
    EXPECT_LE(chunked->text().size(), 64u * 1024u);

    // 65 KiB is 66560 bytes, 1024 over the cap, so the same setting also limits what a request may
    // send.
    auto bigPost = WebRequest::Post(server_.Url("/echo"), std::string(65 * 1024, 'b'));
    bigPost->Send();
    EXPECT_FALSE(bigPost->isDone());  // failures complete on the next Poll, never inside Send
    Run(bigPost);
    EXPECT_EQ(bigPost->errorKind, Kind::SizeLimit);

    // A per-request cap overrides the setting.
    auto allowed = WebRequest::Get(server_.Url("/large"));
    // The cap equals the body size, so this also pins the boundary: a body of exactly the allowed
    // size succeeds.
    allowed->SetMaxBodyBytes(kLarge);
    Run(allowed);
    EXPECT_TRUE(allowed->succeeded()) << allowed->error();
    EXPECT_EQ(allowed->text(), LargeBody());
}

TEST_F(WebRequestTest, OnlyHttpUrlsAndBoundedRedirects) {
    // The list covers other schemes, text that is no URL, a missing host, an empty string and a
    // space in the host. Run is needed even though there is nothing to transfer, because such a
    // failure is delivered by a poll and not by Send.
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "not a url", "http://", "", "http://a b/"}) {
        auto request = WebRequest::Get(url);
        Run(request);
        EXPECT_EQ(request->errorKind, Kind::InvalidUrl) << url;
    }
    // The first URL is plain HTTP and only the redirect target is not, so the scheme rule has to
    // hold for each hop and not just for the URL given to Get.
    auto ftp = WebRequest::Get(server_.Url("/redirect-ftp"));
    Run(ftp);
    EXPECT_EQ(ftp->errorKind, Kind::InvalidUrl) << ftp->error();

    auto fewRedirects = WebRequest::Get(server_.Url("/redirect/3"));
    Run(fewRedirects);
    EXPECT_TRUE(fewRedirects->succeeded()) << fewRedirects->error();
    EXPECT_EQ(fewRedirects->text(), "arrived");

    // No limit is set in this test. Three redirects passing and eight failing place the limit in
    // force somewhere from 3 to 7.
    auto tooMany = WebRequest::Get(server_.Url("/redirect/8"));
    Run(tooMany);
    EXPECT_EQ(tooMany->errorKind, Kind::ProtocolError) << tooMany->error();
}

TEST_F(WebRequestTest, DownloadToFileIsPlacedOnlyWhenComplete) {
    // Nothing has created VideoCache yet, so the download has to make the missing parent directory
    // itself.
    const fs::path target = dir_ / "VideoCache" / "ad.mp4";
    auto good = WebRequest::Download(server_.Url("/large"), target);
    Run(good);
    ASSERT_TRUE(good->succeeded()) << good->error();
    EXPECT_EQ(engine::Files::ReadText(target), LargeBody());
    EXPECT_TRUE(good->text().empty());  // the body went to the file
    // The byte count comes from the transfer, so it is right even though text() is empty for a
    // file download.
    EXPECT_EQ(good->downloadedBytes(), kLarge);
    EXPECT_TRUE(Leftovers(target).empty());

    // Cut mid-way: the old file stays, no partial file anywhere.
    ASSERT_TRUE(engine::Files::WriteText(target, "old"));
    auto cut = WebRequest::Download(server_.Url("/cut"), target);
    Run(cut);
    EXPECT_EQ(cut->errorKind, Kind::ConnectionError) << cut->error();
    EXPECT_EQ(engine::Files::ReadText(target), "old");
    EXPECT_TRUE(Leftovers(target).empty());

    const fs::path fresh = dir_ / "fresh.bin";
    // With no earlier file at the target, a broken transfer and an HTTP error must both leave
    // nothing. The 404 has a complete body, which must not be stored as if it were the requested
    // file.
    for (const char* path : {"/cut", "/status/404"}) {
        auto failed = WebRequest::Download(server_.Url(path), fresh);
        Run(failed);
        EXPECT_TRUE(failed->failed()) << path;
        EXPECT_FALSE(fs::exists(fresh)) << path;
    }
    // The first 16 KiB piece already exceeds 1024 bytes. Leftovers then also shows that no
    // temporary file of the earlier failures remains.
    SetSettings(10, 1024);
    auto capped = WebRequest::Download(server_.Url("/large-chunked"), fresh);
    Run(capped);
    EXPECT_EQ(capped->errorKind, Kind::SizeLimit);
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_TRUE(Leftovers(target).empty());
}

TEST_F(WebRequestTest, DownloadToUnwritablePlaceFailsAsDataProcessing) {
    // "file" is a regular file, so nothing can be created below it, whatever rights the test runs
    // with. The server's reply is fine, so the error has to come from storing it.
    ASSERT_TRUE(engine::Files::WriteText(dir_ / "file", "x"));
    auto request = WebRequest::Download(server_.Url("/hello"), dir_ / "file" / "below.txt");
    Run(request);
    EXPECT_EQ(request->errorKind, Kind::DataProcessingError) << request->error();
}

TEST_F(WebRequestTest, TextureDownloadDecodesPictures) {
    auto request = WebRequest::GetTexture(server_.Url("/picture.png"));
    Run(request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    ASSERT_TRUE(request->texture());
    EXPECT_EQ(request->texture()->width, 4);
    EXPECT_EQ(request->texture()->height, 3);
    // Comparing the pixels catches swapped channels or rows, which the size checks alone would
    // miss.
    EXPECT_EQ(request->texture()->rgba, moto_test::TestPixels(4, 3));

    // The reply is a success at HTTP level and only its content is not a picture, so the kind is
    // DataProcessingError and not ProtocolError.
    auto html = WebRequest::GetTexture(server_.Url("/not-a-picture.png"));
    Run(html);
    EXPECT_EQ(html->errorKind, Kind::DataProcessingError);
    EXPECT_FALSE(html->texture());
}

TEST_F(WebRequestTest, MalformedJsonReplyIsReportedNotThrown) {
    auto request = WebRequest::Get(server_.Url("/malformed"));
    Run(request);
    // The request does not look inside the body, so truncated JSON still counts as a success. The
    // fault appears only in Parse, which returns an empty optional and logs the label it was
    // given.
    ASSERT_TRUE(request->succeeded());
    engine::LogCapture log;
    EXPECT_FALSE(engine::JsonUtils::Parse(request->text(), "more games").has_value());
    EXPECT_TRUE(log.Contains("cannot parse JSON (more games)"));
}

TEST_F(WebRequestTest, CallbackSkippedWhenOwnerIsGone) {
    auto owner = std::make_shared<int>(1);
    auto liveOwner = std::make_shared<int>(2);
    int ownedCalls = 0, liveCalls = 0, freeCalls = 0;
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->OnDone([&](WebRequest&) { ++ownedCalls; }, owner);
    request->OnDone([&](WebRequest&) { ++liveCalls; }, liveOwner);
    // A success adds 1 and a failure adds 100, so a total of 1 means one call with a good result.
    request->Send([&](WebRequest& r) { freeCalls += r.succeeded() ? 1 : 100; });
    // The owner goes away after Send but before any poll, so its callback was registered properly
    // and has to be dropped at completion. That works only if the request does not keep the owner
    // alive.
    owner.reset();
    Run(request);
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(liveCalls, 1);
    EXPECT_EQ(freeCalls, 1);

    // Registering on a finished request with a gone owner also does nothing.
    std::weak_ptr<const void> gone;
    {
        auto temporary = std::make_shared<int>(3);
        gone = temporary;
    }
    request->OnDone([&](WebRequest&) { ++ownedCalls; }, gone);
    EXPECT_EQ(ownedCalls, 0);
}

TEST_F(WebRequestTest, FireAndForgetRequestStillCompletes) {
    int calls = 0;
    // A weak pointer observes the request without extending its life, which is the very thing
    // under test.
    std::weak_ptr<WebRequest> watch;
    {
        auto request = WebRequest::Get(server_.Url("/hello"));
        watch = request;
        request->Send([&](WebRequest& r) { calls += r.text() == "hello"; });
    }
    ASSERT_FALSE(watch.expired());  // the transfer loop keeps it alive
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Run would need a shared pointer and so keep the request alive; polling by hand leaves the
    // manager as its only holder. The deadline stops the loop if the callback never comes.
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        WebRequestManager::Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(calls, 1);
    // Once the callback has run, the manager must have let go of the request too, or finished
    // requests would pile up.
    EXPECT_TRUE(watch.expired());
}

TEST_F(WebRequestTest, AbortEndsTheRequestOnce) {
    auto request = WebRequest::Get(server_.Url("/slow"));
    std::vector<Kind> seen;
    request->Send([&](WebRequest& r) { seen.push_back(r.errorKind); });
    // About 25 ms of polling gets the transfer under way, while the 3 s pause of /slow makes sure
    // that it has not finished.
    for (int i = 0; i < 5; ++i) {
        WebRequestManager::Poll();
        std::this_thread::sleep_for(5ms);
    }
    request->Abort();
    // Abort takes effect at once: the request is done and no longer counted before any further
    // poll.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->errorKind, Kind::Aborted);
    EXPECT_EQ(WebRequestManager::ActiveCount(), 0u);
    // Neither a second Abort nor a later poll may call the callback again, so `seen` must hold a
    // single entry.
    request->Abort();
    WebRequestManager::Poll();
    EXPECT_EQ(seen, std::vector<Kind>{Kind::Aborted});

    // Aborting before Send, and a download aborted mid-way leaves no file.
    auto unsent = WebRequest::Get(server_.Url("/hello"));
    unsent->Abort();
    EXPECT_EQ(unsent->errorKind, Kind::Aborted);

    auto download = WebRequest::Download(server_.Url("/slow"), dir_ / "aborted.bin");
    download->Send();
    WebRequestManager::Poll();
    download->Abort();
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(WebRequestTest, CallbacksMaySendAndAbortOtherRequests) {
    auto slow = WebRequest::Get(server_.Url("/slow"));
    slow->Send();
    // Declared outside the callback because the callback assigns it and the test goes on to use it
    // after the callback has returned.
    WebRequest::Ptr second;
    auto first = WebRequest::Get(server_.Url("/hello"));
    first->Send([&](WebRequest&) {
        slow->Abort();
        WebRequestManager::Poll();  // ignored inside a callback
        second = WebRequest::Get(server_.Url("/hello"))->Send();
    });
    Run(first);
    EXPECT_EQ(slow->errorKind, Kind::Aborted);
    // Stops the test here if the callback never ran, since Run would dereference an empty pointer.
    // The second request is already sent, so Run only waits for it.
    ASSERT_TRUE(second);
    Run(second);
    EXPECT_TRUE(second->succeeded());
}

TEST_F(WebRequestTest, LogsRedactSecretsAndNeverWholeBodies) {
    engine::LogCapture log;
    // Both query strings carry made-up secrets, one under `sign` and one under `token`. The
    // parameter name should stay readable in the log with its value masked, as in "sign=***".
    auto signedRequest = WebRequest::Get(server_.Url("/hello?package_id=p&time=1&sign=c0ffee5ecret"));
    Run(signedRequest);
    auto failing = WebRequest::Get(server_.Url("/status/500?token=t0psecret"));
    Run(failing);
    const std::string all = log.All();
    EXPECT_EQ(all.find("c0ffee5ecret"), std::string::npos) << all;
    EXPECT_EQ(all.find("t0psecret"), std::string::npos) << all;
    EXPECT_NE(all.find("sign=***"), std::string::npos) << all;
    EXPECT_NE(all.find("HTTP 500"), std::string::npos) << all;
    EXPECT_EQ(all.find("END-OF-BODY"), std::string::npos) << all;  // an excerpt only
}

TEST_F(WebRequestTest, SendTwiceIsIgnored) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    int calls = 0;
    request->Send([&](WebRequest&) { ++calls; });
    // The capture starts after the first Send, so the message it finds can come only from the
    // second.
    engine::LogCapture log;
    request->Send();
    EXPECT_TRUE(log.Contains("already sent"));
    Run(request);
    EXPECT_EQ(calls, 1);
}

}  // namespace

// Settled polls: a reply lands on the first poll after its request, whether
// the server answers at once, late, or not at all (the transfer's own
// timeout ends it), so a replayed run sees it on the same frame.
TEST_F(WebRequestTest, SettledPollCompletesEveryRunningRequestInOnePoll) {
    // The 1 s limit ends /slow long before its 3 s pause is over, which also bounds how long the
    // single poll below can block.
    SetSettings(1);
    auto hello = WebRequest::Get(server_.Url("/hello"));
    auto slow = WebRequest::Get(server_.Url("/slow"));
    hello->Send();
    slow->Send();
    // Settling is switched on for exactly one Poll and off again before the assertions, so a
    // failed ASSERT cannot leave it on for later tests.
    WebRequestManager::SettleEveryPoll(true);
    WebRequestManager::Poll();
    WebRequestManager::SettleEveryPoll(false);
    ASSERT_TRUE(hello->isDone());
    ASSERT_TRUE(slow->isDone());
    EXPECT_EQ(hello->text(), "hello") << hello->error();
    EXPECT_EQ(slow->errorKind, Kind::Timeout) << slow->error();
    EXPECT_EQ(WebRequestManager::ActiveCount(), 0u);
}
