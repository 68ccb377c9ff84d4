/*
 * Answers containment, overlap, nearest-point and ray queries for an axis-aligned box. Each test
 * derives the low and high corners from centre and half size, then treats the axes separately. The
 * box itself is never changed.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

// An inside point clamps to itself, which makes the difference, and so the result, zero.
float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    float tMin = -Mathf::Infinity;
    float tMax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // Handled apart because dividing by a zero direction would give infinities, or NaN for an
        // origin exactly on a face.
        if (d == 0.0f) {
            // Parallel to this slab: inside it or a miss.
            if (o < lo[axis] || o > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o) / d;
        float t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // Keeps the overlap of the axis intervals: a slab from -1 to 1 seen from -5 with direction
        // 1 gives 4 to 6.
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        if (tMin > tMax) {
            distance = 0.0f;
            return false;
        }
    }
    if (tMax < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = tMin;
    return true;
}

}  // namespace engine
