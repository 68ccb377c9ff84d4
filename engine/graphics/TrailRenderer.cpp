#include "engine/graphics/TrailRenderer.h"

#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrailRenderer::AddPosition(const Vector3& p) { points_.push_back({p, Time::time()}); }

void TrailRenderer::OnEnable() {
    if (emitting && transform() && points_.empty()) AddPosition(transform()->position());
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (emitting && transform()) {
        const Vector3 p = transform()->position();
        if (points_.empty() || (p - points_.back().position).sqrMagnitude() >= minVertexDistance * minVertexDistance)
            AddPosition(p);
    }
    if (autodestruct && !emitting && points_.empty() && gameObject()) Object::Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
    Bounds out = Renderer::bounds();
    for (const Point& p : points_) out.Encapsulate(p.position);
    return out;
}

void TrailRenderer::Deserialize(const Json& f, PrefabReader& reader) {
    auto num = [&](const char* key, float& out) {
        if (f.contains(key) && f[key].is_number()) out = f[key].get<float>();
    };
    num("time", time);
    num("minVertexDistance", minVertexDistance);
    num("startWidth", startWidth);
    num("endWidth", endWidth);
    num("widthMultiplier", widthMultiplier);
    if (f.contains("startColor")) startColor = reader.ReadColor(f["startColor"]);
    if (f.contains("endColor")) endColor = reader.ReadColor(f["endColor"]);
    if (f.contains("emitting") && f["emitting"].is_boolean()) emitting = f["emitting"].get<bool>();
    if (f.contains("autodestruct") && f["autodestruct"].is_boolean()) autodestruct = f["autodestruct"].get<bool>();
    ReadRendererFields(f, reader);
}

}  // namespace engine
