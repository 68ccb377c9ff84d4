/*
 * Holds the out-of-line parts of the four-component vector: text output, indexed access and two
 * geometric helpers. Text and indexing hand the components to shared helpers in x, y, z, w order.
 */
#include "engine/math/Vector4.h"

#include <ostream>
#include <string>

#include "engine/math/VectorAccess.h"

namespace engine {

std::string Vector4::ToString() const { return detail::FormatComponents("", 2, {x, y, z, w}); }

float& Vector4::operator[](int index) { return detail::ComponentAt("Vector4", index, {&x, &y, &z, &w}); }

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqDist = to.sqrMagnitude();
    // The zero test also prevents a division by zero below; a negative delta skips the snap and
    // moves away from the target.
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
