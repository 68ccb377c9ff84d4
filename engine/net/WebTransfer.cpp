/*
 * Runs one request on a libcurl easy handle and turns its outcome into the request's result.
 * Create validates the request and configures the handle, libcurl calls OnHeader, OnWrite and
 * OnProgress while the manager drives the loop, and Finish maps the outcome to an ErrorKind. The
 * callbacks write straight into the WebRequest, so request and transfer must both stay alive while
 * the handle runs. A download goes to a temporary file that Finish renames to the target, or that
 * is removed on failure or destruction.
 */
#include "engine/net/WebTransfer.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/UrlUtil.h"

namespace engine {
namespace {

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlTextFree {
    void operator()(char* p) const { curl_free(p); }
};

// Empty when `url` is a well-formed http/https URL with a host.
std::string CheckUrl(const std::string& url) {
    if (!UrlUtil::HasHttpScheme(url)) return "only http and https URLs are allowed";
    std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed) return "out of memory";
    if (CURLUcode rc = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK)
        return std::string("malformed URL: ") + curl_url_strerror(rc);
    char* host = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || !*host) {
        curl_free(host);
        return "URL without a host";
    }
    curl_free(host);
    return {};
}

std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

}  // namespace

WebTransfer::WebTransfer(WebRequest& request) : request_(request) {}

WebTransfer::~WebTransfer() { DiscardTempFile(); }

// Returns null with *kind and *error set when the transfer cannot be prepared. The URL and size
// checks come before the temporary file is opened, so a request they refuse leaves nothing on
// disk.
std::unique_ptr<WebTransfer> WebTransfer::Create(WebRequest& request, const WebRequestSettings& settings,
                                                 ErrorKind* kind, std::string* error) {
    if (std::string bad = CheckUrl(request.url_); !bad.empty()) {
        *kind = ErrorKind::InvalidUrl;
        *error = bad;
        return nullptr;
    }
    std::unique_ptr<WebTransfer> t(new WebTransfer(request));
    // The cap holds for the request body and for the reply. With 0 in the request the settings'
    // value applies, by default 32 MiB or 33554432 bytes; 1000 in the request gives 1000.
    t->maxBody_ = request.maxBodyBytes_ > 0 ? request.maxBodyBytes_ : settings.maxBodyBytes;
    if (request.requestBody_.size() > t->maxBody_) {
        *kind = ErrorKind::SizeLimit;
        *error = "request body of " + std::to_string(request.requestBody_.size()) + " bytes is over the cap of " +
                 std::to_string(t->maxBody_);
        return nullptr;
    }
    t->easy_.reset(curl_easy_init());
    if (!t->easy_) {
        *kind = ErrorKind::ConnectionError;
        *error = "cannot create a transfer";
        return nullptr;
    }
    if (!request.downloadFile_.empty() && !t->OpenTempFile(error)) {
        *kind = ErrorKind::DataProcessingError;
        return nullptr;
    }

    CURL* h = t->easy_.get();
    const int total = request.timeoutSeconds_ > 0 ? request.timeoutSeconds_ : settings.totalTimeoutSeconds;
    curl_easy_setopt(h, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(h, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, t->errorBuffer_);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The second option covers redirects, so a server cannot lead the request to another scheme.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With maxRedirects 0 a 302 is the final reply and succeeds with responseCode 302, since that
    // is below 400. With 5, the sixth redirect ends in ProtocolError.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, settings.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(total));
    if (settings.lowSpeedBytesPerSecond > 0 && settings.lowSpeedSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(settings.lowSpeedBytesPerSecond));
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.lowSpeedSeconds));
    }
    // Lets libcurl stop a reply by its declared length; OnWrite counts the bytes that really
    // arrive, for replies that declare none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody_));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WebTransfer::OnWrite);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    curl_slist* list = nullptr;
    auto append = [&list](const std::string& line) {
        // curl_slist_append returns null on failure and leaves the list intact, so storing that
        // null would lose the earlier lines.
        if (curl_slist* next = curl_slist_append(list, line.c_str())) list = next;
    };
    bool hasContentType = false;
    for (const auto& [name, value] : request.requestHeaders_) {
        if (strcasecmp(name.c_str(), "Content-Type") == 0) hasContentType = true;
        // libcurl sends "X-Flag;" as a header with an empty value, while "X-Flag:" would remove
        // the header instead.
        append(value.empty() ? name + ";" : name + ": " + value);
    }
    if (request.method_ == WebRequest::Method::Post) {
        // libcurl would otherwise label the body application/x-www-form-urlencoded.
        if (!hasContentType) append("Content-Type: application/octet-stream");
        append("Expect:");  // no 100-continue round trip
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The body is not copied: requestBody_ must stay unchanged until the transfer ends. The
        // explicit size below lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.requestBody_.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.requestBody_.size()));
    }
    t->headers_.reset(list);
    if (list) curl_easy_setopt(h, CURLOPT_HTTPHEADER, list);
    return t;
}

size_t WebTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<WebTransfer*>(self);
    const size_t bytes = size * count;
    WebRequest& r = t->request_;
    // downloadedBytes_ does not pass maxBody_, so the subtraction cannot wrap, as a sum could.
    // With a cap of 1000 and 900 bytes in, 100 more are taken and 101 stop the transfer.
    if (bytes > t->maxBody_ - r.downloadedBytes_) {
        t->sizeExceeded_ = true;
        return 0;  // stops the transfer with CURLE_WRITE_ERROR
    }
    if (t->file_) {
        if (std::fwrite(data, 1, bytes, t->file_.get()) != bytes) {
            t->fileFailed_ = true;
            t->fileErrno_ = errno;
            return 0;
        }
    } else {
        r.body_.append(data, bytes);
    }
    r.downloadedBytes_ += bytes;
    return bytes;
}

size_t WebTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<WebTransfer*>(self);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    auto& headers = t->request_.responseHeaders;
    if (line.rfind("HTTP/", 0) == 0) {
        headers.clear();  // a new reply (after a redirect or a 100 Continue)
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        headers.emplace_back(std::string(TrimLine(line.substr(0, colon))),
                             std::string(TrimLine(line.substr(colon + 1))));
    }
    return bytes;
}

int WebTransfer::OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<WebTransfer*>(self);
    // An unknown length arrives as 0 and leaves the progress alone. 512 of 1024 bytes gives 0.5;
    // 1024 of 1024 is held at 0.99, because the file or picture work in Finish is still to come.
    if (dlTotal > 0) {
        float p = static_cast<float>(static_cast<double>(dlNow) / static_cast<double>(dlTotal));
        t->request_.SetProgress(p < 0.0f ? 0.0f : (p > 0.99f ? 0.99f : p));
    }
    return 0;
}

bool WebTransfer::OpenTempFile(std::string* error) {
    const std::filesystem::path& target = request_.downloadFile_;
    if (target.filename().empty()) {
        *error = "download file name is empty";
        return false;
    }
    if (target.has_parent_path() && !Files::CreateDirectory(target.parent_path())) {
        *error = "cannot create the folder of " + target.string();
        return false;
    }
    // Being next to the target keeps the file on the same file system, which the later rename
    // needs. The "x" mode makes fopen fail if the path exists, so another file is not overwritten.
    tempPath_ = Files::TempPathNextTo(target);
    file_.reset(std::fopen(tempPath_.c_str(), "wbx"));
    if (!file_) {
        *error = "cannot create " + tempPath_.string() + ": " + std::strerror(errno);
        // Cleared so that DiscardTempFile does not delete a file this transfer did not create.
        tempPath_.clear();
        return false;
    }
    return true;
}

bool WebTransfer::CommitTempFile(std::string* error) {
    std::FILE* f = file_.release();
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on incomplete content.
    bool ok = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    // fclose stands first so that it runs even when the flush failed.
    ok = (std::fclose(f) == 0) && ok;
    if (ok && std::rename(tempPath_.c_str(), request_.downloadFile_.c_str()) != 0) ok = false;
    if (!ok) {
        *error = "cannot store the download in " + request_.downloadFile_.string() + ": " + std::strerror(errno);
        DiscardTempFile();
        return false;
    }
    tempPath_.clear();
    return true;
}

void WebTransfer::DiscardTempFile() {
    file_.reset();
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

// A first mapping from the code alone; Finish corrects the two cases where the code is ambiguous,
// a write stopped by the size cap and an unsupported protocol without headers.
WebTransfer::ErrorKind WebTransfer::Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK: return ErrorKind::None;
        case CURLE_OPERATION_TIMEDOUT: return ErrorKind::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return ErrorKind::SizeLimit;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return ErrorKind::InvalidUrl;
        case CURLE_ABORTED_BY_CALLBACK: return ErrorKind::Aborted;
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_RANGE_ERROR: return ErrorKind::ProtocolError;
        case CURLE_WRITE_ERROR: return ErrorKind::DataProcessingError;
        default: return ErrorKind::ConnectionError;  // DNS, connect, TLS, send/receive, cut replies
    }
}

WebTransfer::ErrorKind WebTransfer::Finish(CURLcode code, std::string* message) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    request_.responseCode = status;

    ErrorKind kind = Classify(code);
    // OnWrite ends both a failed file write and an oversized reply with CURLE_WRITE_ERROR, so the
    // flag tells them apart.
    if (code == CURLE_WRITE_ERROR && sizeExceeded_) kind = ErrorKind::SizeLimit;
    // The URL was checked before sending, so an unsupported protocol with no
    // reply headers is the server's fault: an HTTP/0.9 reply or a status line
    // that is not HTTP. (After headers it is a redirect to another scheme.)
    long headerBytes = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_HEADER_SIZE, &headerBytes);
    if (code == CURLE_UNSUPPORTED_PROTOCOL && headerBytes == 0) kind = ErrorKind::ProtocolError;
    if (kind != ErrorKind::None) {
        if (kind == ErrorKind::SizeLimit)
            *message = "reply body is over the cap of " + std::to_string(maxBody_) + " bytes";
        else if (fileFailed_)
            *message = "cannot write the download file: " + std::string(std::strerror(fileErrno_));
        else
            *message = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
    } else if (status >= 400) {
        // To libcurl a 404 is a successful transfer, so the status has to be checked here.
        kind = ErrorKind::ProtocolError;
        *message = "HTTP " + std::to_string(status);
    }

    if (kind != ErrorKind::None) {
        DiscardTempFile();
        return kind;
    }
    // Reached only with a status below 400, so an error page does not replace an existing target
    // file.
    if (file_ && !CommitTempFile(message)) return ErrorKind::DataProcessingError;
    if (request_.decodeTexture_) {
        std::string why;
        request_.texture_ = net::ImageDecoder::Decode(request_.data(), &why);
        if (!request_.texture_) {
            *message = "cannot decode the picture: " + why;
            return ErrorKind::DataProcessingError;
        }
    }
    return ErrorKind::None;
}

}  // namespace engine
