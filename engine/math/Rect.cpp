/*
 * Holds the Rect tests that accept negative sizes by reordering edges before calling the plain
 * tests, and the point-to-fraction mapping.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {

// Works on a copy, so the caller's rectangle keeps its signs: x 10 with width -4 becomes x 6 with
// width 4.
Rect OrderMinMax(const Rect& r) {
    Rect out = r;
    if (out.width < 0.0f) {
        out.x += out.width;
        out.width = -out.width;
    }
    if (out.height < 0.0f) {
        out.y += out.height;
        out.height = -out.height;
    }
    return out;
}

}  // namespace

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    return OrderMinMax(*this).Contains(point);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
    return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
            Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
}

}  // namespace engine
