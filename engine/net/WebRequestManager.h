#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"

namespace engine {

// The process-wide transfer loop (one libcurl multi handle). Poll() advances
// every running request without blocking and completes the finished ones; the
// frame loop calls it once a frame. Everything runs on the main thread.
class WebRequestManager {
public:
    static WebRequestManager& Instance();

    static void Poll();

    // Polls, waiting up to `limit` for network activity, until `operation` is
    // done. For blocking reads at start-up and for tests; true when done.
    static bool WaitFor(const AsyncOperation& operation, std::chrono::milliseconds limit);

    // A run that must replay frame for frame (the headless automatic player,
    // whose servers are stand-ins on loopback) has every Poll wait until each
    // running transfer has ended, so a reply lands on the frame after its
    // request however slow the machine is. Bounded by kSettleBound.
    static void SettleEveryPoll(bool on);
    static constexpr std::chrono::seconds kSettleBound{30};

    static const WebRequestSettings& Settings();
    static void SetSettings(const WebRequestSettings& settings);

    // Requests sent and not yet completed.
    static std::size_t ActiveCount();

    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

private:
    friend class WebRequest;
    WebRequestManager();

    void Start(const WebRequest::Ptr& request);
    void FailLater(const WebRequest::Ptr& request, WebRequest::ErrorKind kind, std::string message);
    // Drops `request` from the loop without completing it; true when it was there.
    bool Remove(const WebRequest* request);
    void PollOnce();
    void Settle();

    struct Deferred {
        WebRequest::Ptr request;
        WebRequest::ErrorKind kind;
        std::string message;
    };
    struct MultiFree {
        void operator()(void* multi) const;
    };

    std::unique_ptr<void, MultiFree> multi_;
    std::unordered_map<const WebRequest*, WebRequest::Ptr> running_;
    std::vector<Deferred> deferred_;
    WebRequestSettings settings_;
    bool polling_ = false;
    bool settle_ = false;
};

}  // namespace engine
