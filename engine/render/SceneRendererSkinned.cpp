// The skinned mesh pass of the scene renderer: the mesh program bends each
// vertex by its bones on the graphics card.
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/GlApi.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Draws the gathered skinned renderers that are enabled and pass the camera's culling mask, with
// the bending left to the mesh program. For each one it fetches the GPU copy of the mesh, uploads
// the current bone matrices once, then issues one indexed draw per non-empty submesh. It works
// from the lists in scene_, so they must be filled first.
void SceneRenderer::SkinnedPass(int cullingMask) {
    if (scene_.skinned.empty()) return;
    std::vector<float> bones;
    for (const SkinnedMeshRenderer* r : scene_.skinned) {
        if (!r->enabled() || !r->sharedMesh || r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        const int layer = r->gameObject()->layer();
        // A layer outside 0 to 31 has no mask bit, so it skips this test and is drawn. Layer 5
        // needs bit value 32.
        if (layer >= 0 && layer <= 31 && (cullingMask & (1 << layer)) == 0) continue;
        const SkinnedMeshCache::GpuMesh* gm = skinnedCache_.Get(r->sharedMesh);
        if (!gm) {
            // A null mesh with few enough bones is skipped silently.
            if (r->sharedMesh->bindposes.size() > static_cast<size_t>(SkinnedMeshCache::kMaxBones))
                Debug::LogWarning("SkinnedMeshRenderer on " + r->gameObject()->name + ": more than " +
                                  std::to_string(SkinnedMeshCache::kMaxBones) + " bones, not drawn");
            continue;
        }
        bones.clear();
        for (const Matrix4x4& m : r->SkinMatrices()) bones.insert(bones.end(), m.values.begin(), m.values.end());
        if (bones.empty()) continue;
        mesh_.Set("uSkinned", 1);
        // Sixteen floats make one matrix, so 480 floats upload as 30 bones.
        mesh_.SetMatrices("uBones", bones.data(), static_cast<int>(bones.size() / 16));
        glBindVertexArray(gm->vao);
        const Mesh& mesh = *r->sharedMesh;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const Mesh::SubMesh sub = mesh.GetSubMesh(s);
            if (sub.indexCount <= 0) continue;
            const size_t slot = static_cast<size_t>(s);
            // An empty or absent slot falls back to the renderer's first choice, sharedMaterial(),
            // then to the default, so mat is set even with fewer materials than submeshes.
            const Material* mat = slot < r->sharedMaterials.size() && r->sharedMaterials[slot] ? r->sharedMaterials[slot].get()
                                  : r->sharedMaterial()                                   ? r->sharedMaterial().get()
                                                                                          : Material::Default().get();
            BindMaterial(*mat, r->receiveShadows, 0);
            // With an element buffer bound, GL takes a byte offset here: indexStart 300 becomes
            // 1200 with 4-byte ints.
            glDrawElements(GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(sub.indexStart) * sizeof(int)));
            ++stats_.drawCalls;
        }
    }
    // Uniforms persist in the program, so later unskinned draws would still be bent by the last
    // bones without this reset.
    mesh_.Set("uSkinned", 0);
    glBindVertexArray(0);
}

}  // namespace engine
