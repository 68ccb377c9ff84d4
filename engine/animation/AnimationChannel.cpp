/*
 * Checks keyed animation data and evaluates it at a given time. Sampling clamps outside the keys;
 * between them it finds the two neighbouring keys and holds, blends or splines their values.
 * Sample does not check the array sizes, so channels must pass IsValid first.
 */
#include "engine/animation/AnimationChannel.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector4 Mix(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

// Blending shortens quaternions, so rotations are scaled back to length 1. One too short to divide
// by becomes the identity.
Vector4 NormalizedIfRotation(Vector4 v, AnimatedProperty p) {
    if (p != AnimatedProperty::Rotation) return v;
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w);
    return len > 1e-8f ? v / len : Vector4(0, 0, 0, 1);
}

}  // namespace

// Equal neighbouring times pass, as the order need not be strict. Three cubic keys need 9 values.
bool AnimationChannel::IsValid() const {
    if (times.empty()) return false;
    if (!std::is_sorted(times.begin(), times.end())) return false;
    for (float t : times)
        if (!std::isfinite(t)) return false;
    const size_t perKey = interpolation == AnimationInterpolation::CubicSpline ? 3 : 1;
    return values.size() == times.size() * perKey;
}

Vector4 AnimationChannel::Sample(float time) const {
    if (times.empty() || values.empty()) return Vector4(0, 0, 0, property == AnimatedProperty::Rotation ? 1.0f : 0.0f);
    const bool cubic = interpolation == AnimationInterpolation::CubicSpline;
    // For cubic keys this skips the in-tangent: key 2 reads index 7.
    auto value = [&](size_t key) { return values[cubic ? key * 3 + 1 : key]; };
    if (time <= times.front() || times.size() == 1) return NormalizedIfRotation(value(0), property);
    if (time >= times.back()) return NormalizedIfRotation(value(times.size() - 1), property);
    // Finds the first key later than the time: with keys at 0, 1, 2 and time 1, k1 is 2 and k0 is
    // 1.
    const size_t k1 = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t k0 = k1 - 1;
    const float dt = times[k1] - times[k0];
    const float t = dt > 0.0f ? (time - times[k0]) / dt : 0.0f;
    switch (interpolation) {
        case AnimationInterpolation::Step:
            return value(k0);
        case AnimationInterpolation::CubicSpline: {
            const float t2 = t * t, t3 = t2 * t;
            // Tangents are per second while t runs from 0 to 1, so they are scaled by the key
            // spacing.
            const Vector4 out0 = values[k0 * 3 + 2] * dt;
            const Vector4 in1 = values[k1 * 3] * dt;
            const Vector4 v = value(k0) * (2 * t3 - 3 * t2 + 1) + out0 * (t3 - 2 * t2 + t) +
                              value(k1) * (-2 * t3 + 3 * t2) + in1 * (t3 - t2);
            return NormalizedIfRotation(v, property);
        }
        case AnimationInterpolation::Linear:
        default:
            break;
    }
    if (property != AnimatedProperty::Rotation) return Mix(value(k0), value(k1), t);
    // Rotations take the short way round.
    Vector4 a = value(k0), b = value(k1);
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // smaller arc.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) b = b * -1.0f;
    return NormalizedIfRotation(Mix(a, b, t), property);
}

}  // namespace engine
