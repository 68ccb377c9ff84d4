/*
 * Provides a two-float value type whose small operations are inline and whose longer ones are
 * defined in the source file. Named operations such as Lerp and Min return new values, while Set,
 * Scale, Normalize and the compound operators change the object in place. The free binary
 * operators are built on the compound ones, so a change to the latter carries over to both.
 * Lengths go through sqrMagnitude, and both normalisation and equality treat differences around
 * kEpsilon as nothing.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// Declared but not included, because Vector3.h includes this header. Members that touch Vector3's
// fields or return one must therefore be defined in the source file.
struct Vector3;

// 2D vector: screen positions, UI sizes, touch deltas.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Length threshold shared by normalized() and operator==.
    static constexpr float kEpsilon = 1e-5f;
    // Lower limit for the product of two lengths in Angle, below which the angle reads 0 instead
    // of dividing by almost nothing.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);
    Vector3 ToVector3() const;  // z = 0

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Index 0 is x, 1 is y; anything else is logged and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // "(x.xx, y.yy)" for logs.
    std::string ToString() const;

    // Skips the square root, so prefer it for comparing lengths; compare it with a squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        // A vector of length 1e-5 or less gives zero rather than a division by a tiny length, so
        // callers can't assume the result has length 1.
        const float mag = magnitude();
        if (mag > kEpsilon) return {x / mag, y / mag};
        return zero();
    }
    void Normalize() { *this = normalized(); }
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // The divisor is not checked; with IEEE floats a zero gives infinities or NaN rather than a
    // trap.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Component by component, so a * b on two vectors is again a vector; use Dot for the scalar
    // product.
    constexpr Vector2& operator*=(const Vector2& o) {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    constexpr Vector2& operator/=(const Vector2& o) {
        x /= o.x;
        y /= o.y;
        return *this;
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    // t outside [0, 1] is held at the nearer end; use LerpUnclamped to extrapolate.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // From (0, 10) to (4, 20), t 0.25 gives (1, 12.5) and t 2 overshoots to (8, 30).
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Lands exactly on target once it is within reach, so repeated calls with a positive step
    // don't oscillate around it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Taken per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // inNormal must be unit length; it is not normalised here.
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // A quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Normalize(const Vector2& v) { return v.normalized(); }
    static float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    // currentVelocity is passed by non-const reference, so it must be a variable of the caller's
    // and not a temporary.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// The left operand is taken by value, so the compound operator changes a copy and leaves the
// caller's vector alone.
constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
constexpr Vector2 operator*(Vector2 a, const Vector2& b) { return a *= b; }
constexpr Vector2 operator/(Vector2 a, const Vector2& b) { return a /= b; }
constexpr Vector2 operator*(Vector2 a, float s) { return a *= s; }
constexpr Vector2 operator*(float s, Vector2 a) { return a *= s; }
constexpr Vector2 operator/(Vector2 a, float s) { return a /= s; }

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares squares to avoid a square root. Such equality isn't transitive: x values 0, 0.6e-5
    // and 1.2e-5 match their neighbours, but the first and last differ. Don't use it for hashing
    // or as an ordering key.
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

// Full-precision components (test failure messages).
std::ostream& operator<<(std::ostream& os, const Vector2& value);

}  // namespace engine
