#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace adplatform {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// What the stand-in server knows: the game it serves, the shared signing
// key, how far a request's time may be from the server's clock, and the
// activity it advertises (none when img_url is empty).
struct ServerOptions {
    std::string packageId;
    std::string signKey;
    int64_t timeWindowSeconds = 300;
    std::string activityImgUrl;
    std::string activityJumpUrl;
    int64_t firstUserId = 100001;
};

struct Reply {
    int status = 200;
    std::string body;
};

// Current UTC time in ticks of 100 ns since 0001-01-01.
int64_t UtcTicksNow();

// The four routes of the ad platform, without any socket: checks the
// parameters, the signature (MD5 of package id, time and key) and the time
// window, and answers as the platform does ({"errno": 1, ...} when accepted).
// Any other path is looked up in the documents folder, when there is one.
class AdPlatformRoutes {
public:
    static constexpr int kAccepted = 1;
    static constexpr int kMissingParameter = 40000;
    static constexpr int kBadSignature = 40001;
    static constexpr int kTimeOutOfWindow = 40002;
    static constexpr int kUnknownPackage = 40003;

    explicit AdPlatformRoutes(ServerOptions options);

    Reply Handle(const std::string& path, const Pairs& query, int64_t nowTicks);
    const ServerOptions& options() const { return options_; }
    // A folder of documents served as static files for every other path
    // (the remote-parameter documents under "RemoteConfiguration/"); none
    // when empty. Set before serving.
    void SetDocumentsDir(std::string dir) { documentsDir_ = std::move(dir); }

private:
    int Check(const Pairs& query, const std::vector<std::string>& required, int64_t nowTicks) const;
    Reply Login();
    Reply Activity() const;

    ServerOptions options_;
    std::string documentsDir_;
    std::mutex mutex_;
    int64_t nextUserId_;
};

}  // namespace adplatform
