/*
 * Implements the Vector2 operations that need the full Vector3 type, the shared detail helpers or
 * more than a line of arithmetic. Indexing, formatting and damping forward to helpers also used by
 * Vector3.
 */
#include "engine/math/Vector2.h"

#include <ostream>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/math/VectorAccess.h"
#include "engine/math/VectorSmoothDamp.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

std::string Vector2::ToString() const { return detail::FormatComponents("", 2, {x, y}); }

Vector3 Vector2::ToVector3() const { return {x, y, 0.0f}; }

float& Vector2::operator[](int index) { return detail::ComponentAt("Vector2", index, {&x, &y}); }

// Reuses the mutable overload, so both share one index check; the component is returned by value.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // hides the sign: a negative delta must reach the last line, where it moves away from target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqDist);
    // From (0, 0) to (3, 4) with delta 2, the distance is 5 and the result (1.2, 1.6).
    return current + to / dist * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Assumes a unit normal. Direction (1, -1) on normal (0, 1) gives factor 2 and result (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& os, const Vector2& value) {
    return os << "(" << value.x << ", " << value.y << ")";
}

}  // namespace engine
