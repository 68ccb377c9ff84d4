#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AdPlatformRoutes.h"

namespace adplatform {

// The ad platform's stand-in over HTTP: the four routes of
// AdPlatformRoutes on a loopback (or given) address, served from a thread
// of its own. It records every request target (path and query, as sent) in
// arrival order. The signing key is never written to its log.
class AdPlatformServer {
public:
    explicit AdPlatformServer(ServerOptions options);
    ~AdPlatformServer();
    AdPlatformServer(const AdPlatformServer&) = delete;
    AdPlatformServer& operator=(const AdPlatformServer&) = delete;

    // Also serves the files of `dir` (a static file host); before Start.
    void ServeDocuments(const std::string& dir);
    // Binds `host`:`port` (0: a free port) and serves in the background.
    bool Start(const std::string& host = "127.0.0.1", int port = 0);
    // Binds and serves on the calling thread until Stop (the executable).
    bool Run(const std::string& host, int port);
    void Stop();

    int port() const;
    // "http://<host>:<port>", no trailing slash.
    std::string baseUrl() const;
    std::vector<std::string> targets() const;
    void ClearTargets();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace adplatform
