#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    const int verts = vh.currentVertCount(), indices = vh.currentIndexCount();
    const Color32 c(effectColor);
    const Vector2 d = effectDistance;
    // Each copy goes under the previous ones; all copy only the original mesh,
    // which stays at the end of the list.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    UiMesh original = vh.mesh();
    UiMesh result = original;
    for (const Vector2& o : offsets) {
        VertexHelper one(original);
        one.AddShadowCopy(o, c, useGraphicAlpha, verts, indices);
        // Keep only the copy (the first `verts` vertices) and put it first.
        UiMesh merged;
        merged.vertices.assign(one.mesh().vertices.begin(), one.mesh().vertices.begin() + verts);
        merged.indices.assign(one.mesh().indices.begin(), one.mesh().indices.begin() + indices);
        const auto shift = static_cast<uint32_t>(verts);
        for (const UIVertex& v : result.vertices) merged.vertices.push_back(v);
        for (uint32_t i : result.indices) merged.indices.push_back(i + shift);
        result = std::move(merged);
    }
    vh.mesh() = std::move(result);
}

}  // namespace engine
