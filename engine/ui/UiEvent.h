#pragma once
#include <functional>

#include "engine/scene/Event.h"

namespace engine {

// The listener list of a widget (Button.onClick, Slider.onValueChanged...).
// Listeners are wired in code: a copy of a widget (Instantiate) starts with
// no listeners of its own.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    EventToken AddListener(std::function<void(Args...)> fn) { return event_.Add(std::move(fn)); }
    // Dropped when `owner` is freed.
    EventToken AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return event_.Add(owner, std::move(fn));
    }
    template <class C>
    EventToken AddListener(C* obj, void (C::*method)(Args...)) {
        return event_.Add(obj, method);
    }
    void RemoveListener(EventToken token) { event_.Remove(token); }
    template <class C>
    void RemoveListener(C* obj, void (C::*method)(Args...)) {
        event_.Remove(obj, method);
    }
    void RemoveAllListeners() { event_.Clear(); }
    size_t GetListenerCount() const { return event_.Count(); }

    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
