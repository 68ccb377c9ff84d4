/*
 * Implements Vector4's text output, indexed access, stepping towards a target and projection.
 */
#include "engine/core/math/Vector4.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::string Vector4::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
    return buffer;
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            Debug::LogError("Vector4 index out of range: " + std::to_string(index));
            return x;
    }
}

// Casting away const lets both overloads share one switch; returning by value keeps the const
// object unchanged.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The zero test keeps the division below from dividing by zero, and the second test stops an
    // overshoot. At distance 5 a step of 2 moves two fifths of the way, while a step of 6 lands on
    // the target. A negative step skips the snap and moves away.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero();
    return b * (Dot(a, b) / sqrMag);
}

std::ostream& operator<<(std::ostream& os, const Vector4& value) {
    return os << "(" << value.x << ", " << value.y << ", " << value.z << ", " << value.w << ")";
}

}  // namespace engine
