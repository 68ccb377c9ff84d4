#pragma once
#include <memory>
#include <unordered_map>

#include "engine/graphics/Mesh.h"

namespace engine {

// The GL side of skinned meshes: like GpuCache's meshes, plus each vertex's
// four bone indices and weights (attributes 4 and 5). Needs the context current.
class SkinnedMeshCache {
public:
    // Bones the mesh shader takes at once; meshes with more are not drawn.
    static constexpr int kMaxBones = 64;

    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
    };

    SkinnedMeshCache() = default;
    SkinnedMeshCache(const SkinnedMeshCache&) = delete;
    SkinnedMeshCache& operator=(const SkinnedMeshCache&) = delete;
    ~SkinnedMeshCache();

    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Frees entries whose mesh is gone; call once a frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        GpuMesh gpu;
    };
    static void Free(GpuMesh& m);
    std::unordered_map<const void*, Entry> meshes_;
};

}  // namespace engine
