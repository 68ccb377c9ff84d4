/*
 * Provides the three-float value type used for positions, directions and scales, with conversions
 * to and from Vector2. Short operations are inline, and the stepping, angle and spherical ones
 * live in the source file. Members such as Normalize() and Scale(s) modify the object, while their
 * static namesakes return a new vector. Lerp and Slerp clamp t and then defer to their Unclamped
 * versions, so the interpolation itself is written once. Near-zero lengths are handled by
 * returning zero or falling back to linear blending, not by reporting an error.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// 3D vector in the engine's left-handed frame: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Shared threshold: normalized(), operator== and the short-vector checks in the spherical
    // functions depend on it, so changing it shifts all of them.
    static constexpr float kEpsilon = 1e-5f;
    // Applies to the product of two lengths in Angle, which is why it is far smaller than
    // kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Lets {x, y} build a vector on the z = 0 plane.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // z = 0.
    constexpr explicit Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    // z is forward, so right cross up gives forward in this frame.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Index 0..2 is x, y, z; anything else is logged and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Drops z, so a round trip through Vector2 loses depth.
    Vector2 ToVector2() const { return {x, y}; }
    // "(x.xx, y.yy, z.zz)" for logs.
    std::string ToString() const;

    // Cheaper than magnitude() for comparing distances; square the limit as well.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors shorter than 1e-5.
    Vector3 normalized() const {
        const float mag = magnitude();
        // (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
        if (mag > kEpsilon) return {x / mag, y / mag, z / mag};
        return zero();
    }
    // A vector too short to normalise becomes zero here, losing its original value.
    void Normalize() { *this = normalized(); }
    void Scale(const Vector3& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // No zero check: dividing by 0 yields infinities or NaN in the components.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: swapping a and
    // b negates the result, which is what gives SignedAngle its sign.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Clamps t to [0, 1]; callers that want to go past b need LerpUnclamped.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // Blends components, so the length dips between directions that differ: halfway from (1,
        // 0, 0) to (0, 1, 0) it is about 0.71. Slerp avoids this.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves along the straight line and returns target exactly when it is within maxDistanceDelta.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle with the sign of the turn about axis (positive: clockwise seen from the axis tip
    // looking down, i.e. the left-handed sense: from forward towards right about up).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // The part of vector lying along onNormal, which need not be unit length; a near-zero onNormal
    // gives zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // What remains after removing the part along planeNormal, so the two results add back up to
    // vector.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Shortens vectors longer than maxLength and returns others as they are; it does not lengthen.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Chosen per component, so folding points through Min and Max yields the corners of their
    // bounding box.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Expects inNormal to be unit length. The part along the normal is reversed and the part in
    // the plane kept.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    // Spherical interpolation of direction and linear interpolation of length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // t is used as given, so values outside [0, 1] keep turning past the ends and extrapolate the
    // length too, which can become negative.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // currentVelocity is an in-out argument, passed by non-const reference to the same damping
    // helper that Vector2 uses.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// Taking a by value gives the compound operator a copy to change, so neither operand is modified.
constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
// Multiplication is defined for a scalar on either side. Unlike Vector2 there is no
// vector-by-vector *, so use Scale, Dot or Cross to say which product is meant.
constexpr Vector3 operator*(Vector3 a, float s) { return a *= s; }
constexpr Vector3 operator*(float s, Vector3 a) { return a *= s; }
constexpr Vector3 operator/(Vector3 a, float s) { return a /= s; }

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // The tolerance is absolute, not relative: at large coordinates neighbouring floats are
    // further apart than 1e-5, so the test becomes an exact one there.
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
// Defined as the negation of ==, so the tolerance stays in one place.
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// Full-precision components (test failure messages).
std::ostream& operator<<(std::ostream& os, const Vector3& value);

}  // namespace engine
