#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

// Draws a mesh bent by a skeleton: each vertex follows up to four of `bones`
// (BoneWeight), through the mesh's bind poses. The window does the bending
// on the graphics card; headless code reads the same pose from the
// processor (skin matrices, posed vertices). Bounds follow the pose.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;  // indexed like the mesh's bind poses
    Ref<Transform> rootBone;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Per bone: the bone's world matrix times its bind pose, which takes a
    // mesh vertex to the world. A missing bone keeps the renderer's own matrix.
    std::vector<Matrix4x4> SkinMatrices() const;
    // Every vertex (and normal) of the mesh posed, in world space.
    std::vector<Vector3> PosedVertices() const;
    std::vector<Vector3> PosedNormals() const;
    // The posed mesh in the renderer's own space (a snapshot to keep).
    void BakeMesh(Mesh& out) const;

    // World box of the posed mesh: the bind-space box of each bone's
    // vertices carried by that bone.
    Bounds bounds() const override;

    // {"mesh": path or primitive, "material"/"materials", "bones": [refs],
    //  "rootBone": ref, "castShadows", "receiveShadows", "enabled"}
    static void Declare(ComponentDecl<SkinnedMeshRenderer>& d);

private:
    struct BoneBox {
        bool used = false;
        Bounds box;  // in the bone's bind space
    };
    const std::vector<BoneBox>& BoneBoxes() const;

    mutable std::vector<BoneBox> boneBoxes_;
    mutable const Mesh* boxesMesh_ = nullptr;
    mutable uint64_t boxesVersion_ = 0;
};

}  // namespace engine
