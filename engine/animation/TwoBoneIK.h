#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Bends a three-joint chain (shoulder, elbow, hand) so its end reaches a
// goal: the upper and lower bones keep their lengths, the elbow bends in the
// plane it already bends in, and out-of-reach goals are pointed at.
class TwoBoneIK {
public:
    // `weight` 0 leaves the chain as it is, 1 reaches the goal.
    static void Solve(Transform& upper, Transform& lower, Transform& end, const Vector3& goal, float weight);
    // Turns `bone` so `fromPoint` (a world point moved by the bone) points at `toPoint`.
    static void Aim(Transform& bone, const Vector3& fromPoint, const Vector3& toPoint, float weight);
};

}  // namespace engine
