#pragma once
#include <memory>
#include <string>

#include "engine/scene/Event.h"
#include "framework/HttpRevPackage.h"
#include "framework/HttpSendPackage.h"

// One queued request of HttpManager. Finished requests are marked killed so
// that the queue drops them.
class HttpSession {
public:
    enum class SessionState { Wait = 0, Processing = 1, Completed = 2 };

    engine::Event<std::shared_ptr<HttpRevPackage>> OnResponseSuccessed;
    engine::Event<const std::string&> OnResponseFailed;
    std::shared_ptr<HttpSendPackage> SendPackage;
    bool IsKilled = false;
    SessionState State = SessionState::Wait;
};
