#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Weak reference to a tween: the manager keeps the tween alive while it
// runs; once it is killed (or completes with auto-kill) the handle reads as
// inactive and every call on it does nothing.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }
    explicit operator bool() const { return IsActive(); }

    bool IsActive() const {
        auto t = tween_.lock();
        return t && t->IsActive();
    }
    bool IsPlaying() const {
        auto t = tween_.lock();
        return t && t->IsPlaying();
    }
    bool IsComplete() const {
        auto t = tween_.lock();
        return t && t->IsComplete();
    }
    float Elapsed(bool includeLoops = true) const {
        auto t = tween_.lock();
        return t ? t->Elapsed(includeLoops) : 0.0f;
    }
    float Duration(bool includeLoops = true) const {
        auto t = tween_.lock();
        return t ? t->Duration(includeLoops) : 0.0f;
    }
    int CompletedLoops() const {
        auto t = tween_.lock();
        return t ? t->CompletedLoops() : 0;
    }

    // complete = true jumps to the end first (OnComplete fires); otherwise
    // the value stays where it is.
    void Kill(bool complete = false) const { Call([&](Tween& t) { t.Kill(complete); }); }
    void Complete() const { Call([](Tween& t) { t.Complete(); }); }
    void Pause() const { Call([](Tween& t) { t.Pause(); }); }
    void Play() const { Call([](Tween& t) { t.Play(); }); }
    void Restart() const { Call([](Tween& t) { t.Restart(); }); }

protected:
    template <class F>
    void Call(F&& f) const {
        // Held for the call: a callback run by `f` may kill the tween.
        if (auto t = tween_.lock()) f(*t);
    }

    std::weak_ptr<Tween> tween_;
};

// The fluent options, shared by plain tweens and sequences.
template <class Self>
class TweenOptions : public TweenRef {
public:
    using TweenRef::TweenRef;
    using Callback = Tween::Callback;

    Self& SetDelay(float seconds) { return Do([&](Tween& t) { t.SetDelay(seconds); }); }
    Self& SetEase(Ease ease) { return Do([&](Tween& t) { t.SetEase(ease); }); }
    // count -1: endless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Do([&](Tween& t) { t.SetLoops(count, type); });
    }
    // The end value is added to the start value (read on the first run).
    Self& SetRelative(bool relative = true) { return Do([&](Tween& t) { t.SetRelative(relative); }); }
    // Starts at the given value now and ends at the current one.
    Self& From(bool relative = false) { return Do([&](Tween& t) { t.From(relative); }); }
    // true: unscaled time (keeps running while the time scale is 0).
    Self& SetUpdate(bool isIndependentUpdate) {
        return Do([&](Tween& t) { t.SetIndependentUpdate(isIndependentUpdate); });
    }
    Self& SetId(const std::string& id) { return Do([&](Tween& t) { t.SetId(id); }); }
    Self& SetId(const char* id) { return Do([&](Tween& t) { t.SetId(std::string(id ? id : "")); }); }
    Self& SetId(int id) { return Do([&](Tween& t) { t.SetId(id); }); }
    Self& SetTarget(const Object* target) { return Do([&](Tween& t) { t.SetTarget(target); }); }
    Self& SetAutoKill(bool autoKill = true) { return Do([&](Tween& t) { t.SetAutoKill(autoKill); }); }
    Self& OnStart(Callback fn) { return Do([&](Tween& t) { t.OnStart(std::move(fn)); }); }
    Self& OnUpdate(Callback fn) { return Do([&](Tween& t) { t.OnUpdate(std::move(fn)); }); }
    Self& OnStepComplete(Callback fn) { return Do([&](Tween& t) { t.OnStepComplete(std::move(fn)); }); }
    Self& OnComplete(Callback fn) { return Do([&](Tween& t) { t.OnComplete(std::move(fn)); }); }
    Self& OnKill(Callback fn) { return Do([&](Tween& t) { t.OnKill(std::move(fn)); }); }

protected:
    template <class F>
    Self& Do(F&& f) {
        Call(std::forward<F>(f));
        return static_cast<Self&>(*this);
    }
};

// What the tween functions return.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : TweenOptions(tween) {}
    // Any handle (a sequence's too) can be held as a plain one.
    TweenHandle(const TweenRef& other) : TweenOptions(other.lock()) {}  // NOLINT: implicit on purpose
};

}  // namespace engine::tween
