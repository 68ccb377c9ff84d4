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

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour(other),
      sharedMaterials(other.sharedMaterials),
      shadowCastingMode(other.shadowCastingMode),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder) {
    if (other.ownsMaterial_ && !sharedMaterials.empty() && sharedMaterials[0]) {
        sharedMaterials[0] = std::make_shared<Material>(*sharedMaterials[0]);
        ownsMaterial_ = true;
    }
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    ownsMaterial_ = false;
}

Material* MeshRenderer::material() {
    if (!ownsMaterial_) {
        auto source = sharedMaterial();
        auto copy = source ? std::make_shared<Material>(*source) : std::make_shared<Material>();
        copy->name += " (Instance)";
        SetSharedMaterial(std::move(copy));
        ownsMaterial_ = true;
    }
    return sharedMaterials[0].get();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    const Transform* t = transform();
    if (!f || !f->sharedMesh || !t || f->sharedMesh->vertices.empty()) return Bounds(t ? t->position() : Vector3(), {});
    const Bounds local = f->sharedMesh->bounds();
    const Matrix4x4 m = t->localToWorldMatrix();
    Bounds out(m.MultiplyPoint3x4(local.center), {});
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                                      (i & 2) ? local.extents.y : -local.extents.y,
                                                      (i & 4) ? local.extents.z : -local.extents.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

void MeshRenderer::Declare(ComponentDecl<MeshRenderer>& d) {
    d.Name("MeshRenderer")
        .Custom(
            "material",
            [](MeshRenderer& r, const Json& j, PrefabReader& reader) {
                if (j.is_string()) {
                    if (auto mat = Material::Load(j.get<std::string>())) r.SetSharedMaterial(std::move(mat));
                    return true;
                }
                if (!j.is_object()) return false;
                r.SetSharedMaterial(Material::FromJson(j, reader.source()));
                return true;
            },
            [](const MeshRenderer& r, const FieldText& t) {
                return FieldCodec<std::shared_ptr<Material>>::Text(r.sharedMaterial(), t);
            })
        .Property(
            "castShadows", [](const MeshRenderer& r) { return r.shadowCastingMode != ShadowCastingMode::Off; },
            [](MeshRenderer& r, bool on) { r.shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off; })
        .Field("receiveShadows", &MeshRenderer::receiveShadows)
        .Field("sortingOrder", &MeshRenderer::sortingOrder)
        .Base<Behaviour>();
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { LiveList<MeshRenderer>::Remove(this); }
void MeshRenderer::OnDestroy() { LiveList<MeshRenderer>::Remove(this); }

}  // namespace engine
