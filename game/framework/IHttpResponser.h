#pragma once
#include <string>

#include "framework/HttpSendPackage.h"

class HttpSession;

enum class HttpResponseResult { BREAK = 0, CONTINUE = 1 };

// A global observer of HttpManager that may stop a request before it is
// queued, or keep a request's own callbacks from running.
class IHttpResponser {
public:
    IHttpResponser() = default;
    IHttpResponser(const IHttpResponser&) = delete;
    IHttpResponser& operator=(const IHttpResponser&) = delete;
    virtual ~IHttpResponser() = default;

    virtual HttpResponseResult OnNotifyBeforePost(const HttpSendPackage& sendPackage) = 0;
    virtual HttpResponseResult OnNotifyResponseSucceed(const HttpSession& session) = 0;
    virtual HttpResponseResult OnNotifyResponseFailed(const std::string& e, const HttpSendPackage& sendPackage) = 0;
};
