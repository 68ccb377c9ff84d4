#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::tween {

// Offsets of punch and shake tweens over normalised time t in [0, 1]; both
// start and end at zero, so the animated value comes back to where it was.
class Vibration {
public:
    // A damped swing towards `punch` and back. vibrato: direction changes per
    // second; elasticity 0..1: how far it swings past the rest value.
    static Vibration Punch(const Vector3& punch, float duration, int vibrato, float elasticity);
    // Random jolts within `strength` (per axis). vibrato: jolts per second;
    // randomness 0..180: how far each jolt turns away from the reverse of the
    // last; fadeOut: jolts shrink to nothing. Draws from engine::Random, so a
    // seeded game shakes the same way every run.
    static Vibration Shake(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut);

    Vector3 At(float t) const;

private:
    enum class Kind { Punch, Shake };
    Kind kind_ = Kind::Punch;
    Vector3 punch_;
    float swings_ = 1.0f;
    float elasticity_ = 1.0f;
    std::vector<Vector3> keys_;  // shake: offsets at evenly spaced times
};

}  // namespace engine::tween
