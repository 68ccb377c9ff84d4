#pragma once
// The tween functions game code calls: value tweens from a getter and a
// setter, number tweens, delayed calls, sequences, the engine time scale, and
// control by id or target. Transform shortcuts are in TransformTweens.h.
//
// Defaults: ease OutQuad (sequences: Linear), one loop, scaled time,
// auto-kill on completion. Options are set on the returned handle:
//   tween::To(get, set, 1.0f, 0.3f).SetDelay(0.3f).SetEase(Ease::Linear).SetUpdate(true);
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                         std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

// Hands a new tween to the running engine's manager (and sets its target).
// Without an engine the tween is dropped with a log line and the handle is empty.
TweenHandle Launch(const std::shared_ptr<Tween>& tween, const Object* target = nullptr);

// Tweens whatever getter reads and setter writes to endValue; T is float,
// Vector2/3/4, Color or Quaternion (rotations take the shortest way).
template <TweenableValue T>
TweenHandle To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, const T& endValue,
               float duration) {
    return Launch(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// A number tween owned by nobody: onUpdate gets every value from `from` to `to`.
template <TweenableValue T>
TweenHandle Virtual(const T& from, const T& to, float duration, std::function<void(const T&)> onUpdate) {
    auto value = std::make_shared<T>(from);
    return To<T>([value] { return *value; },
                 [value, fn = std::move(onUpdate)](const T& v) {
                     *value = v;
                     if (fn) fn(v);
                 },
                 to, duration);
}
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate);

// Calls fn once after `delay` seconds (unscaled unless ignoreTimeScale is false).
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

// An empty sequence to build with Append/Join/Insert...
SequenceHandle Sequence();

// The engine time scale (Time::SetTimeScale) to endValue. Runs on scaled
// time like any tween unless SetUpdate(true) is given.
TweenHandle DOTimeScale(float endValue, float duration);

// ---- generic shortcuts for owners outside the core (UI, audio) ----------------
// Each takes the owner's getter/setter and an optional target object.
// A float such as a canvas group's alpha.
TweenHandle DOFade(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                   const Object* target = nullptr);
// Only the alpha of a colour: other changes to r, g, b meanwhile are kept.
TweenHandle DOFadeColor(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration,
                        const Object* target = nullptr);
TweenHandle DOColor(Getter<Color> getter, Setter<Color> setter, const Color& endValue, float duration,
                    const Object* target = nullptr);
// Image fill amount, clamped to [0, 1].
TweenHandle DOFillAmount(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                         const Object* target = nullptr);
// Rect anchored position and size.
TweenHandle DOAnchorPos(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& endValue, float duration,
                        const Object* target = nullptr);
TweenHandle DOAnchorPosX(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, float duration,
                         const Object* target = nullptr);
TweenHandle DOAnchorPosY(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, float duration,
                         const Object* target = nullptr);
TweenHandle DOSizeDelta(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& endValue, float duration,
                        const Object* target = nullptr);
// Audio volume, clamped to [0, 1].
TweenHandle DOVolume(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                     const Object* target = nullptr);

// ---- control by id or target (top-level tweens; sequence children follow
// their sequence) -----------------------------------------------------------------
int Kill(const std::string& id, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const std::string& id);
bool IsTweening(int id);
bool IsTweening(const Object* target);
// Live top-level tweens of the running engine.
int ActiveTweenCount();

}  // namespace engine::tween
