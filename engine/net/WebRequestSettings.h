#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Limits applied to every web request when it is sent.
struct WebRequestSettings {
    int connectTimeoutSeconds = 10;  // TCP + TLS set-up
    int totalTimeoutSeconds = 30;    // whole request, unless the request sets its own
    // A server trickling bytes slower than this for lowSpeedSeconds ends the
    // request as a timeout (0 bytes: no limit).
    int lowSpeedBytesPerSecond = 64;
    int lowSpeedSeconds = 10;
    std::size_t maxBodyBytes = 32u * 1024u * 1024u;  // request and reply bodies, downloads
    int maxRedirects = 5;
    std::string userAgent = "moto/1.0";
};

}  // namespace engine
