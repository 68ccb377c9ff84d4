#pragma once
#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace moto_test {

// A TCP server on 127.0.0.1 that answers every connection with the same raw
// bytes, whatever was asked, then closes it: for replies no HTTP library
// would send (HTTP/0.9, broken status lines). Stops when destroyed.
class RawReplyServer {
public:
    explicit RawReplyServer(std::string reply);
    ~RawReplyServer();
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    bool Start();
    std::string Url(std::string_view path) const;

private:
    void Serve();
    void Answer(int client) const;

    std::string reply_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int listener_ = -1;
    int port_ = -1;
};

}  // namespace moto_test
