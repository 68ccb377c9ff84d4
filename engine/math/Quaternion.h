#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// Unit quaternion rotation in the left-handed frame (x right, y up, z forward).
// Angles are degrees. Euler angles apply z first, then x, then y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Euler angles in degrees, each in [0, 360) (within 1e-4 below 360 reads 0).
    // At x = +-90 the whole turn about the vertical goes into y and z reads 0.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // Rotation of angleDeg about axis (the axis need not be unit length; zero axis gives identity).
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // Angle in [0, 360] and unit axis; identity gives angle 0 and axis (1, 0, 0).
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    // Rotation whose forward (z) points along forward and whose up lies in the
    // plane of forward and upwards. Zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    void SetLookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up()) {
        *this = LookRotation(forward, upwards);
    }
    // Shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    // Rotation taking the axes x, y, z onto the given orthonormal basis
    // (the columns of a rotation matrix).
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);

    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);

    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // "(x.xxxxx, y.yyyyy, z.zzzzz, w.wwwww)" for logs.
    std::string ToString() const;
    // Index 0..3 is x, y, z, w; anything else is logged and reads x.
    float& operator[](int index);
    float operator[](int index) const;
};

// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) { return a = a * b; }

// Rotates a vector.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
            v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

// Approximate: the same rotation written with the same sign (dot > 1 - 1e-6).
inline bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

// Full-precision components (test failure messages).
std::ostream& operator<<(std::ostream& os, const Quaternion& value);

}  // namespace engine
