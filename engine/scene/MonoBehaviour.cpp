/*
 * Gives scripts coroutines, delayed calls and calls by name. The first two are handed to the
 * current engine's schedulers with `this` as the owner; with no engine they do nothing or return
 * an empty result. Named functions live in two maps: delayed calls come back from
 * InvokeScheduler::Run through CallMethod, and CallMessage falls back on it too.
 */
#include "engine/scene/MonoBehaviour.h"

#include "engine/scene/ComponentDecl.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void MonoBehaviour::Declare(ComponentDecl<MonoBehaviour>& d) { d.Base<Behaviour>(); }

MonoBehaviour::MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {
    // Registered methods capture `this` of the original: each object
    // registers its own in its constructor or Awake.
}

MonoBehaviour::~MonoBehaviour() {
    // Scheduled work refers to this script by pointer, so it is cancelled here. The engine may
    // already be gone, hence the test.
    if (Engine* e = Engine::Current()) {
        e->coroutines().StopAll(this);
        e->invokes().CancelAll(this);
    }
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    Engine* e = Engine::Current();
    if (!e) return {};
    // Only starting a routine needs an active object; Invoke and InvokeRepeating have no such
    // check.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine: " + name + " is inactive, the routine does not start");
        return {};
    }
    return e->coroutines().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(CoroutineHandle routine) {
    if (Engine* e = Engine::Current()) e->coroutines().Stop(routine);
}

void MonoBehaviour::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) e->coroutines().StopAll(this);
}

void MonoBehaviour::Invoke(const std::string& method, float delay) {
    // The negative rate marks a single call. At time 10 with a delay of 2 it is due at 12.
    if (Engine* e = Engine::Current()) e->invokes().Add(this, method, Time::timeAsDouble() + delay, -1.0f);
}

void MonoBehaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    if (Engine* e = Engine::Current()) e->invokes().Add(this, method, Time::timeAsDouble() + delay, rate);
}

void MonoBehaviour::CancelInvoke(const std::string& method) {
    if (Engine* e = Engine::Current()) e->invokes().Cancel(this, method);
}

void MonoBehaviour::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->invokes().CancelAll(this);
}

bool MonoBehaviour::IsInvoking(const std::string& method) const {
    Engine* e = Engine::Current();
    return e && e->invokes().IsInvoking(this, method);
}

bool MonoBehaviour::IsInvoking() const {
    Engine* e = Engine::Current();
    return e && e->invokes().IsInvoking(this);
}

void MonoBehaviour::RegisterMethod(const std::string& method, std::function<void()> fn) {
    // Registering a name again replaces the earlier function.
    methods_[method] = std::move(fn);
}

void MonoBehaviour::RegisterMessage(const std::string& method, std::function<void(const std::string&)> fn) {
    messages_[method] = std::move(fn);
}

bool MonoBehaviour::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end() || !it->second) return false;
    // Runs from a copy, so the function and its captures survive if it registers its own name anew
    // or destroys this script.
    auto fn = it->second;
    fn();
    return true;
}

bool MonoBehaviour::HasMessage(const std::string& method) const {
    return messages_.count(method) > 0 || methods_.count(method) > 0;
}

bool MonoBehaviour::CallMessage(const std::string& method, const std::string& value) {
    if (auto it = messages_.find(method); it != messages_.end() && it->second) {
        auto fn = it->second;
        fn(value);
        return true;
    }
    // A plain method can answer a message as well; `value` is then dropped.
    return CallMethod(method);
}

}  // namespace engine
