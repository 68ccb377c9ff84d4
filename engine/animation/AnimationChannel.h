#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector4.h"

namespace engine {

// How a channel goes from one key to the next.
enum class AnimationInterpolation { Step, Linear, CubicSpline };

// Which transform value a channel drives.
enum class AnimatedProperty { Position, Rotation, Scale };

// One animated value of one object of a tree, by path from the animated
// root ("" is the root, "Hips/Spine" a descendant). Rotations are
// quaternions (x, y, z, w); positions and scales use x, y, z.
struct AnimationChannel {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    std::vector<float> times;  // ascending, seconds
    // One value per key; cubic splines keep three per key: in-tangent,
    // value, out-tangent.
    std::vector<Vector4> values;

    int components() const { return property == AnimatedProperty::Rotation ? 4 : 3; }
    // False when the keys and values do not match (a malformed file).
    bool IsValid() const;
    // The value at `time` (clamped to the first and last key).
    Vector4 Sample(float time) const;
    float duration() const { return times.empty() ? 0.0f : times.back(); }
};

}  // namespace engine
