/*
 * Builds, combines, inverts and takes apart 4x4 transforms that act on column vectors. Translate
 * and Rotate are special cases of TRS, while LookAt derives a rotation and hands over to
 * WorldToCamera, whose flipped z is what Perspective and Ortho expect as input. inverse() and
 * determinant() share one cofactor routine in double precision. rotation() and lossyScale() undo
 * TRS as a pair, with a mirror reported only in the sign of the x scale, so the two must change in
 * step.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Index() masks with & 3, so a bad index wraps instead of leaving the array: column 4 reads column
// 0, and -1 reads column 3.
Vector4 Matrix4x4::GetColumn(int col) const { return {m(0, col), m(1, col), m(2, col), m(3, col)}; }

Vector4 Matrix4x4::GetRow(int row) const { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    m(0, col) = v.x;
    m(1, col) = v.y;
    m(2, col) = v.z;
    m(3, col) = v.w;
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    m(row, 0) = v.x;
    m(row, 1) = v.y;
    m(row, 2) = v.z;
    m(row, 3) = v.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    // The formulas below hold only for unit length; a drifted quaternion would leak extra scale
    // into the 3x3 part. Each rotation column is then multiplied by one scale component, giving R
    // * S.
    const Quaternion q = rot.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r(1, 0) = (2.0f * (xy + wz)) * scale.x;
    r(2, 0) = (2.0f * (xz - wy)) * scale.x;
    r(0, 1) = (2.0f * (xy - wz)) * scale.y;
    r(1, 1) = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r(2, 1) = (2.0f * (yz + wx)) * scale.y;
    r(0, 2) = (2.0f * (xz + wy)) * scale.z;
    r(1, 2) = (2.0f * (yz - wx)) * scale.z;
    r(2, 2) = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

// Maps view-space z = -zNear to -1 and z = -zFar to +1 after the divide. With zNear 1 and zFar 3,
// depth is -2 and the z row holds -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = aspect != 0.0f ? f / aspect : 0.0f;
    r(1, 1) = f;
    r(2, 2) = depth != 0.0f ? (zFar + zNear) / depth : 0.0f;
    r(2, 3) = depth != 0.0f ? 2.0f * zFar * zNear / depth : 0.0f;
    // Puts -z into clip w, so the later divide shrinks things by their distance ahead of the
    // camera.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    const float w = right - left, h = top - bottom, d = zFar - zNear;
    // Identity keeps the bottom row at (0, 0, 0, 1), so w stays 1 and a divide changes nothing.
    // Each axis is a scale plus an offset: left 0 and right 4 give 0.5 and -1, which sends x = 0
    // to -1 and x = 4 to 1.
    Matrix4x4 r = identity();
    r(0, 0) = w != 0.0f ? 2.0f / w : 0.0f;
    r(1, 1) = h != 0.0f ? 2.0f / h : 0.0f;
    r(2, 2) = d != 0.0f ? -2.0f / d : 0.0f;
    r(0, 3) = w != 0.0f ? -(right + left) / w : 0.0f;
    r(1, 3) = h != 0.0f ? -(top + bottom) / h : 0.0f;
    r(2, 3) = d != 0.0f ? -(zFar + zNear) / d : 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
    // Inverse of the camera's rigid transform, then z flipped.
    const Quaternion inv = Quaternion::Inverse(rotation.normalized());
    const Matrix4x4 r = Rotate(inv);
    const Vector3 t = inv * -position;
    Matrix4x4 v = r;
    v(0, 3) = t.x;
    v(1, 3) = t.y;
    v(2, 3) = t.z;
    // Must run after the translation is written, because column 3 has to flip too. For an
    // unrotated camera at (0, 0, -10), the world origin gets t.z = 10, which becomes -10: ten
    // units ahead in a view that looks down -z.
    for (int col = 0; col < 4; ++col) v(2, col) = -v(2, col);
    return v;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When from equals to, LookRotation gets a zero direction and returns identity, so the camera
    // faces world +z.
    return WorldToCamera(from, Quaternion::LookRotation(to - from, up));
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = m(col, row);
    return r;
}

namespace {

// Cofactor expansion in double; returns the determinant and fills inv with the
// adjugate (transposed cofactors) when asked.
double Adjugate(const Matrix4x4& mat, double inv[16]) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = mat.values[static_cast<std::size_t>(i)];
    // a is column-major; the classic formula is layout agnostic as long as the
    // output uses the same layout.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along column 0 of the input, a[0] to a[3], against row 0 of the adjugate. Those four
    // cofactors must already be filled in above.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    const double det = Adjugate(*this, inv);
    // Compares with exact zero so that small scales still invert: a uniform scale of 0.001 has a
    // determinant near 1e-9 and passes. The isfinite test stops NaN or infinite entries from
    // spreading through the division.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.values[static_cast<std::size_t>(i)] = static_cast<float>(inv[i] / det);
    return r;
}

float Matrix4x4::determinant() const {
    double inv[16];
    // Narrowing can underflow: a uniform scale of 1e-16 has determinant 1e-48, which is 0 as a
    // float, although inverse() still succeeds with the double.
    return static_cast<float>(Adjugate(*this, inv));
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
    const float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
    const float z = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
    const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 c1(m(0, 1), m(1, 1), m(2, 1));
    const Vector3 c2(m(0, 2), m(1, 2), m(2, 2));
    // Orthonormalise from forward and up; right follows the basis' handedness,
    // so a mirrored x comes out as scale, not rotation.
    const Vector3 f = c2.normalized();
    if (f.sqrMagnitude() == 0.0f) return Quaternion::identity();
    const Vector3 u = (c1 - f * Vector3::Dot(c1, f)).normalized();
    if (u.sqrMagnitude() == 0.0f) return Quaternion::LookRotation(f);
    // Up x forward gives right, as y x z = x. For scale (1, -1, 1) without rotation, u is -y and r
    // is -x, a half turn about z; lossyScale() then reports (-1, 1, 1). TRS rebuilds the same
    // matrix from these parts, though they differ from the ones put in.
    const Vector3 r = Vector3::Cross(u, f);
    return Quaternion::FromBasis(r, u, f);
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0(m(0, 0), m(1, 0), m(2, 0));
    const Vector3 c1(m(0, 1), m(1, 1), m(2, 1));
    const Vector3 c2(m(0, 2), m(1, 2), m(2, 2));
    // Determinant of the upper 3x3. It is negative for an odd number of mirrored axes; two mirrors
    // cancel and read as a half turn.
    const float det3 = Vector3::Dot(c0, Vector3::Cross(c1, c2));
    const float sx = det3 < 0.0f ? -c0.magnitude() : c0.magnitude();
    return {sx, c1.magnitude(), c2.magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Row of a times column of b, so (a * b) * v equals a * (b * v) up to rounding: b acts
            // first.
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

// Near-equality does not chain: a may match b and b match c while a and c differ, so it is unfit
// for keys or hashing.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col)
        if (a.GetColumn(col) != b.GetColumn(col)) return false;
    return true;
}

}  // namespace engine
