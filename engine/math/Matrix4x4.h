#pragma once
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 float matrix acting on column vectors (p' = M * p). Stored column-major,
// so data() can go straight to an OpenGL uniform. Element (row, col).
//
// Projection matrices use OpenGL clip space (x, y, z in [-1, 1] after the
// divide). World space is left-handed with the camera looking down +z; view
// matrices (LookAt, WorldToCamera) flip z so that view space looks down -z,
// the way OpenGL projections expect.
struct Matrix4x4 {
    std::array<float, 16> values{};  // column-major: values[col * 4 + row]

    constexpr Matrix4x4() = default;
    // Four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : values{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
                 c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 m;
        m.values[0] = m.values[5] = m.values[10] = m.values[15] = 1.0f;
        return m;
    }

    constexpr float& m(int row, int col) { return values[Index(row, col)]; }
    constexpr float m(int row, int col) const { return values[Index(row, col)]; }
    constexpr float& operator()(int row, int col) { return values[Index(row, col)]; }
    constexpr float operator()(int row, int col) const { return values[Index(row, col)]; }
    const float* data() const { return values.data(); }

    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    void SetTRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
        *this = TRS(pos, rot, scale);
    }
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);

    // OpenGL-style perspective projection; fovDeg is the vertical field of view.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // View matrix (world to camera) of a camera at `from` looking at `to`.
    // Camera space has x right, y up and looks down -z.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // View matrix of a camera with the given world position and rotation
    // (the camera looks along rotation * forward).
    static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);

    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    bool isIdentity() const;

    // Full transform with perspective divide (w = 0 is left undivided).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: upper 3x3 only.
    Vector3 MultiplyVector(const Vector3& v) const;

    // Rotation and scale of a TRS matrix. Scale is the column lengths; a
    // mirrored matrix (negative determinant) reports a negative x scale.
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m(0, 3), m(1, 3), m(2, 3)}; }

private:
    static constexpr int Index(int row, int col) { return (col & 3) * 4 + (row & 3); }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

// Approximate, column by column like Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
