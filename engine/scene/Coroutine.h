#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace engine {

class MonoBehaviour;

// What a suspended routine waits for.
struct WaitState {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, FixedUpdate, EndOfFrame, Predicate, Routine, Operation };
    Kind kind = Kind::None;
    double until = 0.0;              // Seconds / RealSeconds: wake at or after this time
    std::function<bool()> ready;     // Predicate: wake when true
    uint64_t routine = 0;            // Routine: wake when that routine has ended
    AsyncOperationPtr operation;     // Operation: wake when done
};

// The return type of a routine: `Coroutine Fade() { co_await WaitForSeconds(1); }`.
// Nothing runs until it is started with StartCoroutine (or awaited by
// another routine, which starts it and waits for its end).
class Coroutine {
public:
    struct promise_type {
        WaitState wait;
        uint64_t id = 0;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another starts it on the same owner.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A started routine, for StopCoroutine. Empty when the routine ended at once.
struct CoroutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

// Awaitables.
namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForSeconds(float seconds);
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter WaitForFixedUpdate();
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter Await(AsyncOperationPtr operation);
template <class Op>
detail::WaitAwaiter Await(const std::shared_ptr<Op>& operation) {
    return Await(std::static_pointer_cast<AsyncOperation>(operation));
}
detail::WaitAwaiter WaitForRoutine(CoroutineHandle routine);

}  // namespace engine
