/*
 * Queues messages in a static list and exchanges them with the server one by one. Post wraps a
 * message in a session, Update starts the session at the front, and the coroutine Exchange sends
 * it and hands the answer to Finish or Fail. IsKilled marks cancelled and finished sessions alike,
 * and Update removes both kinds before it starts the next. Convertor, responder, host and headers
 * are shared settings, read when they are needed rather than when a message is posted.
 */
#include "framework/HttpManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace {
engine::Ref<HttpManager>& Live() {
    static engine::Ref<HttpManager> live;
    return live;
}

HttpManager::Header AnswerHeader(const engine::WebRequest& request) {
    HttpManager::Header header;
    // If a name occurs twice, the later value wins.
    for (const auto& [name, value] : request.responseHeaders) header[name] = value;
    return header;
}
}  // namespace

HttpManager::Header& HttpManager::HTTPHeader() {
    static Header header;
    return header;
}

// Joined to MessageAPI without a separator, so one of the two has to bring the slash.
std::string& HttpManager::HTTP_HOST_IP() {
    static std::string host = "http://127.0.0.1";
    return host;
}

std::shared_ptr<IHttpDataConvertor>& HttpManager::DataConvertor() {
    static std::shared_ptr<IHttpDataConvertor> convertor;
    return convertor;
}

std::shared_ptr<IHttpResponser>& HttpManager::HttpResponser() {
    static std::shared_ptr<IHttpResponser> responser;
    return responser;
}

HttpManager* HttpManager::HttpManagerInstance() { return Live().get(); }

// The list belongs to no manager object, so waiting sessions outlive the one that queued them.
std::vector<std::shared_ptr<HttpSession>>& HttpManager::HttpSessions() {
    static std::vector<std::shared_ptr<HttpSession>> sessions;
    return sessions;
}

void HttpManager::POST(std::shared_ptr<HttpSendPackage> sendPackage, SuccessFn onResponseSuccessed,
                       FailureFn onResponseFailed) {
    if (!HttpManagerInstance()) engine::GameObject::Create(kObjectName)->AddComponent<HttpManager>();
    // Asks again because Awake of the component just added is what fills the reference.
    if (HttpManager* manager = HttpManagerInstance())
        manager->Post(std::move(sendPackage), std::move(onResponseSuccessed), std::move(onResponseFailed));
}

void HttpManager::Post(std::shared_ptr<HttpSendPackage> package, SuccessFn onResponseSuccessed,
                       FailureFn onResponseFailed) {
    if (!package) {
        engine::Debug::LogError("HttpManager: a post without a message is dropped");
        return;
    }
    // A veto drops the message before it is queued, and neither callback runs.
    if (const auto& responser = HttpResponser();
        responser && responser->OnNotifyBeforePost(*package) == HttpResponseResult::BREAK)
        return;
    auto session = std::make_shared<HttpSession>();
    session->SendPackage = std::move(package);
    // Empty functions are not added, so a caller may leave out either callback.
    if (onResponseSuccessed) session->OnResponseSuccessed.Add(std::move(onResponseSuccessed));
    if (onResponseFailed) session->OnResponseFailed.Add(std::move(onResponseFailed));
    HttpSessions().push_back(std::move(session));
}

// Only sets a mark: a waiting session goes at the next Update, while one being sent runs to its
// end without reporting.
void HttpManager::KillSession(const std::string& netMsg) {
    for (const auto& session : HttpSessions())
        if (session->SendPackage->MessageAPI() == netMsg) session->IsKilled = true;
}

void HttpManager::KillAllSession() {
    for (const auto& session : HttpSessions()) session->IsKilled = true;
}

void HttpManager::Awake() {
    Live() = this;
    gameObject()->name = kObjectName;
    // Keeps the queue running across scene changes.
    engine::Object::DontDestroyOnLoad(gameObject());
    // Components of the queue's object that care hear of its start; none has to.
    for (engine::MonoBehaviour* behaviour : gameObject()->GetComponents<engine::MonoBehaviour>())
        if (behaviour->HasMessage("OnNotifyInitialize")) behaviour->CallMessage("OnNotifyInitialize", "");
}

void HttpManager::OnDestroy() {
    // A manager that has been replaced must not clear its successor's reference.
    if (Live().get() == this) Live() = nullptr;
}

void HttpManager::Update() {
    auto& sessions = HttpSessions();
    std::erase_if(sessions, [](const std::shared_ptr<HttpSession>& s) {
        // A killed session still being exchanged stays at the front, so the next request does not
        // start beside it.
        return s->IsKilled && s->State != HttpSession::SessionState::Processing;
    });
    if (sessions.empty()) return;
    engine::WebRequestManager::Poll();
    const std::shared_ptr<HttpSession>& first = sessions.front();
    // Only the front session is ever started; the others wait until it has been erased.
    if (first->State != HttpSession::SessionState::Wait) return;
    first->State = HttpSession::SessionState::Processing;
    // The coroutine takes its own shared pointer, so the session outlives changes to the list.
    StartCoroutine(Exchange(first));
}

engine::Coroutine HttpManager::Exchange(std::shared_ptr<HttpSession> session) {
    co_await engine::WaitForFixedUpdate();
    const std::shared_ptr<IHttpDataConvertor> convertor = DataConvertor();
    // The message asks for a data convertor to be configured in HttpManager.
    if (!convertor) engine::Debug::LogError("请在HttpManager中配置一个数据转化器");
    // The session may have been killed during the wait above. Without a convertor it ends here
    // too, and no callback runs.
    if (session->IsKilled || !convertor) {
        session->IsKilled = true;
        session->State = HttpSession::SessionState::Completed;
        co_return;
    }
    const Header header = HTTPHeader();
    const auto contentType = header.find("Content-Type");
    auto request = engine::WebRequest::Post(HTTP_HOST_IP() + session->SendPackage->MessageAPI(),
                                            convertor->ConvertSendNetDataToBytes(*session->SendPackage, header),
                                            contentType != header.end() ? contentType->second : "application/json");
    // The content type has already gone into Post, with JSON as the default.
    for (const auto& [name, value] : header)
        if (name != "Content-Type") request->SetRequestHeader(name, value);
    request->Send();
    co_await engine::Await(request);
    // A kill while the answer was on its way silences both the responder and the callbacks.
    if (!session->IsKilled) Finish(*session, *request);
    // Marks the finished session for removal by the next Update.
    session->IsKilled = true;
    session->State = HttpSession::SessionState::Completed;
}

void HttpManager::Finish(HttpSession& session, const engine::WebRequest& request) {
    if (!request.succeeded()) {
        Fail(session, request.error());
        return;
    }
    const std::shared_ptr<HttpRevPackage> relevant = session.SendPackage->RelevantRevPackage();
    const std::shared_ptr<IHttpDataConvertor> convertor = DataConvertor();
    const std::shared_ptr<HttpRevPackage> received =
        convertor ? convertor->FillRevNetData(relevant, request.text(), AnswerHeader(request)) : nullptr;
    // An unreadable answer is a failure only if the message names an answer package; otherwise
    // success is reported with whatever the convertor gave, even null.
    if (relevant && !received) {
        Fail(session, "the answer to " + session.SendPackage->MessageAPI() + " could not be read");
        return;
    }
    // The local copy keeps the responder alive if a handler replaces the shared one.
    const std::shared_ptr<IHttpResponser> responser = HttpResponser();
    if (!responser || responser->OnNotifyResponseSucceed(session) == HttpResponseResult::CONTINUE)
        session.OnResponseSuccessed.Invoke(received);
}

void HttpManager::Fail(HttpSession& session, const std::string& error) {
    const std::shared_ptr<IHttpResponser> responser = HttpResponser();
    // The responder hears of the error first, and the session's own callbacks follow only on
    // CONTINUE.
    if (!responser || responser->OnNotifyResponseFailed(error, *session.SendPackage) == HttpResponseResult::CONTINUE)
        session.OnResponseFailed.Invoke(error);
}
