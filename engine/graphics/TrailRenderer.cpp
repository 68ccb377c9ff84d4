/*
 * Records where a moving object has been as time-stamped points, oldest at the front. LateUpdate
 * first drops expired points, then adds the current position if it is far enough from the last
 * one, and finally checks whether the finished trail should destroy its object.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/graphics/MaterialField.h"
#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrailRenderer::AddPosition(const Vector3& p) { points_.push_back({p, Time::time()}); }

// Points survive being disabled, so a starting point is added only when none are left.
void TrailRenderer::OnEnable() {
    LiveList<TrailRenderer>::Add(this);
    if (emitting && transform() && points_.empty()) AddPosition(transform()->position());
}

void TrailRenderer::LateUpdate() {
    // Points are in time order, so expiry can stop at the first one still young enough.
    const float now = Time::time();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (emitting && transform()) {
        // The distance test compares squares, 0.01 for a spacing of 0.1, which saves a square
        // root.
        const Vector3 p = transform()->position();
        if (points_.empty() || (p - points_.back().position).sqrMagnitude() >= minVertexDistance * minVertexDistance)
            AddPosition(p);
    }
    // Waits until emission is off and the last point has expired, so the tail fades out first.
    if (autodestruct && !emitting && points_.empty() && gameObject()) Object::Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    Bounds out = Renderer::bounds();
    for (const Point& p : points_) out.Encapsulate(p.position);
    return out;
}

void TrailRenderer::Declare(ComponentDecl<TrailRenderer>& d) {
    d.Name("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Base<Renderer>();
}

void TrailRenderer::OnDisable() { LiveList<TrailRenderer>::Remove(this); }
void TrailRenderer::OnDestroy() { LiveList<TrailRenderer>::Remove(this); }

}  // namespace engine
