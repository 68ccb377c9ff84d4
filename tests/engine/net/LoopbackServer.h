#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace moto_test {

// An HTTP server on 127.0.0.1 with a free port, serving routes the test adds
// to routes() before Start(). Stops (joining its threads) when destroyed.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return *server_; }
    bool Start();
    void Stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const;

    // For slow routes: sleeps up to `duration`; returns false early when the
    // server is stopping, so a test never waits on a sleeping handler.
    bool Pause(std::chrono::milliseconds duration) const;

    // A loopback port nothing listens on.
    static int UnusedPort();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
};

}  // namespace moto_test
