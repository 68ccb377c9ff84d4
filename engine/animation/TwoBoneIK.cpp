/*
 * Solves the chain in world space with two turns. Solve first rotates the lower bone until the
 * shoulder-to-hand distance fits the goal, then has Aim swing the upper bone so the hand lies
 * towards it. The order matters, because the swing is measured from where the hand ends up after
 * the elbow has bent.
 */
#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {

void TwoBoneIK::Aim(Transform& bone, const Vector3& fromPoint, const Vector3& toPoint, float weight) {
    const Vector3 a = fromPoint - bone.position();
    const Vector3 b = toPoint - bone.position();
    // A point on the joint itself gives no direction to turn from or to.
    if (a.sqrMagnitude() < 1e-10f || b.sqrMagnitude() < 1e-10f) return;
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity(), Quaternion::FromToRotation(a, b), weight);
    bone.SetRotation(turn * bone.rotation());
}

void TwoBoneIK::Solve(Transform& upper, Transform& lower, Transform& end, const Vector3& goal, float weight) {
    weight = Mathf::Clamp01(weight);
    if (weight <= 0.0f) return;
    const Vector3 a = upper.position(), b = lower.position(), c = end.position();
    const float lenAB = (b - a).magnitude(), lenBC = (c - b).magnitude();
    if (lenAB < 1e-6f || lenBC < 1e-6f) return;
    // The weight is spent here by moving the target, which is why Aim below gets a full 1.
    const Vector3 target = Vector3::Lerp(c, goal, weight);
    // Keeps the triangle possible: bones of 3 and 2 can span about 1 to 5, so a goal 8 away leaves
    // the arm almost straight.
    const float lenAT = std::clamp((target - a).magnitude(), std::fabs(lenAB - lenBC) + 1e-4f, lenAB + lenBC - 1e-4f);

    // The bend plane: the current elbow direction, or any perpendicular when straight.
    Vector3 axis = Vector3::Cross(b - a, c - b);
    // A straight arm has no bend plane; forward steps in when the bone is itself vertical.
    if (axis.sqrMagnitude() < 1e-10f) axis = Vector3::Cross(b - a, Vector3::up());
    if (axis.sqrMagnitude() < 1e-10f) axis = Vector3::Cross(b - a, Vector3::forward());
    axis = axis.normalized();

    // Elbow angle from the law of cosines, then the shoulder aims the chain.
    const float cosElbow = std::clamp((lenAB * lenAB + lenBC * lenBC - lenAT * lenAT) / (2 * lenAB * lenBC), -1.0f, 1.0f);
    // Bones of 3 and 4 with a reach of 5 give a cosine of 0, so an elbow of 90 degrees.
    const float wantElbow = std::acos(cosElbow) * Mathf::Rad2Deg;
    const float haveElbow = Vector3::Angle(a - b, c - b);
    // Open or close the elbow in its plane, whichever way the axis turns.
    Quaternion bend = Quaternion::AngleAxis(wantElbow - haveElbow, axis);
    // Measures the result of the turn and takes the opposite sign if the wanted angle was missed.
    if (std::fabs(Vector3::Angle(a - b, bend * (c - b)) - wantElbow) > 0.01f)
        bend = Quaternion::AngleAxis(haveElbow - wantElbow, axis);
    lower.SetRotation(bend * lower.rotation());
    Aim(upper, end.position(), target, 1.0f);
}

}  // namespace engine
