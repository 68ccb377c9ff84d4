#pragma once
// Engine-internal: the libcurl side of one WebRequest. Game code uses
// WebRequest only.
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestSettings.h"

namespace engine {

class WebTransfer {
public:
    using ErrorKind = WebRequest::ErrorKind;

    // A configured easy handle for `request`, or nothing with the reason.
    static std::unique_ptr<WebTransfer> Create(WebRequest& request, const WebRequestSettings& settings,
                                               ErrorKind* kind, std::string* error);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    CURL* handle() const { return easy_.get(); }

    // Turns the transfer's end into the request's result: error kind and
    // message (kind None: success). Moves a finished download into place.
    ErrorKind Finish(CURLcode code, std::string* message);

    // How a libcurl result code reads for game code.
    static ErrorKind Classify(CURLcode code);

private:
    explicit WebTransfer(WebRequest& request);

    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

    bool OpenTempFile(std::string* error);
    bool CommitTempFile(std::string* error);
    void DiscardTempFile();

    struct EasyFree {
        void operator()(CURL* h) const { curl_easy_cleanup(h); }
    };
    struct SlistFree {
        void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    };
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    WebRequest& request_;
    std::unique_ptr<CURL, EasyFree> easy_;
    std::unique_ptr<curl_slist, SlistFree> headers_;
    std::unique_ptr<std::FILE, FileClose> file_;
    std::filesystem::path tempPath_;
    size_t maxBody_ = 0;
    bool sizeExceeded_ = false;
    bool fileFailed_ = false;
    int fileErrno_ = 0;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
