/*
 * Gives a drawable object its world box and prefab fields, and keeps it in the live list while it
 * is enabled.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

#include "engine/graphics/MaterialField.h"
#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    const Transform* t = transform();
    // With nothing to show, the result is a box without size at the object's position.
    if (!f || !f->sharedMesh || !t || f->sharedMesh->vertices.empty()) return Bounds(t ? t->position() : Vector3(), {});
    const Bounds local = f->sharedMesh->bounds();
    const Matrix4x4 m = t->localToWorldMatrix();
    Bounds out(m.MultiplyPoint3x4(local.center), {});
    // A rotation can make any corner the outermost, so all eight are transformed. The bits of i
    // choose the signs: 5 is binary 101, giving +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                                      (i & 2) ? local.extents.y : -local.extents.y,
                                                      (i & 4) ? local.extents.z : -local.extents.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

void MeshRenderer::Declare(ComponentDecl<MeshRenderer>& d) {
    // "castShadows" squeezes four modes into a bool: TwoSided and ShadowsOnly read as true, but
    // writing true gives On.
    d.Name("MeshRenderer")
        .Property(
            "castShadows", [](const MeshRenderer& r) { return r.shadowCastingMode != ShadowCastingMode::Off; },
            [](MeshRenderer& r, bool on) { r.shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off; })
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("sortingOrder", &MeshRenderer::sortingOrder)
        .Base<Renderer>();
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this); }
// Removed here as well as in OnDisable, so the list keeps no pointer to a destroyed renderer.
void MeshRenderer::OnDestroy() { LiveList<MeshRenderer>::Remove(this); }

}  // namespace engine
