/*
 * Checks which ErrorKind a request ends in when the server's reply is broken or arrives too
 * slowly, with one good reply as the control case. The table-driven test plays fixed bytes from a
 * raw server, since a real HTTP library would not produce them; the trickle test uses the HTTP
 * server under tightened limits. Both send through RunToEnd, which waits for the request to finish
 * before the result is read. The limits live in WebRequestManager and not in the request, so the
 * trickle test saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "LoopbackServer.h"
#include "RawReplyServer.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"

using engine::WebRequest;
using engine::WebRequestManager;
using Kind = engine::WebRequest::ErrorKind;
using namespace std::chrono_literals;

namespace {

// A failed ASSERT returns from this helper only, so the caller's own checks still run after a wait
// that timed out.
void RunToEnd(const WebRequest::Ptr& request) {
    request->Send();
    ASSERT_TRUE(WebRequestManager::WaitFor(*request, 20s)) << request->url();
}

struct ReplyCase {
    const char* name;
    const char* reply;
    Kind kind;
    // GoogleTest finds this through argument-dependent lookup and prints the case name in place of
    // the struct's raw bytes.
    friend void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenReplies : public ::testing::TestWithParam<ReplyCase> {};

// A server that does not speak HTTP is a protocol fault, never a bad URL.
TEST_P(BrokenReplies, AreClassifiedAsTheServersFault) {
    moto_test::RawReplyServer server(GetParam().reply);
    ASSERT_TRUE(server.Start());
    auto request = WebRequest::Get(server.Url("/x"));
    RunToEnd(request);
    EXPECT_EQ(request->errorKind, GetParam().kind) << request->error();
    // Only the Kind::None row may report success, which ties failed() to the kind.
    EXPECT_EQ(request->failed(), GetParam().kind != Kind::None);
}

const ReplyCase kReplies[] = {
    {"Http09Body", "<html>no status line at all</html>", Kind::ProtocolError},
    {"GarbageStatusLine", "HTTQ/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", Kind::ProtocolError},
    {"StatusCodeNotANumber", "HTTP/1.1 abc OK\r\nContent-Length: 2\r\n\r\nok", Kind::ProtocolError},
    {"BinaryNoise", "\x01\x02\x03\xff\xfe\r\n\r\n", Kind::ProtocolError},
    {"GoodReply", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok", Kind::None},
};

INSTANTIATE_TEST_SUITE_P(Raw, BrokenReplies, ::testing::ValuesIn(kReplies),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// A server trickling a byte at a time is cut off by the low-speed limit,
// long before the total time-out.
TEST(WebLowSpeedLimit, EndsATricklingReplyAsATimeout) {
    const engine::WebRequestSettings saved = WebRequestManager::Settings();
    engine::WebRequestSettings settings = saved;
    // One byte per 50 ms is about 20 bytes per second, far below the 1000 demanded over 1 second.
    // The 30 s total lies beyond the 20 s that RunToEnd waits, so it cannot be what ends the
    // request.
    settings.totalTimeoutSeconds = 30;
    settings.lowSpeedBytesPerSecond = 1000;
    settings.lowSpeedSeconds = 1;
    WebRequestManager::SetSettings(settings);

    moto_test::LoopbackServer server;
    server.routes().Get("/trickle", [&server](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&server](size_t, httplib::DataSink& sink) {
            // 600 pauses of 50 ms stretch the body to about 30 s, so it cannot complete by itself
            // before the low-speed limit acts. A false result from Pause leaves the loop early.
            for (int i = 0; i < 600 && server.Pause(50ms); ++i)
                if (!sink.write("x", 1)) return false;
            sink.done();
            return true;
        });
    });
    ASSERT_TRUE(server.Start());
    auto request = WebRequest::Get(server.Url("/trickle"));
    RunToEnd(request);
    EXPECT_EQ(request->errorKind, Kind::Timeout) << request->error();
    // The total time-out gives Kind::Timeout as well, so the message is what shows which limit
    // ended the request.
    EXPECT_NE(request->error().find("too slow"), std::string::npos) << request->error();
    WebRequestManager::SetSettings(saved);
}

}  // namespace
