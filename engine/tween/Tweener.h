#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine::tween {

// Tweens one value read through a getter and written through a setter.
// The start value is read on the first run, after the delay.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& endValue, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endArgument_(endValue) {}

    void From(bool relative) override {
        if (HasStarted() || !IsTargetAlive() || !getter_) return;
        end_ = getter_();
        start_ = relative ? TweenValue<T>::Relative(end_, endArgument_) : endArgument_;
        fromSet_ = true;
        EnsureStarted();
        if (setter_) setter_(start_);
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (fromSet_) return;
        start_ = getter_ ? getter_() : T{};
        end_ = isRelative() ? TweenValue<T>::Relative(start_, endArgument_) : endArgument_;
    }

    void ApplyAt(int loop, float position) override {
        if (!setter_) return;
        float f = duration() > 0.0f ? position / duration() : 1.0f;
        if (loopType() == LoopType::Yoyo && (loop % 2) == 1) f = 1.0f - f;
        const float e = EvaluateEase(ease_, f);
        if (loopType() == LoopType::Incremental && loop > 0) {
            const T a = TweenValue<T>::Shift(start_, end_, loop);
            const T b = TweenValue<T>::Shift(start_, end_, loop + 1);
            setter_(TweenValue<T>::Lerp(a, b, e));
            return;
        }
        setter_(TweenValue<T>::Lerp(start_, end_, e));
    }

private:
    Getter getter_;
    Setter setter_;
    T endArgument_;
    T start_{};
    T end_{};
    bool fromSet_ = false;
};

// A tween with its own shape: `apply` gets the eased progress (plus the loop
// number for incremental loops) and writes whatever it animates. `startup`
// runs on the first run (capture start values there).
class CurveTween : public Tween {
public:
    using StartupFn = std::function<void()>;
    using ApplyFn = std::function<void(float progress)>;

    CurveTween(float duration, StartupFn startup, ApplyFn apply)
        : Tween(duration), startup_(std::move(startup)), apply_(std::move(apply)) {}

protected:
    void Startup() override {
        if (startup_) startup_();
    }
    void ApplyAt(int loop, float position) override {
        if (!apply_) return;
        float f = duration() > 0.0f ? position / duration() : 1.0f;
        if (loopType() == LoopType::Yoyo && (loop % 2) == 1) f = 1.0f - f;
        float e = EvaluateEase(ease_, f);
        if (loopType() == LoopType::Incremental) e += static_cast<float>(loop);
        apply_(e);
    }

private:
    StartupFn startup_;
    ApplyFn apply_;
};

}  // namespace engine::tween
