// TovuApplication: the remote-parameter request routine and its range checks.
#include <algorithm>

#include "base/TovuApplication.h"
#include "engine/core/Application.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/net/UrlUtil.h"
#include "engine/net/WebRequest.h"

namespace {

// Starting rfind at position 0 lets it match only at the very beginning, so the rest of the text
// is not searched. The comparison is case-sensitive.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

std::string NowText() {
    const auto t = engine::LocalClock::ToDateTime(engine::LocalClock::NowTicks());
    // A four-digit year gives 19 characters plus the terminator, which fits; snprintf never writes
    // past the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buffer;
}

}  // namespace

// Both bounds are inclusive: with 1 to 10 and default 5, a value of 10 is kept and 11 becomes 5.
// The default itself is returned unchecked, so the caller must choose one that suits the range.
int32_t TovuApplication::GetRemoteIntInRange(const std::string& key, int32_t defaultValue, int32_t min,
                                             int32_t max) const {
    const int32_t value = GetRemoteInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    engine::Debug::LogError("Remote parameter \"" + key + "\" = " + std::to_string(value) + " is outside [" +
                            std::to_string(min) + ", " + std::to_string(max) + "]; the default " +
                            std::to_string(defaultValue) + " is used");
    return defaultValue;
}

// https with verification, or plain http on the loopback address only.
bool TovuApplication::IsAllowedRemoteParamsHost(const std::string& host) {
    if (StartsWith(host, "https://")) return host.size() > 8;
    for (const char* loopback : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix = loopback;
        if (StartsWith(host, prefix) && (host.size() == prefix.size() || host[prefix.size()] == ':' ||
                                         host[prefix.size()] == '/'))
            return true;
    }
    return false;
}

void TovuApplication::DoRequestRemoteParams() {
    std::string fileName = engine::Application::identifier();
    // With identifier "app" and code "US" the name becomes "app.US.config". The code is cleared
    // once used, so it has to be set again to apply to another request.
    if (!mRemoteParamsCountryCode.empty()) {
        fileName += "." + mRemoteParamsCountryCode;
        mRemoteParamsCountryCode.clear();
    }
    fileName += ".config";
    if (!IsAllowedRemoteParamsHost(remoteParamsHost)) {
        engine::Debug::LogError("Tovu云参数: the configuration service address is not https (or loopback http); "
                                "the request is not sent");
        OnRemoteParamsDownloadFailed(fileName);
        return;
    }
    std::string host = remoteParamsHost;
    if (!host.empty() && host.back() != '/') host += '/';
    // The time text makes requests sent in different seconds use different URLs, so a cache keyed
    // by URL does not answer with an old document.
    const std::string url = host + "RemoteConfiguration/" + engine::UrlUtil::EscapePath(fileName) + "?" +
                            engine::UrlUtil::EscapeDataString(NowText());
    // The callback holds a raw this; the weak token lets Send's side detect that the object is
    // gone without keeping it alive.
    std::weak_ptr<const void> owner = LifetimeToken();
    engine::WebRequest::Get(url)->Send(
        [this, fileName](engine::WebRequest& request) {
            if (request.succeeded())
                ApplyRemoteParamsDocument(request.text());
            else
                OnRemoteParamsDownloadFailed(fileName);
        },
        owner);
}

void TovuApplication::OnRemoteParamsDownloadFailed(const std::string& fileName) {
    engine::Debug::LogWarning("'" + fileName + "' Tovu云参数获取失败 " + std::to_string(mNextRequestRemoteParamsTime) +
                              "s 后重新获取");
    // Schedules with the current wait before doubling it, so the logged and actual delays agree.
    // Starting from 10, the waits are 10, 20, 40 and so on, up to kMaxRemoteParamsRetrySeconds.
    Invoke("DoRequestRemoteParams", static_cast<float>(mNextRequestRemoteParamsTime));
    mNextRequestRemoteParamsTime = std::min(mNextRequestRemoteParamsTime * 2, kMaxRemoteParamsRetrySeconds);
    onGetRemoteParamsFailed.Invoke();
}

void TovuApplication::ApplyRemoteParamsDocument(const std::string& text) {
    engine::Debug::Log("Tovu云参数获取成功");
    try {
        engine::Json document = engine::Json::parse(text);
        // Valid JSON such as [1] is still unusable here; throwing sends it down the same path as a
        // parse error.
        if (!document.is_object()) throw std::runtime_error("the document is not a JSON object");
        mRemoteJsonData = std::move(document);
        // Both switches default to true, so a document without these keys leaves ads and purchases
        // on. They are set before the event, so listeners see the new values.
        CanAdsByRemote = GetRemoteBool("ads", true);
        CanIapByRemote = GetRemoteBool("iap", true);
        onGetRemoteParamsCompleted.Invoke();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Tovu云参数 json解析错误:") + e.what());
        mRemoteJsonData.reset();
        onGetRemoteParamsError.Invoke();
    }
}
