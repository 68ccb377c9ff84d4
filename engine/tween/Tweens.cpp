/*
 * Builds the ready-made tweens and the global controls on top of the manager. Creation functions
 * wrap a getter and a setter, or a plain callback, in a tween and return a weak handle; Launch is
 * the step that gives a tween to the manager, which then keeps it alive. The control functions at
 * the end turn an id or a target into a match function and let the manager search its live
 * top-level tweens.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// A null target leaves the tween as it was made. On an empty handle SetTarget does nothing, so a
// dropped tween passes through unharmed.
TweenHandle WithTarget(TweenHandle handle, const Object* target) {
    if (target) handle.SetTarget(target);
    return handle;
}

}  // namespace

// Handles are weak, so the tween must be in the manager before the caller lets go of its own
// pointer. Without an engine the result is an inactive handle on which every call does nothing.
TweenHandle Launch(const std::shared_ptr<Tween>& tween, const Object* target) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Debug::LogError("Tween: no running engine; tween dropped");
        return {};
    }
    if (!tween) return {};
    if (target) tween->SetTarget(target);
    manager->Add(tween);
    return TweenHandle(tween);
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Virtual<float>(from, to, duration, [fn = std::move(onUpdate)](const float& v) {
        if (fn) fn(v);
    });
}

// The wait is the duration of a tween that animates nothing, and fn is its OnComplete. Kill() on
// the handle therefore cancels the call, while Kill(true) makes it at once. A delay of 0 or less
// does not call fn in here but on the first update.
TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto call = std::make_shared<CurveTween>(delay, nullptr, nullptr);
    call->SetEase(Ease::Linear);
    call->SetIndependentUpdate(ignoreTimeScale);
    call->OnComplete(std::move(fn));
    return Launch(call);
}

SequenceHandle Sequence() {
    auto sequence = std::make_shared<SequenceTween>();
    // An inactive handle means there was no engine; the sequence is then dropped and the caller
    // gets an empty handle.
    if (!Launch(sequence)) return {};
    return SequenceHandle(sequence);
}

// On scaled time this tween is slowed by the very scale it changes and stands still at 0;
// SetUpdate(true) makes it run on real time.
TweenHandle DOTimeScale(float endValue, float duration) {
    return To<float>([] { return Time::timeScale(); }, [](const float& v) { Time::SetTimeScale(v); }, endValue,
                     duration);
}

TweenHandle DOFade(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                   const Object* target) {
    return WithTarget(To<float>(std::move(getter), std::move(setter), endValue, duration), target);
}

TweenHandle DOFadeColor(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration,
                        const Object* target) {
    // Shared because both lambdas below need the getter: one for the starting alpha, the other to
    // read the colour again on each write.
    auto get = std::make_shared<Getter<Color>>(std::move(getter));
    return WithTarget(To<float>([get] { return *get ? (*get)().a : 0.0f; },
                                [get, set = std::move(setter)](const float& a) {
                                    if (!*get || !set) return;
                                    // Read afresh each time, so changes made to red, green and
                                    // blue while the fade runs are kept.
                                    Color c = (*get)();
                                    c.a = a;
                                    set(c);
                                },
                                endAlpha, duration),
                      target);
}

TweenHandle DOColor(Getter<Color> getter, Setter<Color> setter, const Color& endValue, float duration,
                    const Object* target) {
    return WithTarget(To<Color>(std::move(getter), std::move(setter), endValue, duration), target);
}

TweenHandle DOFillAmount(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                         const Object* target) {
    // Only the end argument is clamped, so 1.5 becomes 1. This happens before a later SetRelative,
    // which means a relative amount is held to 0 to 1 as well.
    return WithTarget(To<float>(std::move(getter), std::move(setter), std::clamp(endValue, 0.0f, 1.0f), duration),
                      target);
}

TweenHandle DOAnchorPos(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& endValue, float duration,
                        const Object* target) {
    return WithTarget(To<Vector2>(std::move(getter), std::move(setter), endValue, duration), target);
}

namespace {
// Tweens one component as a float; axis is 0 or 1 for the two callers below. An empty getter
// starts from 0 and nothing is written.
TweenHandle AnchorAxis(Getter<Vector2> getter, Setter<Vector2> setter, int axis, float endValue, float duration,
                       const Object* target) {
    auto get = std::make_shared<Getter<Vector2>>(std::move(getter));
    return WithTarget(To<float>([get, axis] { return *get ? (*get)()[axis] : 0.0f; },
                                [get, axis, set = std::move(setter)](const float& v) {
                                    if (!*get || !set) return;
                                    // The other component is taken from the current value, so an X
                                    // and a Y tween can run on the same position without undoing
                                    // each other.
                                    Vector2 p = (*get)();
                                    p[axis] = v;
                                    set(p);
                                },
                                endValue, duration),
                      target);
}
}  // namespace

TweenHandle DOAnchorPosX(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, float duration,
                         const Object* target) {
    return AnchorAxis(std::move(getter), std::move(setter), 0, endValue, duration, target);
}

TweenHandle DOAnchorPosY(Getter<Vector2> getter, Setter<Vector2> setter, float endValue, float duration,
                         const Object* target) {
    return AnchorAxis(std::move(getter), std::move(setter), 1, endValue, duration, target);
}

TweenHandle DOSizeDelta(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& endValue, float duration,
                        const Object* target) {
    return WithTarget(To<Vector2>(std::move(getter), std::move(setter), endValue, duration), target);
}

TweenHandle DOVolume(Getter<float> getter, Setter<float> setter, float endValue, float duration,
                     const Object* target) {
    // An end volume of 2 becomes 1 and a negative one becomes 0, before the tween is made.
    return WithTarget(To<float>(std::move(getter), std::move(setter), std::clamp(endValue, 0.0f, 1.0f), duration),
                      target);
}

// ---- control ----------------------------------------------------------------------

namespace {
// Without an engine there is nothing to kill and the count is 0. The callers' lambdas refer to
// their arguments by reference, which holds because the manager uses the match only during this
// call.
template <class Match>
int KillWhere(Match match, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Kill(match, complete) : 0;
}
template <class Match>
bool AnyWhere(Match match) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Any(match);
}
}  // namespace

int Kill(const std::string& id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.HasStringId(id); }, complete);
}

// Number and string ids do not mix: Kill(5) leaves a tween with the id "5" running.
int Kill(int id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.HasIntId(id); }, complete);
}

int Kill(const Object* target, bool complete) {
    // Null means no match; it does not select the tweens that have no target.
    if (!target) return 0;
    return KillWhere([&](const Tween& t) { return t.HasTarget(target); }, complete);
}

// Sequences are killed as a whole. With complete set, OnComplete callbacks run, and tweens they
// start survive because the matches were collected beforehand.
int KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

// True for paused tweens too, and for finished ones kept by SetAutoKill(false), since only killed
// and nested tweens are passed over.
bool IsTweening(const std::string& id) {
    return AnyWhere([&](const Tween& t) { return t.HasStringId(id); });
}

bool IsTweening(int id) {
    return AnyWhere([&](const Tween& t) { return t.HasIntId(id); });
}

bool IsTweening(const Object* target) {
    if (!target) return false;
    return AnyWhere([&](const Tween& t) { return t.HasTarget(target); });
}

// A sequence counts as one, whatever it contains.
int ActiveTweenCount() {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->ActiveCount() : 0;
}

}  // namespace engine::tween
