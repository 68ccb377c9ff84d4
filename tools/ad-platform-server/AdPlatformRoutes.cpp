/*
 * Answers the platform's requests from a path, a parsed query and a time, with no network
 * involved. The path selects a list of required parameters, Check validates the query against it
 * and the options, and the matching reply is built. The caller supplies the time, so a fixed clock
 * gives repeatable results. Refused requests still return HTTP 200 with the reason in errno; only
 * an unmatched path gives 404. The user id counter is the one value that changes while serving,
 * and a mutex guards it.
 */
#include "AdPlatformRoutes.h"

#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "DocumentFolder.h"
#include "engine/net/Md5.h"

namespace adplatform {
namespace {

// 719162 days from 0001-01-01 to 1970-01-01, times 86400 seconds, times 10000000 ticks.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;

// The first of duplicate keys wins. The pointer refers into the query and lasts only as long as it
// does.
const std::string* Find(const Pairs& query, const std::string& key) {
    for (const auto& [k, v] : query)
        if (k == key) return &v;
    return nullptr;
}

bool ParseTicks(const std::string& text, int64_t& out) {
    // Digits only, since strtoll alone would accept signs and leading spaces. Nineteen digits can
    // still exceed int64; strtoll then returns the maximum instead of wrapping, which falls
    // outside the time window.
    if (text.empty() || text.size() > 19) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

Reply Error(int code, const char* message) {
    return {200, nlohmann::json{{"errno", code}, {"errmsg", message}, {"data", nullptr}}.dump()};
}

}  // namespace

int64_t UtcTicksNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

AdPlatformRoutes::AdPlatformRoutes(ServerOptions options)
    : options_(std::move(options)), nextUserId_(options_.firstUserId) {}

int AdPlatformRoutes::Check(const Pairs& query, const std::vector<std::string>& required, int64_t nowTicks) const {
    // Must come first: the lookups below are dereferenced unchecked, which holds because every
    // list contains package_id, time and sign. An empty value counts as present.
    for (const std::string& key : required)
        if (!Find(query, key)) return kMissingParameter;
    const std::string& package = *Find(query, "package_id");
    const std::string& time = *Find(query, "time");
    const std::string& sign = *Find(query, "sign");
    if (package != options_.packageId) return kUnknownPackage;
    // The parts are joined without separators and the time is used as sent, before parsing:
    // "game", "5" and "k" hash as "game5k".
    if (sign != engine::Md5::Hex(package + time + options_.signKey)) return kBadSignature;
    int64_t ticks = 0;
    if (!ParseTicks(time, ticks)) return kTimeOutOfWindow;
    // The default 300 seconds become 3000000000 ticks either way; a time exactly on the edge is
    // accepted.
    const int64_t window = options_.timeWindowSeconds * kTicksPerSecond;
    if (ticks < nowTicks - window || ticks > nowTicks + window) return kTimeOutOfWindow;
    return kAccepted;
}

Reply AdPlatformRoutes::Handle(const std::string& path, const Pairs& query, int64_t nowTicks) {
    static const std::vector<std::string> kLogin = {"package_id", "time", "sign", "game_version"};
    static const std::vector<std::string> kReport = {"package_id", "time", "sign", "user_id", "position"};
    static const std::vector<std::string> kActivity = {"package_id", "time", "sign", "user_id"};
    // Doubles as the route tag: the address of the chosen list later decides which reply is built.
    const std::vector<std::string>* required = nullptr;
    if (path == "/v1/user/login") required = &kLogin;
    if (path == "/v1/ad/behavior/click" || path == "/v1/ad/behavior/reward") required = &kReport;
    if (path == "/v1/activity") required = &kActivity;
    if (!required) {
        if (!documentsDir_.empty())
            if (std::optional<Reply> document = DocumentFolder(documentsDir_).Serve(path)) return *document;
        return {404, nlohmann::json{{"errno", 404}, {"errmsg", "no such route"}}.dump()};
    }

    switch (Check(query, *required, nowTicks)) {
        case kAccepted: break;
        case kMissingParameter: return Error(kMissingParameter, "missing parameter");
        case kUnknownPackage: return Error(kUnknownPackage, "unknown package");
        case kBadSignature: return Error(kBadSignature, "sign error");
        // Only the time code is left for this branch.
        default: return Error(kTimeOutOfWindow, "time out of window");
    }
    if (required == &kLogin) return Login();
    if (required == &kActivity) return Activity();
    // Click and reward share this reply; user_id and position only have to be present.
    return {200, nlohmann::json{{"errno", kAccepted}, {"errmsg", "ok"}, {"data", nlohmann::json::object()}}.dump()};
}

Reply AdPlatformRoutes::Login() {
    int64_t id;
    {
        // Requests may arrive on several server threads, so each must draw its own id: 100001,
        // then 100002 by default.
        std::lock_guard lock(mutex_);
        id = nextUserId_++;
    }
    return {200, nlohmann::json{{"errno", kAccepted}, {"errmsg", "ok"}, {"data", {{"user_id", id}}}}.dump()};
}

Reply AdPlatformRoutes::Activity() const {
    // Starts as an array so that no activity is sent as [] rather than null.
    nlohmann::json data = nlohmann::json::array();
    if (!options_.activityImgUrl.empty())
        data.push_back({{"id", 1}, {"img_url", options_.activityImgUrl}, {"jump_url", options_.activityJumpUrl}});
    return {200, nlohmann::json{{"errno", kAccepted}, {"errmsg", "ok"}, {"data", data}}.dump()};
}

}  // namespace adplatform
