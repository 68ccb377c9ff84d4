/*
 * Implements the longer Vector3 operations: stepping, angles, projection and spherical
 * interpolation. RotateTowards turns an angle limit into a fraction and hands the turn to
 * SlerpUnclamped, which splits a vector into direction and length and treats each separately.
 * Inputs too short to have a direction fall back to straight-line movement. Angle and SignedAngle
 * work in degrees, RotateTowards in radians.
 */
#include "engine/math/Vector3.h"

#include <ostream>
#include <string>

#include "engine/math/VectorAccess.h"
#include "engine/math/VectorSmoothDamp.h"

namespace engine {

std::string Vector3::ToString() const { return detail::FormatComponents("", 2, {x, y, z}); }

float& Vector3::operator[](int index) { return detail::ComponentAt("Vector3", index, {&x, &y, &z}); }

// Goes through the mutable overload to share its index handling, then returns a copy.
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // Returning target itself avoids dividing by zero and overshooting. A negative delta skips the
    // reach test and steps away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Keeps rounding error from taking the cosine outside acos's domain.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // From forward to right, the cross product is (0, 1, 0); with axis up the dot is 1, so the
    // angle is +90. Reversing the axis flips the sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // With a near-zero normal Project returns zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    // Comparing squares saves the square root for vectors already within the limit.
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Relies on a unit normal; another length scales the correction by its square.
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lenA = a.magnitude();
    const float lenB = b.magnitude();
    // A near-zero vector has no direction to turn, so blend the components directly.
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lenA;
    const Vector3 dirB = b / lenB;
    // From (2, 0, 0) to (0, 4, 0) at t 0.5, the length is 3 and the turn 45 degrees, giving about
    // (2.12, 2.12, 0).
    const float length = lenA + (lenB - lenA) * t;
    const float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float theta = std::acos(dot);
    // Nearly parallel directions have a cross product too small to give a reliable axis, so blend
    // and renormalise instead.
    if (theta < 1e-5f) return LerpUnclamped(dirA, dirB, t).normalized() * length;

    Vector3 axis;
    // The cross product also vanishes for opposite directions. The helper axis is right unless
    // dirA lies close to the x axis, where up is used so the two can't be parallel.
    if (dot < -0.99999f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right() : up()).normalized();
    } else {
        axis = Cross(dirA, dirB).normalized();
    }
    // Rodrigues rotation of dirA about axis by theta * t.
    const float angle = theta * t;
    const float c = std::cos(angle), s = std::sin(angle);
    const Vector3 rotated = dirA * c + Cross(axis, dirA) * s + axis * (Dot(axis, dirA) * (1.0f - c));
    return rotated * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lenCurrent = current.magnitude();
    const float lenTarget = target.magnitude();
    const float length = Mathf::MoveTowards(lenCurrent, lenTarget, maxMagnitudeDelta);
    if (lenCurrent < kEpsilon || lenTarget < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const float angle = std::acos(Mathf::Clamp(Dot(current, target) / (lenCurrent * lenTarget), -1.0f, 1.0f));
    // Already aligned: only the length changes, and dividing by a zero angle below is avoided.
    if (angle < 1e-6f) return target / lenTarget * length;
    // The cap stops the turn at target: with 1 radian left and a limit of 0.25, t is 0.25. A
    // negative limit gives a negative t and turns away.
    const float t = Mathf::Min(1.0f, maxRadiansDelta / angle);
    // Both inputs are unit length, so the slerp returns a unit direction and the length limited
    // above is applied separately.
    return SlerpUnclamped(current / lenCurrent, target / lenTarget, t) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& os, const Vector3& value) {
    return os << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}

}  // namespace engine
