/*
 * Builds a GET or POST request, hands it to the transfer loop and reports its one result. The
 * makers fill in an unsent object, Send marks it sent and passes it to WebRequestManager, and from
 * then on header changes are refused. The result is set by Finish, which the manager calls from
 * its poll and Abort calls directly; the first call wins, since Finish returns at once when
 * isDone() is true. The request's own URL goes through UrlUtil::RedactUrl before it is logged.
 */
#include "engine/net/WebRequest.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/UrlUtil.h"
#include "engine/net/WebRequestManager.h"
#include "engine/net/WebTransfer.h"

namespace engine {
namespace {

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char above 0x7f can be.
bool IsTokenChar(unsigned char c) {
    // RFC 9110 token characters.
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Tells "no owner was given" from "the owner has died": both fail to lock, but an expired weak_ptr
// still has its control block and so orders differently from an empty one. The default `{}` gives
// false, an expired owner true.
bool HasControlBlock(const std::weak_ptr<const void>& owner) {
    const std::weak_ptr<const void> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

// At most `limit` printable characters of a reply, for the log.
std::string Excerpt(std::string_view body, size_t limit = 80) {
    // Control characters become spaces, so a reply cannot break the log line. A 200-byte body
    // yields its first 80 bytes plus "..."; a body of exactly 80 gets no dots.
    std::string out;
    for (char c : body.substr(0, limit)) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7f) ? ' ' : c;
    }
    if (body.size() > limit) out += "...";
    return out;
}

}  // namespace

WebRequest::WebRequest(Token, Method method, std::string url) : method_(method), url_(std::move(url)) {}

// Defined here, where WebTransfer is a complete type; the header has just a forward declaration,
// which the unique_ptr could not delete.
WebRequest::~WebRequest() = default;

WebRequest::Ptr WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, Method::Get, std::move(url));
}

WebRequest::Ptr WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = std::make_shared<WebRequest>(Token{}, Method::Post, std::move(url));
    r->requestBody_ = std::move(body);
    if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
    return r;
}

WebRequest::Ptr WebRequest::GetTexture(std::string url) {
    auto r = Get(std::move(url));
    r->decodeTexture_ = true;
    return r;
}

WebRequest::Ptr WebRequest::Download(std::string url, std::filesystem::path file) {
    auto r = Get(std::move(url));
    r->downloadFile_ = std::move(file);
    return r;
}

// Works once a shared_ptr owns the object, which the makers see to; a call from the constructor
// would fail.
WebRequest::Ptr WebRequest::Self() { return std::static_pointer_cast<WebRequest>(shared_from_this()); }

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    const bool goodName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
    const bool goodValue = std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
    if (!goodName || !goodValue) {
        Debug::LogError("WebRequest: refused header \"" + Excerpt(name, 40) + "\" for " + UrlUtil::RedactUrl(url_));
        return false;
    }
    if (sent_) {
        Debug::LogWarning("WebRequest: header \"" + std::string(name) + "\" set after Send, ignored");
        return false;
    }
    for (auto& [n, v] : requestHeaders_) {
        // On a match the value is replaced but the first spelling of the name stays: setting
        // "accept" after "Accept" still sends "Accept".
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), name.size()) == 0) {
            v = std::string(value);
            return true;
        }
    }
    requestHeaders_.emplace_back(std::string(name), std::string(value));
    return true;
}

void WebRequest::SetDownloadFile(std::filesystem::path file) { downloadFile_ = std::move(file); }

WebRequest::Ptr WebRequest::Send() {
    auto self = Self();
    // An unsent request that was aborted is done too, so it cannot be started afterwards.
    if (sent_ || isDone()) {
        Debug::LogWarning("WebRequest: " + UrlUtil::RedactUrl(url_) + " was already sent");
        return self;
    }
    sent_ = true;
    Debug::LogVerbose(std::string("WebRequest: ") + (method_ == Method::Post ? "POST " : "GET ") +
                      UrlUtil::RedactUrl(url_));
    WebRequestManager::Instance().Start(self);
    return self;
}

WebRequest::Ptr WebRequest::Send(Callback onDone, std::weak_ptr<const void> owner) {
    OnDone(std::move(onDone), std::move(owner));
    return Send();
}

void WebRequest::OnDone(Callback onDone, std::weak_ptr<const void> owner) {
    if (!onDone) return;
    const bool hasOwner = HasControlBlock(owner);
    // Callbacks live in this object, so `this` outlives every call of them.
    OnCompleted([this, onDone = std::move(onDone), owner = std::move(owner), hasOwner]() {
        std::shared_ptr<const void> keep;
        if (hasOwner) {
            // Holding the owner locked keeps it alive until the callback returns.
            keep = owner.lock();
            if (!keep) return;  // the owner is gone: nothing to tell
        }
        onDone(*this);
    });
}

void WebRequest::Abort() {
    if (isDone()) return;
    auto self = Self();  // the manager may hold the last reference
    // The handle has to leave the loop before Finish destroys the transfer that owns it. A request
    // that PollOnce has already taken off the loop is not found here, and PollOnce then skips it
    // because it is done.
    if (sent_) WebRequestManager::Instance().Remove(this);
    Finish(ErrorKind::Aborted, "Request aborted");
}

void WebRequest::Finish(ErrorKind kind, std::string message) {
    if (isDone()) return;
    transfer_.reset();  // closes the connection slot and any temporary file
    // Set before Complete or Fail, since code that runs on completion reads it to tell success
    // from failure.
    errorKind = kind;
    const char* verb = method_ == Method::Post ? "POST " : "GET ";
    if (kind == ErrorKind::None) {
        Debug::LogVerbose(std::string("WebRequest: ") + verb + UrlUtil::RedactUrl(url_) + " -> " +
                          std::to_string(responseCode) + ", " + std::to_string(downloadedBytes_) + " bytes");
        Complete();
        return;
    }
    std::string line = std::string("WebRequest: ") + verb + UrlUtil::RedactUrl(url_) + " failed (" +
                       ErrorKindName(kind) + "): " + message;
    if (kind == ErrorKind::ProtocolError && !body_.empty() && downloadFile_.empty())
        line += "; reply " + std::to_string(body_.size()) + " bytes \"" + Excerpt(body_) + "\"";
    if (kind == ErrorKind::Aborted) Debug::LogVerbose(line);
    else Debug::LogWarning(line);
    Fail(std::move(message));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // Returns the first match when a reply repeats a name, as with several Set-Cookie lines.
    for (const auto& [n, v] : responseHeaders)
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), name.size()) == 0) return v;
    return std::nullopt;
}

const char* WebRequest::ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::None: return "None";
        case ErrorKind::ConnectionError: return "ConnectionError";
        case ErrorKind::Timeout: return "Timeout";
        case ErrorKind::ProtocolError: return "ProtocolError";
        case ErrorKind::SizeLimit: return "SizeLimit";
        case ErrorKind::Aborted: return "Aborted";
        case ErrorKind::InvalidUrl: return "InvalidUrl";
        case ErrorKind::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace engine
