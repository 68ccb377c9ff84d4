#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::tween {

// Arithmetic a value tween needs: blending, relative ends and the offset of
// incremental loops. Numbers and vectors add; rotations compose.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Relative(const T& start, const T& by) { return start + by; }
    // Start of loop `loop` when every loop adds (end - start) again.
    static T Shift(const T& start, const T& end, int loop) { return start + (end - start) * static_cast<float>(loop); }
};

template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
    // Relative rotations turn about the object's own axes.
    static Quaternion Relative(const Quaternion& start, const Quaternion& by) { return (start * by).normalized(); }
    static Quaternion Shift(const Quaternion& start, const Quaternion& end, int loop) {
        const Quaternion step = end * Quaternion::Inverse(start);
        Quaternion q = start;
        for (int i = 0; i < loop; ++i) q = (step * q).normalized();
        return q;
    }
};

}  // namespace engine::tween
