/*
 * Builds tweens that move, rotate, scale, punch or shake a Transform. The public functions reject
 * a null transform, directly or through a helper, and return an empty handle for it. Plain value
 * tweens go through On, which pairs a getter and a setter with an end value; additive rotations
 * and vibrations use a CurveTween that records the start state and computes each frame from it.
 * Both routes end in Launch, with the transform as the target.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"

namespace engine::tween {
namespace {

// Logs the failure under the caller's label; callers return an empty handle when this is false,
// before any lambda captures the pointer.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    Debug::LogError(std::string("Tween ") + what + ": no transform");
    return false;
}

// The getter and setter hold the transform as a raw pointer and keep nothing alive. That is why t
// is also passed to Launch as the tween's target: both must name the same object.
template <class T>
TweenHandle On(Transform* t, Getter<T> getter, Setter<T> setter, const T& endValue, float duration) {
    return Launch(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration), t);
}

// Tweens one component, with axis 0, 1 or 2 for x, y or z. The setter reads the whole position
// again on each call and replaces just that component, so tweens of different axes can run on one
// transform together without undoing each other.
TweenHandle MoveAxis(Transform* t, int axis, bool local, float endValue, float duration) {
    if (!Check(t, "move")) return {};
    return On<float>(
        t, [t, axis, local] { return local ? t->localPosition()[axis] : t->position()[axis]; },
        [t, axis, local](const float& v) {
            Vector3 p = local ? t->localPosition() : t->position();
            p[axis] = v;
            if (local)
                t->SetLocalPosition(p);
            else
                t->SetPosition(p);
        },
        endValue, duration);
}

// A tween of the rotation (world or local) in one of the rotate modes.
TweenHandle Rotate(Transform* t, bool local, const Vector3& endValue, float duration, RotateMode mode) {
    if (!Check(t, "rotate")) return {};
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quaternion& q) {
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    switch (mode) {
        // The end angles become a quaternion at once, so whole turns are lost: an end of 370
        // degrees about one axis is the same rotation as 10.
        case RotateMode::Fast:
            return On<Quaternion>(t, get, set, Quaternion::Euler(endValue), duration);
        // Interpolates the angles as a plain vector and converts to a quaternion only when
        // writing, so whole turns survive: from 0 to 720 about one axis passes through 360 and
        // turns twice.
        case RotateMode::FastBeyond360:
            return On<Vector3>(
                t, [get] { return get().eulerAngles(); }, [set](const Vector3& e) { set(Quaternion::Euler(e)); },
                endValue, duration);
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: {
            // Always additive: the start rotation turned by endValue * progress.
            auto start = std::make_shared<Quaternion>();
            const bool world = mode == RotateMode::WorldAxisAdd;
            // Both lambdas share start through the pointer: the first fills it when the tween
            // starts, the second reads it. Building the rotation from the stored start rather than
            // the current one keeps the turn from piling up frame after frame.
            auto curve = std::make_shared<CurveTween>(
                duration, [t, start] { *start = t->rotation(); },
                [t, start, endValue, world](float p) {
                    // An endValue of 90 about one axis at p = 0.5 gives a turn of 45 degrees. The
                    // right-hand factor of a quaternion product acts first, so multiplying on the
                    // left turns about world axes and on the right about the object's own axes.
                    const Quaternion turn = Quaternion::Euler(endValue * p);
                    t->SetRotation(world ? turn * *start : *start * turn);
                });
            return Launch(curve, t);
        }
    }
    return {};
}

// Scale, position or rotation offset by a vibration around the start value.
enum class Channel { LocalPosition, LocalRotation, LocalScale };

// Adds an offset that varies over time to the value the channel had at the start. The start value
// and shape live in a shared State, since one lambda writes them and the other reads them. Each
// frame writes start plus offset, so offsets do not accumulate, but changes made by other code to
// the same channel meanwhile are overwritten. Snapping affects only LocalPosition.
TweenHandle Vibrate(Transform* t, Channel channel, float duration, Vibration shape, bool snapping,
                    std::shared_ptr<std::function<Vibration()>> makeAtStart = nullptr) {
    struct State {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vibration shape;
    };
    auto state = std::make_shared<State>();
    state->shape = std::move(shape);
    auto curve = std::make_shared<CurveTween>(
        duration,
        [t, state, makeAtStart] {
            // Reading the transform here, not when the tween is built, picks up changes made
            // before it starts, for example by earlier tweens in a sequence.
            state->position = t->localPosition();
            state->rotation = t->localRotation();
            state->scale = t->localScale();
            // When a maker is given, its result replaces the shape passed in.
            if (makeAtStart && *makeAtStart) state->shape = (*makeAtStart)();
        },
        [t, state, channel, snapping](float p) {
            const Vector3 offset = state->shape.At(p);
            switch (channel) {
                case Channel::LocalPosition: {
                    Vector3 v = state->position + offset;
                    // Rounds the sum, not the offset, so the result lands on whole units: a start
                    // of 0.3 plus an offset of 0.4 gives 1.
                    if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
                    t->SetLocalPosition(v);
                    break;
                }
                case Channel::LocalRotation:
                    // The offset is taken as Euler angles and multiplied on the right, so it turns
                    // about the axes of the start rotation.
                    t->SetLocalRotation(state->rotation * Quaternion::Euler(offset));
                    break;
                case Channel::LocalScale:
                    t->SetLocalScale(state->scale + offset);
                    break;
            }
        });
    return Launch(curve, t);
}

TweenHandle Shake(Transform* t, Channel channel, float duration, const Vector3& strength, int vibrato,
                  float randomness, bool snapping, bool fadeOut) {
    // The jolts are drawn when the shake first runs, after its delay.
    auto make = std::make_shared<std::function<Vibration()>>(
        [strength, duration, vibrato, randomness, fadeOut] {
            return Vibration::Shake(strength, duration, vibrato, randomness, fadeOut);
        });
    // The empty Vibration is a placeholder that make replaces before the first offset is read.
    return Vibrate(t, channel, duration, Vibration{}, snapping, make);
}

}  // namespace

TweenHandle DOMove(Transform* t, const Vector3& endValue, float duration) {
    if (!Check(t, "DOMove")) return {};
    return On<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, endValue, duration);
}
// The single-axis forms leave the null check to MoveAxis, so its log names "move" rather than the
// function called.
TweenHandle DOMoveX(Transform* t, float endValue, float duration) { return MoveAxis(t, 0, false, endValue, duration); }
TweenHandle DOMoveY(Transform* t, float endValue, float duration) { return MoveAxis(t, 1, false, endValue, duration); }
TweenHandle DOMoveZ(Transform* t, float endValue, float duration) { return MoveAxis(t, 2, false, endValue, duration); }

TweenHandle DOLocalMove(Transform* t, const Vector3& endValue, float duration) {
    if (!Check(t, "DOLocalMove")) return {};
    return On<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, endValue,
        duration);
}
TweenHandle DOLocalMoveX(Transform* t, float endValue, float duration) {
    return MoveAxis(t, 0, true, endValue, duration);
}
TweenHandle DOLocalMoveY(Transform* t, float endValue, float duration) {
    return MoveAxis(t, 1, true, endValue, duration);
}
TweenHandle DOLocalMoveZ(Transform* t, float endValue, float duration) {
    return MoveAxis(t, 2, true, endValue, duration);
}

// The null check happens in Rotate, for DOLocalRotate as well.
TweenHandle DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
    return Rotate(t, false, endValue, duration, mode);
}
TweenHandle DOLocalRotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode) {
    if (mode == RotateMode::LocalAxisAdd || mode == RotateMode::WorldAxisAdd)
        return Rotate(t, false, endValue, duration, mode);  // the axis modes work on the world rotation
    return Rotate(t, true, endValue, duration, mode);
}

// Takes the end rotation as a quaternion, so it has no rotate mode and cannot express more than
// one full turn.
TweenHandle DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
    if (!Check(t, "DORotateQuaternion")) return {};
    return On<Quaternion>(
        t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, endValue, duration);
}
TweenHandle DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration) {
    if (!Check(t, "DOLocalRotateQuaternion")) return {};
    return On<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, endValue,
        duration);
}

TweenHandle DOScale(Transform* t, const Vector3& endValue, float duration) {
    if (!Check(t, "DOScale")) return {};
    return On<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, endValue, duration);
}
// Uniform scale: the same end value on all three axes, with the null check left to the vector
// overload.
TweenHandle DOScale(Transform* t, float endValue, float duration) {
    return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}

namespace {
// Works like MoveAxis on the local scale: the other two components are read fresh on each write,
// so separate x, y and z tweens can overlap.
TweenHandle ScaleAxis(Transform* t, int axis, float endValue, float duration) {
    if (!Check(t, "DOScale")) return {};
    return On<float>(
        t, [t, axis] { return t->localScale()[axis]; },
        [t, axis](const float& v) {
            Vector3 s = t->localScale();
            s[axis] = v;
            t->SetLocalScale(s);
        },
        endValue, duration);
}
}  // namespace

TweenHandle DOScaleX(Transform* t, float endValue, float duration) { return ScaleAxis(t, 0, endValue, duration); }
TweenHandle DOScaleY(Transform* t, float endValue, float duration) { return ScaleAxis(t, 1, endValue, duration); }
TweenHandle DOScaleZ(Transform* t, float endValue, float duration) { return ScaleAxis(t, 2, endValue, duration); }

// The punch shape depends only on the arguments, so it is built at the call; the position it is
// added to is still read when the tween starts.
TweenHandle DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    if (!Check(t, "DOPunchPosition")) return {};
    return Vibrate(t, Channel::LocalPosition, duration, Vibration::Punch(punch, duration, vibrato, elasticity),
                   snapping);
}
TweenHandle DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // This check has to stay in the punch and shake functions, because Vibrate and Shake do not
    // test the pointer themselves.
    if (!Check(t, "DOPunchRotation")) return {};
    return Vibrate(t, Channel::LocalRotation, duration, Vibration::Punch(punch, duration, vibrato, elasticity),
                   false);
}
TweenHandle DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "DOPunchScale")) return {};
    return Vibrate(t, Channel::LocalScale, duration, Vibration::Punch(punch, duration, vibrato, elasticity), false);
}

// Spreads one strength over all three axes and forwards; the overload below does the null check.
TweenHandle DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                           fadeOut);
}
TweenHandle DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (!Check(t, "DOShakePosition")) return {};
    return Shake(t, Channel::LocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut);
}
// Here strength holds Euler angles, as the LocalRotation channel feeds the offset to
// Quaternion::Euler. Snapping is passed as false because rotation and scale do not use it.
TweenHandle DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (!Check(t, "DOShakeRotation")) return {};
    return Shake(t, Channel::LocalRotation, duration, strength, vibrato, randomness, false, fadeOut);
}
TweenHandle DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
    if (!Check(t, "DOShakeScale")) return {};
    return Shake(t, Channel::LocalScale, duration, strength, vibrato, randomness, false, fadeOut);
}

}  // namespace engine::tween
