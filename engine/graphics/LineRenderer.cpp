/*
 * Stores a line's points and gives them in world space on request. The list must be sized by
 * SetPositionCount or filled by SetPositions before SetPosition can write to it, because
 * SetPosition never grows it. The bounds are built from the world points, and the enable and
 * disable hooks keep the component's LiveList entry current.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include "engine/graphics/MaterialField.h"
#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

// A negative count empties the list. Growing keeps the existing points, and shrinking drops them
// from the end.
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
    // Fetched once, since the same matrix applies to each point.
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Renderer::bounds();
    // Starting from the first point keeps the world origin out of the box: points at x 2 and 4
    // give 2 to 4, not 0 to 4. The line's width is not added.
    Bounds out(points[0], {});
    for (const Vector3& p : points) out.Encapsulate(p);
    return out;
}

void LineRenderer::Declare(ComponentDecl<LineRenderer>& d) {
    d.Name("LineRenderer")
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("positions", &LineRenderer::positions_)
        .Base<Renderer>();
}

void LineRenderer::OnEnable() { LiveList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { LiveList<LineRenderer>::Remove(this); }
void LineRenderer::OnDestroy() { LiveList<LineRenderer>::Remove(this); }

}  // namespace engine
