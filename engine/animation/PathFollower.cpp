/*
 * Moves an object along a polyline by keeping one running distance and turning it into a point.
 * Update adds to the distance, and Place asks PointAt for the position and heading there. PointAt
 * folds the distance by the mode without storing the result, so distance_ itself is not wrapped in
 * Loop or PingPong.
 */
#include "engine/animation/PathFollower.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

float PathFollower::length() const {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    return total;
}

Vector3 PathFollower::PointAt(float d, Vector3* direction) const {
    if (points.empty()) return transform() ? transform()->localPosition() : Vector3();
    const float total = length();
    bool back = false;
    if (total > 0.0f) {
        switch (mode) {
            case Mode::Loop:
                d = Mathf::Repeat(d, total);
                break;
            case Mode::PingPong:
                // Folding over twice the length tells which leg it is on: with total 10 and d 13
                // the remainder 13 is over 10, so it is heading back, and PingPong then puts it at
                // 7.
                back = Mathf::Repeat(d, 2 * total) > total;
                d = Mathf::PingPong(d, total);
                break;
            case Mode::Once:
                d = std::clamp(d, 0.0f, total);
                break;
        }
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 seg = points[i] - points[i - 1];
        const float len = seg.magnitude();
        // The last segment takes whatever distance is left, so rounding in the subtractions cannot
        // run off the end.
        if (d <= len || i + 1 == points.size()) {
            // Two equal neighbouring points give a zero direction here instead of a division by
            // zero.
            if (direction) *direction = len > 0.0f ? (back ? -seg : seg) / len : Vector3::zero();
            return len > 0.0f ? points[i - 1] + seg * (std::min(d, len) / len) : points[i];
        }
        d -= len;
    }
    // Reached just with a single point, since the loop returns by the last segment.
    if (direction) *direction = Vector3::zero();
    return points.front();
}

void PathFollower::SetDistance(float d) {
    distance_ = std::max(0.0f, d);
    Place();
}

void PathFollower::Place() {
    Vector3 dir;
    transform()->SetLocalPosition(PointAt(distance_, &dir));
    // A zero direction has no heading, so the rotation stays as it was.
    if (faceForward && dir.sqrMagnitude() > 1e-8f) transform()->SetLocalRotation(Quaternion::LookRotation(dir));
}

void PathFollower::Update() {
    if (points.size() < 2 || finished()) return;
    distance_ += speed * (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Capping at the length makes finished() true, and the next Update returns early.
    if (mode == Mode::Once) distance_ = std::min(distance_, length());
    Place();
}


void PathFollower::Declare(ComponentDecl<PathFollower>& d) {
    static const EnumNames<Mode> modes = {{"Once", Mode::Once}, {"Loop", Mode::Loop}, {"PingPong", Mode::PingPong}};
    d.Name("PathFollower")
        .Base<Behaviour>()
        .Field("points", &PathFollower::points)
        .Field("speed", &PathFollower::speed)
        .Enum("mode", &PathFollower::mode, modes)
        .Field("faceForward", &PathFollower::faceForward)
        .Field("unscaledTime", &PathFollower::useUnscaledTime);
}

}  // namespace engine
