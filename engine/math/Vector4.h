/*
 * Defines a four-float value type with its arithmetic, comparison and interpolation. The binary
 * operators take the vector they change by value and reuse the compound assignments, so each rule
 * sits in one place. Length-based operations build on the squared length, and normalising falls
 * back to zero for very short vectors.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4D vector: homogeneous points, matrix rows and columns, shader parameters.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Length at or below which normalising gives zero; squared, it is also the limit for equality.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // w = 0 unless given.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // Index 0..3 is x, y, z, w; anything else is logged and reads x.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // Takes x, y and z as they are, with no division by w: (2, 4, 6, 2) gives (2, 4, 6), not (1,
    // 2, 3).
    Vector3 ToVector3() const { return {x, y, z}; }  // drops w
    Vector2 ToVector2() const { return {x, y}; }
    // "(x.xx, y.yy, z.zz, w.ww)" for logs.
    std::string ToString() const;

    // Avoids the square root, so it suits comparing lengths; compare it with a squared limit.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        const float mag = magnitude();
        // Too-short vectors give zero instead of a division by almost nothing. (0, 3, 0, 4) has
        // length 5 and gives (0, 0.6, 0, 0.8).
        if (mag > kEpsilon) return {x / mag, y / mag, z / mag, w / mag};
        return zero();
    }
    void Normalize() { *this = normalized(); }
    void Scale(const Vector4& s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    static float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        // All four components count, so two points with different w are further apart than their
        // x, y and z suggest.
        const Vector4 d(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
        return d.magnitude();
    }
    // t is limited to 0..1 first, so the result stays between a and b; LerpUnclamped can go past
    // the ends.
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // A t outside 0..1 extrapolates: from 2 to 4 with t = 1.5 gives 2 + 2 * 1.5 = 5.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // Returns the product as a new vector, unlike the member Scale, which changes the vector in
    // place.
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static Vector4 Normalize(const Vector4& v) { return v.normalized(); }
    static float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
};

constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
constexpr Vector4 operator*(Vector4 a, float s) { return a *= s; }
constexpr Vector4 operator*(float s, Vector4 a) { return a *= s; }
constexpr Vector4 operator/(Vector4 a, float s) { return a /= s; }

// Approximate: equal when the difference is shorter than 1e-5.
inline bool operator==(const Vector4& a, const Vector4& b) {
    // Compares squared lengths, which saves the root. Being approximate, equality does not carry
    // over: a can equal b and b equal c while a and c differ, so it does not suit hashing or
    // lookup keys.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

// Full-precision components (test failure messages).
std::ostream& operator<<(std::ostream& os, const Vector4& value);

}  // namespace engine
