#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/net/ImageData.h"

namespace engine {

class WebTransfer;
class WebRequestManager;

// One HTTP(S) GET or POST. Made by the static makers, configured, then sent;
// it runs on WebRequestManager's transfer loop, driven by
// WebRequestManager::Poll() once a frame, and completes on the main thread.
//
//     auto request = WebRequest::Get(url);
//     request->SetRequestHeader("Accept", "application/json");
//     request->Send([](WebRequest& r) { if (r.succeeded()) Use(r.text()); }, owner);
//     // a routine may also await `request` like any AsyncOperation
//
// A failed request has errorKind != None and error() set; HTTP error
// statuses (>= 400) are ProtocolError and keep their reply body.
class WebRequest : public AsyncOperation {
    struct Token {};

public:
    enum class Method { Get, Post };
    enum class ErrorKind {
        None,
        ConnectionError,      // no connection, DNS, TLS, connection cut mid-way
        Timeout,              // connect or total time-out, or a reply trickling below the low-speed limit
        ProtocolError,        // HTTP status >= 400, too many redirects, malformed or HTTP/0.9 reply
        SizeLimit,            // a body over the size cap
        Aborted,              // Abort() was called
        InvalidUrl,           // not an http/https URL, or malformed
        DataProcessingError,  // the reply could not be decoded or stored (picture, file)
    };
    using Ptr = std::shared_ptr<WebRequest>;
    using Callback = std::function<void(WebRequest&)>;

    static Ptr Get(std::string url);
    static Ptr Post(std::string url, std::string body, std::string contentType = "application/json");
    // A GET whose PNG/JPEG reply is decoded into texture().
    static Ptr GetTexture(std::string url);
    // A GET whose reply goes to `file`: written to a temporary file next to it
    // and renamed into place only when complete and successful.
    static Ptr Download(std::string url, std::filesystem::path file);

    WebRequest(Token, Method method, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // ---- before Send -------------------------------------------------------
    // Replaces a header of the same name (case-insensitive). Names and values
    // with line breaks or other control characters are refused (false).
    bool SetRequestHeader(std::string_view name, std::string_view value);
    void SetDownloadFile(std::filesystem::path file);
    void SetDecodeTexture(bool decode) { decodeTexture_ = decode; }
    void SetTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }  // 0: the settings' total time-out
    void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }  // 0: the settings' cap

    // Starts the transfer (once). Failures found at once (bad URL, oversized
    // body) still complete on the next Poll, never inside Send.
    Ptr Send();
    Ptr Send(Callback onDone, std::weak_ptr<const void> owner = {});
    // Runs `onDone` on completion (at once when already done). With an owner,
    // it is skipped silently when the owner is gone by then.
    void OnDone(Callback onDone, std::weak_ptr<const void> owner = {});
    // Stops the transfer; the request completes with Aborted. No effect once done.
    void Abort();

    // ---- results (filled when done) ----------------------------------------
    long responseCode = 0;
    ErrorKind errorKind = ErrorKind::None;
    std::vector<std::pair<std::string, std::string>> responseHeaders;  // of the final reply, in order

    bool succeeded() const { return isDone() && errorKind == ErrorKind::None; }
    bool isSent() const { return sent_; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const;  // case-insensitive
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> data() const {
        return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
    }
    const std::optional<net::ImageData>& texture() const { return texture_; }
    std::size_t downloadedBytes() const { return downloadedBytes_; }

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    const std::filesystem::path& downloadFile() const { return downloadFile_; }
    static const char* ErrorKindName(ErrorKind kind);

private:
    friend class WebTransfer;
    friend class WebRequestManager;

    Ptr Self();
    // Sets the result, releases the transfer, logs, then completes.
    void Finish(ErrorKind kind, std::string message);

    Method method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::filesystem::path downloadFile_;
    bool decodeTexture_ = false;
    int timeoutSeconds_ = 0;
    std::size_t maxBodyBytes_ = 0;
    bool sent_ = false;

    std::string body_;
    std::optional<net::ImageData> texture_;
    std::size_t downloadedBytes_ = 0;
    std::unique_ptr<WebTransfer> transfer_;
};

}  // namespace engine
