#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"
#include "framework/HttpSession.h"
#include "framework/IHttpDataConvertor.h"
#include "framework/IHttpResponser.h"

// A queue of request-response exchanges with a game server: posted messages
// go out one at a time as HTTP POSTs to HTTP_HOST_IP + MessageAPI, answers
// come back through the data convertor, and each request reports success or
// failure. A global responder may veto a post or swallow its outcome.
//
//     HttpManager::DataConvertor() = std::make_shared<JsonHttpDataConvertor>();
//     HttpManager::HTTP_HOST_IP() = settings.serverAddress;
//     HttpManager::POST(package, [](auto answer) { ... }, [](const std::string& e) { ... });
//
// Main thread only; nothing in the game starts it.
class HttpManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<HttpManager>& d) { d.Name("HttpManager").Base<engine::MonoBehaviour>(); }

    using Header = std::map<std::string, std::string>;
    using SuccessFn = std::function<void(std::shared_ptr<HttpRevPackage>)>;
    using FailureFn = std::function<void(const std::string&)>;

    static constexpr const char* kObjectName = "_tovu_http_request";

    static Header& HTTPHeader();
    static std::string& HTTP_HOST_IP();
    static std::shared_ptr<IHttpDataConvertor>& DataConvertor();
    static std::shared_ptr<IHttpResponser>& HttpResponser();
    static HttpManager* HttpManagerInstance();
    static std::vector<std::shared_ptr<HttpSession>>& HttpSessions();

    // Creates the queue's object when there is none, then posts.
    static void POST(std::shared_ptr<HttpSendPackage> sendPackage, SuccessFn onResponseSuccessed,
                     FailureFn onResponseFailed);
    void Post(std::shared_ptr<HttpSendPackage> package, SuccessFn onResponseSuccessed, FailureFn onResponseFailed);
    // Marks every queued request for `netMsg` (or every one) as killed.
    static void KillSession(const std::string& netMsg);
    static void KillAllSession();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine Exchange(std::shared_ptr<HttpSession> session);
    static void Finish(HttpSession& session, const engine::WebRequest& request);
    static void Fail(HttpSession& session, const std::string& error);
};
