#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of " +
                        std::to_string(positionCount()));
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace || !transform()) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    Bounds out(points[0], {});
    for (const Vector3& p : points) out.Encapsulate(p);
    return out;
}

void LineRenderer::Deserialize(const Json& f, PrefabReader& reader) {
    auto num = [&](const char* key, float& out) {
        if (f.contains(key) && f[key].is_number()) out = f[key].get<float>();
    };
    num("startWidth", startWidth);
    num("endWidth", endWidth);
    num("widthMultiplier", widthMultiplier);
    if (f.contains("startColor")) startColor = reader.ReadColor(f["startColor"]);
    if (f.contains("endColor")) endColor = reader.ReadColor(f["endColor"]);
    if (f.contains("useWorldSpace") && f["useWorldSpace"].is_boolean()) useWorldSpace = f["useWorldSpace"].get<bool>();
    if (f.contains("loop") && f["loop"].is_boolean()) loop = f["loop"].get<bool>();
    if (f.contains("positions") && f["positions"].is_array()) {
        positions_.clear();
        for (const Json& p : f["positions"]) positions_.push_back(reader.ReadVector3(p));
    }
    ReadRendererFields(f, reader);
}

}  // namespace engine
