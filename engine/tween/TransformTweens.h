#pragma once
// Transform shortcuts. Each tween targets its transform: it stops silently
// when the object is freed, and tween::Kill(transform) stops it.
//   tween::DOLocalMoveX(t, 85.0f, 0.6f).SetEase(Ease::OutBounce).SetUpdate(true);
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace engine::tween {

TweenHandle DOMove(Transform* t, const Vector3& endValue, float duration);
TweenHandle DOMoveX(Transform* t, float endValue, float duration);
TweenHandle DOMoveY(Transform* t, float endValue, float duration);
TweenHandle DOMoveZ(Transform* t, float endValue, float duration);
TweenHandle DOLocalMove(Transform* t, const Vector3& endValue, float duration);
TweenHandle DOLocalMoveX(Transform* t, float endValue, float duration);
TweenHandle DOLocalMoveY(Transform* t, float endValue, float duration);
TweenHandle DOLocalMoveZ(Transform* t, float endValue, float duration);

// To Euler angles (degrees). Fast takes the shortest way; FastBeyond360
// tweens the angles as numbers (with SetRelative, (0, 360, 0) is one full
// turn); the AxisAdd modes add the angles on top of the start rotation.
TweenHandle DORotate(Transform* t, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* t, const Vector3& endValue, float duration,
                          RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform* t, const Quaternion& endValue, float duration);
TweenHandle DOLocalRotateQuaternion(Transform* t, const Quaternion& endValue, float duration);

// Local scale.
TweenHandle DOScale(Transform* t, const Vector3& endValue, float duration);
TweenHandle DOScale(Transform* t, float endValue, float duration);
TweenHandle DOScaleX(Transform* t, float endValue, float duration);
TweenHandle DOScaleY(Transform* t, float endValue, float duration);
TweenHandle DOScaleZ(Transform* t, float endValue, float duration);

// Punches swing the local value towards `punch` and back to where it was
// (see Vibration::Punch for vibrato and elasticity).
TweenHandle DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f, bool snapping = false);
TweenHandle DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
TweenHandle DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);

// Shakes jolt the local value at random and come back (see Vibration::Shake).
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine::tween
