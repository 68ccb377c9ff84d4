/*
 * Builds and samples the offset curves behind punch and shake tweens. A punch stores only its
 * parameters and is worked out as a fading sine, while a shake draws all its random directions at
 * build time and keeps them as keys. At therefore uses no random numbers and gives the same offset
 * for the same t.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

namespace engine::tween {
namespace {

Vector3 RandomDirection() {
    const float yaw = Random::Range(0.0f, 360.0f);
    const float pitch = Random::Range(-90.0f, 90.0f);
    return Quaternion::Euler(pitch, yaw, 0.0f) * Vector3::forward();
}

// The reverse of `last`, turned by up to `randomness` degrees in a random direction.
Vector3 NextDirection(const Vector3& last, float randomness) {
    const Vector3 back = -last;
    Vector3 side = Vector3::Cross(back, Vector3::up());
    // When back is almost parallel to up, their cross product is too short to normalise, so right
    // is used.
    if (side.sqrMagnitude() < 1e-6f) side = Vector3::Cross(back, Vector3::right());
    side = Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), back) * side.normalized();
    return (Quaternion::AngleAxis(Random::Range(-randomness, randomness), side) * back).normalized();
}

}  // namespace

Vibration Vibration::Punch(const Vector3& punch, float duration, int vibrato, float elasticity) {
    Vibration v;
    v.kind_ = Kind::Punch;
    v.punch_ = punch;
    // One full sine turns twice, hence the half: vibrato 10 over 1 second gives 5 swings.
    v.swings_ = std::max(1.0f, static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f) * 0.5f);
    v.elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
    return v;
}

Vibration Vibration::Shake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    Vibration v;
    v.kind_ = Kind::Shake;
    // At least two jolts, so that one random key lies between the two zero ends.
    const int jolts = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 0) * std::max(duration, 0.0f))));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    v.keys_.reserve(static_cast<size_t>(jolts) + 1);
    v.keys_.push_back(Vector3::zero());
    Vector3 dir = RandomDirection();
    for (int i = 1; i < jolts; ++i) {
        if (i > 1) dir = NextDirection(dir, randomness);
        // With 5 jolts the four random keys get sizes 1, 0.8, 0.6 and 0.4.
        const float size = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1.0f;
        v.keys_.push_back(Vector3::Scale(dir, strength) * size);
    }
    v.keys_.push_back(Vector3::zero());
    return v;
}

Vector3 Vibration::At(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (kind_ == Kind::Punch) {
        float s = std::sin(t * swings_ * 2.0f * Mathf::PI);
        if (s < 0.0f) s *= elasticity_;
        return punch_ * (s * (1.0f - t));
    }
    if (keys_.size() < 2) return Vector3::zero();
    const float span = t * static_cast<float>(keys_.size() - 1);
    // At t = 1 span equals the last index; the cap keeps keys_[i + 1] in range.
    const size_t i = std::min(static_cast<size_t>(span), keys_.size() - 2);
    return Vector3::LerpUnclamped(keys_[i], keys_[i + 1], span - static_cast<float>(i));
}

}  // namespace engine::tween
