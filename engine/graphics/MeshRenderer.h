#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws the object's MeshFilter mesh with its materials (one per sub-mesh;
// our meshes have one, so the first material is the one used).
class MeshRenderer : public Renderer {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;  // ties inside a render queue

    // World-space box of the mesh (empty when there is none).
    Bounds bounds() const override;

    // {"material": "Materials/road" | {material fields, see Material::FromJson},
    //  "castShadows": true, "receiveShadows": true, "sortingOrder": 0, "enabled": true}
    static void Declare(ComponentDecl<MeshRenderer>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
};

}  // namespace engine
