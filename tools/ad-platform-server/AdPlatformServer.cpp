/*
 * Puts AdPlatformRoutes behind an HTTP server. Each GET is recorded, its query parsed in order,
 * passed to the routes with the current time, and the reply sent back as JSON. Start serves from a
 * background thread and Run from the calling one; Stop ends either. Requests are handled on the
 * HTTP library's threads while the owner reads results, so the recorded targets sit behind a mutex
 * and the port is atomic.
 */
#include "AdPlatformServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace adplatform {

struct AdPlatformServer::Impl {
    explicit Impl(ServerOptions options) : routes(std::move(options)) {}

    AdPlatformRoutes routes;
    httplib::Server server;
    std::thread thread;
    std::string host = "127.0.0.1";
    // Stays -1 until a bind succeeds.
    std::atomic<int> port{-1};
    mutable std::mutex targetsMutex;
    std::vector<std::string> targets;

    void Install() {
        // One request per connection, so stopping never waits on idle clients.
        server.set_keep_alive_max_count(1);
        server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        {
            // The lock covers only the append, not the handling. Recording comes first, so refused
            // requests are listed too.
            std::lock_guard lock(targetsMutex);
            targets.push_back(req.target);
        }
        // Parsed from the raw target because the library's own parameter map does not keep the
        // order.
        Pairs query = ParseQuery(req.target);
        const Reply reply = routes.Handle(req.path, query, UtcTicksNow());
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
        // Logs the path without its query, so signatures stay out of the output.
        std::fprintf(stderr, "ad-platform-server: %s -> %d\n", req.path.c_str(), reply.status);
    }

    // The query in its order; keys and values decoded.
    static Pairs ParseQuery(const std::string& target) {
        Pairs pairs;
        const size_t q = target.find('?');
        if (q == std::string::npos) return pairs;
        const std::string query = target.substr(q + 1);
        size_t at = 0;
        // "a=1&&b" yields (a, 1) and (b, empty): the empty item is skipped. After the last item,
        // at becomes size + 1 and ends the loop.
        while (at <= query.size()) {
            size_t end = query.find('&', at);
            if (end == std::string::npos) end = query.size();
            const std::string item = query.substr(at, end - at);
            if (!item.empty()) {
                // Only the first '=' splits, so "k=a=b" has the value "a=b". Decoding comes after
                // splitting, which keeps an encoded '&' or '=' inside its value; the true flag
                // also turns '+' into a space.
                const size_t eq = item.find('=');
                const std::string key = item.substr(0, eq);
                const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
                pairs.emplace_back(httplib::detail::decode_url(key, true), httplib::detail::decode_url(value, true));
            }
            at = end + 1;
        }
        return pairs;
    }
};

AdPlatformServer::AdPlatformServer(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    impl_->Install();
}

// The thread uses impl_ and must be joined before it is freed; destroying a joinable std::thread
// would terminate the process.
AdPlatformServer::~AdPlatformServer() { Stop(); }

void AdPlatformServer::ServeDocuments(const std::string& dir) { impl_->routes.SetDocumentsDir(dir); }

bool AdPlatformServer::Start(const std::string& host, int port) {
    impl_->host = host;
    // Binding happens on the calling thread, so a taken port is reported at once and the number is
    // known before serving begins.
    const int bound = port == 0 ? impl_->server.bind_to_any_port(host) : (impl_->server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return false;
    impl_->port = bound;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Waits up to five seconds for the listener, so a caller can connect as soon as this returns
    // true.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl_->server.is_running();
}

bool AdPlatformServer::Run(const std::string& host, int port) {
    impl_->host = host;
    if (!impl_->server.bind_to_port(host, port)) return false;
    impl_->port = port;
    return impl_->server.listen_after_bind();
}

void AdPlatformServer::Stop() {
    // Stopping makes the listen call return, which lets the join finish. After Run there is no
    // thread to join, and a second call finds none either.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int AdPlatformServer::port() const { return impl_->port; }

std::string AdPlatformServer::baseUrl() const { return "http://" + impl_->host + ":" + std::to_string(impl_->port); }

std::vector<std::string> AdPlatformServer::targets() const {
    // Returns a copy made under the lock, so later requests do not alter what the caller holds.
    std::lock_guard lock(impl_->targetsMutex);
    return impl_->targets;
}

void AdPlatformServer::ClearTargets() {
    std::lock_guard lock(impl_->targetsMutex);
    impl_->targets.clear();
}

}  // namespace adplatform
