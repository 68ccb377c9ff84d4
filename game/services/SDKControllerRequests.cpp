// The signed GET requests to the ad platform and the handling of their replies.
#include <chrono>

#include "engine/core/Log.h"
#include "engine/net/Md5.h"
#include "engine/net/UrlUtil.h"
#include "engine/net/WebRequest.h"
#include "services/AdPlatformReply.h"
#include "services/SDKController.h"

namespace {
// Ticks of 100 nanoseconds from the start of year 1 to 1 January 1970: 719162 days x 864000000000
// ticks a day.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
}

int64_t SDKController::UtcTicksNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // 100 nanoseconds make one tick and the rest is cut off: one second after the epoch,
    // 1000000000 / 100 adds 10000000 ticks. The clock is the device's own, so the result jumps
    // when the user changes the time.
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::string SDKController::CalculateMD5(std::string_view input) { return engine::Md5::Hex(input); }

// The three parts are joined in this order with nothing between them, so "ab", "12" and "k" are
// hashed as "ab12k". Another order or a separator gives a different signature.
std::string SDKController::GenerateSignature(std::string_view packageId, std::string_view time, std::string_view key) {
    std::string text;
    text.reserve(packageId.size() + time.size() + key.size());
    text.append(packageId).append(time).append(key);
    return CalculateMD5(text);
}

// Only the values are escaped; base, path and keys go in as they are, so a key must already be fit
// for a URL. The pairs a = 1 and b = "x y" give "?a=1&b=x%20y" after the path.
std::string SDKController::BuildAddress(std::string_view base, std::string_view path, const Pairs& pairs) {
    std::string address(base);
    address.append(path).append("?");
    for (const auto& [key, value] : pairs) address.append(key).append("=").append(engine::UrlUtil::EscapeDataString(value)).append("&");
    address.pop_back();  // the last "&" (or the "?" of an empty list)
    return address;
}

// The clock is read once, and the same text is both sent and signed. A second reading would differ
// by some ticks and the signature would no longer match the time field. Pairs that callers append
// afterwards, such as user_id, are not part of the signature.
SDKController::Pairs SDKController::SignedPairs() {
    const std::string time = std::to_string(UtcTicksNow());
    return {{"package_id", package_id()}, {"time", time}, {"sign", GenerateSignature(package_id(), time, sign())}};
}

void SDKController::StartRequest(const char* path, Pairs pairs, SDKType kind) {
    StartStaticCoroutine(SendGetRequest(path, std::move(pairs), kind));
}

// Path and pairs are taken by value because the coroutine outlives its caller: after the first
// suspension a reference to the caller's data would dangle.
engine::Coroutine SDKController::SendGetRequest(std::string path, Pairs pairs, SDKType kind) {
    const std::string address = BuildAddress(url(), path, pairs);
    // The query holds the signature and often the user id, so the address is logged through
    // RedactUrl and not as it stands.
    engine::Debug::Log(engine::UrlUtil::RedactUrl(address));
    engine::Debug::Log("123");
    engine::WebRequest::Ptr request = engine::WebRequest::Get(address);
    request->SetTimeoutSeconds(settings().requestTimeoutSeconds);
    request->Send();
    co_await engine::Await(request);
    // A failed request never reaches HandleReply. A response code of 0 leaves the HTTP part out of
    // the message.
    if (!request->succeeded()) {
        engine::Debug::LogError(path + ": " + engine::WebRequest::ErrorKindName(request->errorKind) +
                                (request->responseCode ? " (HTTP " + std::to_string(request->responseCode) + ")" : ""));
        // The login retry has to be started here too, since HandleLoginReply only sees requests
        // that succeeded. Other kinds are logged and dropped.
        if (kind == SDKType::Login) RetryLoginLater();
        co_return;
    }
    engine::Debug::Log("Response: " + request->text());
    HandleReply(kind, request->text());
}

void SDKController::HandleReply(SDKType kind, const std::string& body) {
    switch (kind) {
        case SDKType::Login: return HandleLoginReply(body);
        case SDKType::PaiLianHuoDong: return HandleActivityReply(body);
        default: {
            // Reports: logged above; only an unreadable body is worth a line.
            const engine::Json json = engine::Json::parse(body, nullptr, false);
            // Exceptions are switched off in the parse, so broken text yields a discarded value.
            // That value is not an object, and neither is a bare number or an array, so they all
            // end here.
            if (!json.is_object()) engine::Debug::LogError("SDKController: the report reply is not a JSON object");
            return;
        }
    }
}

void SDKController::HandleLoginReply(const std::string& body) {
    const AdPlatformReply::LoginResult reply = AdPlatformReply::ReadLogin(body);
    switch (reply.outcome) {
        case AdPlatformReply::Login::Accepted:
            // The activity request and both ad reports read this id while building their pairs, so
            // one built before this point carries the earlier value.
            user_id() = reply.userId;
            // Makes the next run of failures start again from the first delay and not from where
            // this one ended.
            loginBackoff().Reset();
            engine::Debug::Log("Success");
            TapLogin();
            return;
        case AdPlatformReply::Login::Refused:
            engine::Debug::LogError("登陆失败");
            RetryLoginLater();
            return;
        case AdPlatformReply::Login::Unreadable:
            engine::Debug::LogError("SDKController: login reply unreadable: " + reply.error);
            RetryLoginLater();
            return;
    }
}

void SDKController::HandleActivityReply(const std::string& body) {
    const AdPlatformReply::Activity activity = AdPlatformReply::ReadActivity(body);
    if (!activity.error.empty()) {
        engine::Debug::LogError("SDKController: activity reply unreadable: " + activity.error);
        return;
    }
    // A readable reply without an activity is a normal answer, so it ends quietly, unlike the
    // unreadable one above.
    if (!activity.present) return;
    engine::Debug::Log(activity.element);
    engine::Debug::Log(activity.imgUrl);
    engine::Debug::Log(activity.jumpUrl);
    StartStaticCoroutine(ShowPaiLianHuoDong(activity.imgUrl, activity.jumpUrl));
}

// A failed, unreadable or refused login is tried again after a growing
// delay instead of at once (or never): the player keeps a way on.
void SDKController::RetryLoginLater() {
    // Drawn once and used for the log, the event and the wait, so listeners can show a countdown
    // that matches. The log cuts off fractions: 2.9 reads as 2 s.
    const float delay = loginBackoff().NextDelay();
    engine::Debug::LogWarning("SDKController: login again in " + std::to_string(static_cast<int>(delay)) + " s");
    loginRetryEvent().Invoke(delay);
    StartStaticCoroutine(RetryLoginAfter(delay));
}

// Waits in real time, so a paused or slowed game does not hold up the login. No limit on the
// number of attempts is kept here.
engine::Coroutine SDKController::RetryLoginAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Login();
}

void SDKController::PaiLianHuoDong() {
    Pairs pairs = SignedPairs();
    pairs.emplace_back("user_id", user_id());
    // The kind passed here is what sends the reply to HandleActivityReply.
    StartRequest(kActivityPath, std::move(pairs), SDKType::PaiLianHuoDong);
}
