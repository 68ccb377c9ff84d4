/*
 * Converts rotations to and from Euler angles, angle and axis, and direction vectors, and blends
 * or compares them. The trigonometric conversions and Slerp work in double and narrow to float at
 * the end; Lerp, Inverse, Angle and Normalize stay in float. Euler and eulerAngles must agree on
 * the y * x * z order, or a round trip would change the rotation. AngleAxis, LookRotation,
 * FromToRotation, Inverse and Normalize fall back to identity when an input has no usable length.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>
#include <string>

#include "engine/math/VectorAccess.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees wrapped into [0, 360). Rounding noise just below 360 reads as 0, so
// an authored 0 never comes back as 359.9999 (and rounds to 360).
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -450 becomes -90 and the next step lifts it to 270.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    if (d > 360.0 - 1e-4) d = 0.0;
    return static_cast<float>(d);
}

struct DQuat {
    double x, y, z, w;
};

DQuat ToUnitDouble(const Quaternion& q) {
    DQuat d{q.x, q.y, q.z, q.w};
    const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w);
    // A zero quaternion counts as no rotation, which spares callers a division by zero.
    if (len < 1e-30) return {0.0, 0.0, 0.0, 1.0};
    return {d.x / len, d.y / len, d.z / len, d.w / len};
}

// Takes the matrix by row and column. Each branch solves for a component that is large enough to
// divide by, as s is four times that component. A half turn about z has diagonal (-1, -1, 1) and
// trace -1: the last branch gets s = 4, z = 1 and w = 0, where the trace formula would divide by
// zero.
Quaternion FromBasisDouble(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
                           double m21, double m22) {
    double x, y, z, w;
    const double trace = m00 + m11 + m22;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    const double len = std::sqrt(x * x + y * y + z * z + w * w);
    // Written as a negated comparison so that a NaN length, from a basis that is no rotation, also
    // ends in identity.
    if (!(len > 1e-30)) return Quaternion::identity();
    return {static_cast<float>(x / len), static_cast<float>(y / len), static_cast<float>(z / len),
            static_cast<float>(w / len)};
}

}  // namespace

// Applied to a vector, z turns first, then x, then y. Euler(0, 90, 0) gives y = w = 0.7071.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz written out.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    const DQuat q = ToUnitDouble(*this);
    // Rotation matrix entries needed for R = Ry * Rx * Rz.
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    // In this order -m12 is the sine of x. Rounding can push it just past 1, where asin would
    // return NaN, hence the clamp.
    const double sinX = std::fmin(1.0, std::fmax(-1.0, -m12));
    double ex, ey, ez;
    // Both atan2 calls below use terms scaled by cos x, which fade to noise near 90 degrees. The
    // limit sits about 0.06 degrees from vertical.
    if (std::fabs(sinX) < 0.9999995) {
        const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
        const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
        const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
        const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis.
        const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
        const double m01 = 2.0 * (q.x * q.y - q.w * q.z);
        // Only the combined y and z turn can be recovered, so y takes it all: Euler(90, 30, 10)
        // reads back as (90, 20, 0), and Euler(-90, 30, 10) as (270, 40, 0).
        ex = sinX > 0.0 ? 1.57079632679489662 : -1.57079632679489662;
        ey = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const double len = std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                                 static_cast<double>(axis.z) * axis.z);
    if (len < 1e-12) return identity();
    const double half = angleDeg * kDeg2Rad * 0.5;
    // Dividing by len here normalizes the axis in the same step: 90 degrees about (0, 2, 0) gives
    // s = 0.3536 and y = 0.7071.
    const double s = std::sin(half) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const DQuat q = ToUnitDouble(*this);
    const double w = std::fmin(1.0, std::fmax(-1.0, q.w));
    angleDeg = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    const double s = std::sqrt(std::fmax(0.0, 1.0 - w * w));
    // The sine of the half angle vanishes at 0 and 360 degrees, where the axis has no meaning, so
    // a fixed one is returned.
    if (s < 1e-7) {
        axis = Vector3::right();
        return;
    }
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    return FromBasisDouble(right.x, up.x, forward.x, right.y, up.y, forward.y, right.z, up.z, forward.z);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // upwards is not normalized, so a very short one lands here as well as a parallel one.
    if (r.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward (or zero): the shortest turn from forward.
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // Already unit length, as f and r are perpendicular unit vectors. This replaces upwards, which
    // need not be perpendicular to forward.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const double fl = fromDirection.magnitude(), tl = toDirection.magnitude();
    if (fl < 1e-12 || tl < 1e-12) return identity();
    const double fx = fromDirection.x / fl, fy = fromDirection.y / fl, fz = fromDirection.z / fl;
    const double tx = toDirection.x / tl, ty = toDirection.y / tl, tz = toDirection.z / tl;
    const double d = fx * tx + fy * ty + fz * tz;
    if (d >= 1.0 - 1e-12) return identity();
    double cx, cy, cz, w;
    // Here the cross product and 1 + d both vanish, leaving nothing to normalize. The x axis
    // serves as helper unless from lies close to it, when that cross product would vanish too.
    if (d <= -1.0 + 1e-12) {
        // Opposite: half turn about any axis perpendicular to from.
        if (std::fabs(fx) < 0.9) {
            cx = 0.0;
            cy = fz;
            cz = -fy;  // from x (1, 0, 0)
        } else {
            cx = -fz;
            cy = 0.0;
            cz = fx;  // from x (0, 1, 0)
        }
        w = 0.0;
    } else {
        cx = fy * tz - fz * ty;
        cy = fz * tx - fx * tz;
        cz = fx * ty - fy * tx;
        // The cross product has length sin a and this is 1 + cos a, which normalize to the sine
        // and cosine of a / 2 without trigonometry. From x to y: (0, 0, 1) and w = 1 become z = w
        // = 0.7071.
        w = 1.0 + d;
    }
    const double len = std::sqrt(cx * cx + cy * cy + cz * cz + w * w);
    return {static_cast<float>(cx / len), static_cast<float>(cy / len), static_cast<float>(cz / len),
            static_cast<float>(w / len)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const DQuat qa = ToUnitDouble(a);
    DQuat qb = ToUnitDouble(b);
    double cosTheta = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    if (cosTheta < 0.0) {
        // Take the short way round.
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        cosTheta = -cosTheta;
    }
    double wa, wb;
    // sinTheta nears zero for almost equal rotations, so plain linear weights replace the
    // division; the final normalize restores unit length.
    if (cosTheta > 0.9999995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::fmin(1.0, cosTheta));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    const double x = wa * qa.x + wb * qb.x, y = wa * qa.y + wb * qb.y, z = wa * qa.z + wb * qb.z,
                 w = wa * qa.w + wb * qb.w;
    const double len = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(len > 1e-30)) return identity();
    return {static_cast<float>(x / len), static_cast<float>(y / len), static_cast<float>(z / len),
            static_cast<float>(w / len)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float ta = 1.0f - t, tb = t * sign;
    return Normalize({a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also avoids dividing by zero below. With 90 degrees to go and a step of 30, t is 1/3; a step
    // past the target is capped at 1, but a negative one turns away from it.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n < 1e-30f) return identity();
    // Dividing by the squared length inverts non-unit input too: w = 2 alone gives 2 / 4 = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal and keeps the result within 0 to 180; the cap
    // keeps acos in its domain.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::string Quaternion::ToString() const { return detail::FormatComponents("", 5, {x, y, z, w}); }

float& Quaternion::operator[](int index) {
    return detail::ComponentAt("Quaternion", index, {&x, &y, &z, &w});
}

// Reuses the mutable overload for index handling; the cast is only read through.
float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

std::ostream& operator<<(std::ostream& os, const Quaternion& value) {
    return os << "(" << value.x << ", " << value.y << ", " << value.z << ", " << value.w << ")";
}

}  // namespace engine
