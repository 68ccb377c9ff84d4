#pragma once
#include <memory>
#include <string>

namespace adplatform {
class AdPlatformServer;
}

// Points the online services at their ad-platform server: the address given
// on the command line, else the "url" of the data folder's
// "online-services.json", else the shipped settings. The address
// "embedded" starts the game's own stand-in in this process on a free
// loopback port, for as long as the link lives.
class AdPlatformLink {
public:
    static constexpr const char* kOverrideFile = "online-services.json";

    AdPlatformLink();
    ~AdPlatformLink();
    AdPlatformLink(const AdPlatformLink&) = delete;
    AdPlatformLink& operator=(const AdPlatformLink&) = delete;

    // False (logged) when the embedded server cannot start; the login then
    // keeps retrying against nothing.
    bool Open(const std::string& commandLineUrl);
    bool embedded() const { return server_ != nullptr; }
    const std::string& url() const;

private:
    std::unique_ptr<adplatform::AdPlatformServer> server_;
};
