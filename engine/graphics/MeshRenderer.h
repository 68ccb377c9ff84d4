#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/graphics/Material.h"
#include "engine/math/Bounds.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws the object's MeshFilter mesh with its materials (one per sub-mesh;
// our meshes have one, so the first material is the one used).
class MeshRenderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;  // ties inside a render queue

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: a copy of the shared one made on first
    // use (so colour changes do not reach other objects).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }

    // World-space box of the mesh (empty when there is none).
    Bounds bounds() const;

    // {"material": "Materials/road" | {material fields, see Material::FromJson},
    //  "castShadows": true, "receiveShadows": true, "sortingOrder": 0, "enabled": true}
    static void Declare(ComponentDecl<MeshRenderer>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
