/*
 * Moves requests from Send to completion through one libcurl multi handle. Start either attaches a
 * transfer and files the request in running_, or puts a failure in deferred_; PollOnce advances
 * the transfers, collects what has ended and then calls Finish on the requests. Both lists hold
 * shared references, so a request stays alive until it ends even if its sender keeps none. The
 * code takes no locks, so calls must stay on one thread.
 */
#include "engine/net/WebRequestManager.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/WebTransfer.h"

namespace engine {

void WebRequestManager::MultiFree::operator()(void* multi) const { curl_multi_cleanup(static_cast<CURLM*>(multi)); }

WebRequestManager& WebRequestManager::Instance() {
    static WebRequestManager instance;
    return instance;
}

WebRequestManager::WebRequestManager() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // curl_global_init has to come first. If no handle can be made, the object stays usable: Start
    // turns each request into a deferred ConnectionError.
    multi_.reset(curl_multi_init());
    if (!multi_) Debug::LogError("WebRequestManager: cannot create the transfer loop");
}

WebRequestManager::~WebRequestManager() {
    // Requests still running are dropped without completion; their transfers
    // (and temporary files) are cleaned up with the last reference.
    for (auto& [raw, request] : running_)
        if (request->transfer_) curl_multi_remove_handle(multi_.get(), request->transfer_->handle());
    running_.clear();
    deferred_.clear();
    // curl_global_cleanup is left out on purpose: requests held elsewhere may
    // still clean up their handles after this.
}

void WebRequestManager::Poll() { Instance().PollOnce(); }

bool WebRequestManager::WaitFor(const AsyncOperation& operation, std::chrono::milliseconds limit) {
    WebRequestManager& m = Instance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        m.PollOnce();
        if (operation.isDone()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Waits 20 ms at most, and at least 1 so that a remainder under a millisecond does not
        // spin: 500 ms left waits 20, while 0.4 ms counts as 0 and waits 1.
        const int wait = static_cast<int>(std::clamp<long long>(left, 1, 20));
        if (m.multi_ && !m.running_.empty()) curl_multi_poll(m.multi_.get(), nullptr, 0, wait, nullptr);
        else if (m.deferred_.empty()) return operation.isDone();  // nothing could ever finish it here
    }
}

void WebRequestManager::SettleEveryPoll(bool on) { Instance().settle_ = on; }

void WebRequestManager::Settle() {
    const auto bound = std::chrono::steady_clock::now() + kSettleBound;
    // A starting count that curl_multi_perform then corrects. Ended transfers stay in libcurl's
    // message queue for PollOnce to collect; if the bound passes first, the rest go on in later
    // polls.
    int stillRunning = static_cast<int>(running_.size());
    while (stillRunning > 0 && std::chrono::steady_clock::now() < bound) {
        curl_multi_perform(multi_.get(), &stillRunning);
        if (stillRunning > 0) curl_multi_poll(multi_.get(), nullptr, 0, 20, nullptr);
    }
}

const WebRequestSettings& WebRequestManager::Settings() { return Instance().settings_; }

// The values are read when a request starts, so transfers already running keep the old limits.
void WebRequestManager::SetSettings(const WebRequestSettings& settings) { Instance().settings_ = settings; }

std::size_t WebRequestManager::ActiveCount() {
    const WebRequestManager& m = Instance();
    return m.running_.size() + m.deferred_.size();
}

void WebRequestManager::Start(const WebRequest::Ptr& request) {
    WebRequest::ErrorKind kind = WebRequest::ErrorKind::None;
    std::string error;
    if (!multi_) {
        FailLater(request, WebRequest::ErrorKind::ConnectionError, "no transfer loop");
        return;
    }
    auto transfer = WebTransfer::Create(*request, settings_, &kind, &error);
    if (!transfer) {
        FailLater(request, kind, std::move(error));
        return;
    }
    if (CURLMcode rc = curl_multi_add_handle(multi_.get(), transfer->handle()); rc != CURLM_OK) {
        FailLater(request, WebRequest::ErrorKind::ConnectionError, curl_multi_strerror(rc));
        return;
    }
    // The transfer is handed over after the loop has accepted it; on the failure path above the
    // local pointer frees it. The map key is the same address that Create stored with
    // CURLOPT_PRIVATE, which lets PollOnce find the entry.
    request->transfer_ = std::move(transfer);
    running_.emplace(request.get(), request);
}

void WebRequestManager::FailLater(const WebRequest::Ptr& request, WebRequest::ErrorKind kind, std::string message) {
    deferred_.push_back({request, kind, std::move(message)});
}

bool WebRequestManager::Remove(const WebRequest* request) {
    if (auto it = running_.find(request); it != running_.end()) {
        if (it->second->transfer_) curl_multi_remove_handle(multi_.get(), it->second->transfer_->handle());
        running_.erase(it);
        return true;
    }
    auto it = std::find_if(deferred_.begin(), deferred_.end(),
                           [request](const Deferred& d) { return d.request.get() == request; });
    if (it == deferred_.end()) return false;
    deferred_.erase(it);
    return true;
}

void WebRequestManager::PollOnce() {
    if (polling_) return;  // Poll from inside a completion callback
    polling_ = true;
    // Clears the flag however the function is left, an exception included; otherwise later polls
    // would do nothing.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    // Taken out first, so a request that fails inside a callback's Send waits for the next poll
    // instead of growing the list being walked. A moved-from vector has no specified content,
    // hence the clear.
    std::vector<Deferred> failures = std::move(deferred_);
    deferred_.clear();

    std::vector<std::pair<WebRequest::Ptr, CURLcode>> finished;
    if (multi_ && !running_.empty()) {
        if (settle_) Settle();
        int stillRunning = 0;
        curl_multi_perform(multi_.get(), &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // The result is copied before curl_multi_remove_handle, which ends the message's
            // lifetime.
            const CURLcode code = msg->data.result;
            char* owner = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
            curl_multi_remove_handle(multi_.get(), easy);
            auto it = running_.find(reinterpret_cast<const WebRequest*>(owner));
            if (it == running_.end()) continue;
            finished.emplace_back(it->second, code);
            running_.erase(it);
        }
    }

    // Completion callbacks may send, abort or drop other requests: the lists
    // above are settled before any of them runs.
    for (auto& f : failures) f.request->Finish(f.kind, std::move(f.message));
    for (auto& [request, code] : finished) {
        if (request->isDone() || !request->transfer_) continue;  // aborted by an earlier callback
        std::string message;
        // The transfer's Finish must come first: it stores the file or picture and picks the error
        // kind, and request->Finish then destroys the transfer.
        const WebRequest::ErrorKind kind = request->transfer_->Finish(code, &message);
        request->Finish(kind, std::move(message));
    }
}

}  // namespace engine
