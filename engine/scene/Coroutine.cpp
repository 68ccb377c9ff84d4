/*
 * Builds the wait states that routines suspend on and manages ownership of the coroutine frame.
 * Each factory fills a WaitAwaiter; co_await moves its state into the routine's promise, where
 * CoroutineScheduler reads it to decide when to resume. Awaiting a Coroutine instead hands its
 * frame to the scheduler as a child.
 */
#include "engine/scene/Coroutine.h"

#include <exception>

#include "engine/scene/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Coroutine::promise_type::unhandled_exception() {
    try {
        // Rethrown to recover its type. As the exception is swallowed here, the routine goes on to
        // its final suspension and counts as done.
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string("routine failed: ") + e.what());
    } catch (...) {
        Debug::LogException("routine failed with an unknown exception");
    }
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) handle_.destroy();
}

bool Coroutine::await_suspend(std::coroutine_handle<promise_type> parent) {
    Engine* engine = Engine::Current();
    // Ownership leaves this object first; otherwise its destructor would destroy a frame the
    // scheduler also owns.
    Handle child = Release();
    if (!engine) {
        child.destroy();
        // False resumes the parent at once, as if the child had ended.
        return false;
    }
    return engine->coroutines().StartChild(parent.promise().id, child);
}

namespace {
detail::WaitAwaiter Make(WaitState::Kind kind) {
    detail::WaitAwaiter a;
    a.state.kind = kind;
    return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(WaitState::Kind::NextFrame); }

detail::WaitAwaiter WaitForSeconds(float seconds) {
    auto a = Make(WaitState::Kind::Seconds);
    // The deadline is set when this is called: at time 10 with 1.5 seconds, the routine wakes in
    // the first frame pass at or after 11.5.
    a.state.until = Time::timeAsDouble() + seconds;
    return a;
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    auto a = Make(WaitState::Kind::RealSeconds);
    a.state.until = Time::realtimeSinceStartupAsDouble() + seconds;
    return a;
}

detail::WaitAwaiter WaitForFixedUpdate() { return Make(WaitState::Kind::FixedUpdate); }
detail::WaitAwaiter WaitForEndOfFrame() { return Make(WaitState::Kind::EndOfFrame); }

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto a = Make(WaitState::Kind::Predicate);
    a.state.ready = std::move(predicate);
    return a;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    auto a = Make(WaitState::Kind::Predicate);
    a.state.ready = [p = std::move(predicate)] { return !p(); };
    return a;
}

detail::WaitAwaiter Await(AsyncOperationPtr operation) {
    auto a = Make(WaitState::Kind::Operation);
    a.state.operation = std::move(operation);
    return a;
}

detail::WaitAwaiter WaitForRoutine(CoroutineHandle routine) {
    auto a = Make(WaitState::Kind::Routine);
    // An empty handle has id 0, which the scheduler never gives out, so that wait is over by the
    // next frame pass.
    a.state.routine = routine.id;
    return a;
}

}  // namespace engine
