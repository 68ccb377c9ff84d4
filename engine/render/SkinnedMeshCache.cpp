/*
 * Uploads skinned meshes to GL on demand and keeps the buffers until the mesh changes or dies. Get
 * looks an entry up by mesh address, checks that it still belongs to the same mesh and version,
 * and rebuilds the buffers only when it does not. Sweep and the destructor release the GL objects
 * through Free.
 */
#include "engine/render/SkinnedMeshCache.h"

#include <vector>

#include "engine/render/GlApi.h"

namespace engine {
namespace {

constexpr int kFloats = 20;  // position, normal, colour, uv, bones, weights
constexpr GLsizei kStride = kFloats * sizeof(float);

// The float offsets come out as 0, 3, 6, 10, 12 and 16, and the sizes must add up to kFloats. Bone
// indices are sent as floats too; the mesh shader turns them back with int().
void SetLayout() {
    const int sizes[] = {3, 3, 4, 2, 4, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[i]);
    }
}

}  // namespace

SkinnedMeshCache::~SkinnedMeshCache() {
    for (auto& [key, e] : meshes_) Free(e.gpu);
}

void SkinnedMeshCache::Free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
}

const SkinnedMeshCache::GpuMesh* SkinnedMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
    Entry& e = meshes_[mesh.get()];
    // A new mesh can be allocated at a dead one's address, so the key alone proves nothing; the
    // weak pointer does. Free also zeroes vao, which forces the upload below.
    if (e.owner.lock() != mesh) {
        Free(e.gpu);
        e.owner = mesh;
        e.version = 0;
    }
    if (e.version == mesh->version() && e.gpu.vao) return &e.gpu;
    // The loop reads boneWeights without a bounds check, so the counts must match here. A mesh of
    // 65 bind poses is refused, as uBones holds 64.
    if (!mesh->IsValid() || mesh->boneWeights.size() != mesh->vertices.size() ||
        mesh->bindposes.size() > static_cast<size_t>(kMaxBones))
        return nullptr;
    const size_t n = mesh->vertices.size();
    std::vector<float> data;
    data.reserve(n * kFloats);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh->vertices[i];
        const Vector3 nr = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 1, 0);
        const Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2();
        const BoneWeight& w = mesh->boneWeights[i];
        data.insert(data.end(), {p.x, p.y, p.z, nr.x, nr.y, nr.z, c.r, c.g, c.b, c.a, uv.x, uv.y,
                                 static_cast<float>(w.boneIndex0), static_cast<float>(w.boneIndex1),
                                 static_cast<float>(w.boneIndex2), static_cast<float>(w.boneIndex3), w.weight0, w.weight1,
                                 w.weight2, w.weight3});
    }
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
    }
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    SetLayout();
    // The index buffer binding is stored in the vertex array, so it must be made while the array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(int)),
                 mesh->triangles.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.version = mesh->version();
    return &e.gpu;
}

// Entry does not release its GL objects itself, so Free has to run before the erase. Pointers that
// Get returned for erased entries end here.
void SkinnedMeshCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
