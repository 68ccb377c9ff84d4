/*
 * Poses a mesh by its bones on the processor, for callers that need vertices, normals, a baked
 * mesh or bounds. SkinMatrices builds one matrix per bind pose, and PosedVertices and PosedNormals
 * blend those by each vertex's weights. BakeMesh brings that world-space result back into the
 * renderer's own space. The bounds take a cheaper path: BoneBoxes caches a box per bone, rebuilt
 * when the mesh or its version changes, and only the corners of those boxes are moved with the
 * pose.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Weighted sum of up to four skin matrices. The weights are used as given and not rescaled, so
// they are expected to add up to one: 0.75 and 0.25 give three quarters of one matrix plus a
// quarter of the other.
Matrix4x4 Blend(const std::vector<Matrix4x4>& skin, const BoneWeight& w) {
    Matrix4x4 m = Matrix4x4::zero();
    for (int i = 0; i < 4; ++i) {
        const float weight = w.weight(i);
        const int bone = w.boneIndex(i);
        // Unused slots and indices outside `skin` are passed over before the array is read.
        if (weight == 0.0f || bone < 0 || bone >= static_cast<int>(skin.size())) continue;
        for (int k = 0; k < 16; ++k) m.values[k] += skin[static_cast<size_t>(bone)].values[k] * weight;
    }
    return m;
}

}  // namespace

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Matrix4x4> out;
    if (!sharedMesh) return out;
    const Matrix4x4 own = transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    // One entry per bind pose even when `bones` is shorter, because the bone indices in the
    // weights point into this list.
    out.reserve(sharedMesh->bindposes.size());
    for (size_t i = 0; i < sharedMesh->bindposes.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        // The bind pose applies first and takes the vertex from mesh space to bone space, then the
        // bone carries it to the world. The fallback has no bind pose, since `own` already maps
        // mesh space to the world.
        out.push_back(bone ? bone->localToWorldMatrix() * sharedMesh->bindposes[i] : own);
    }
    return out;
}

std::vector<Vector3> SkinnedMeshRenderer::PosedVertices() const {
    std::vector<Vector3> out;
    if (!sharedMesh) return out;
    const std::vector<Matrix4x4> skin = SkinMatrices();
    const Matrix4x4 own = transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    const auto& weights = sharedMesh->boneWeights;
    out.reserve(sharedMesh->vertices.size());
    for (size_t i = 0; i < sharedMesh->vertices.size(); ++i) {
        // A vertex without a weight entry, or a mesh without bind poses, moves rigidly with the
        // renderer.
        const Matrix4x4 m = i < weights.size() && !skin.empty() ? Blend(skin, weights[i]) : own;
        out.push_back(m.MultiplyPoint3x4(sharedMesh->vertices[i]));
    }
    return out;
}

std::vector<Vector3> SkinnedMeshRenderer::PosedNormals() const {
    std::vector<Vector3> out;
    if (!sharedMesh) return out;
    const std::vector<Matrix4x4> skin = SkinMatrices();
    const Matrix4x4 own = transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
    const auto& weights = sharedMesh->boneWeights;
    out.reserve(sharedMesh->normals.size());
    for (size_t i = 0; i < sharedMesh->normals.size(); ++i) {
        const Matrix4x4 m = i < weights.size() && !skin.empty() ? Blend(skin, weights[i]) : own;
        // Blending and scaling change a normal's length, so it is brought back to unit length.
        out.push_back(m.MultiplyVector(sharedMesh->normals[i]).normalized());
    }
    return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // `out` must not be the shared mesh itself, since it is emptied before the source is read.
    out.Clear();
    if (!sharedMesh) return;
    const Matrix4x4 toLocal = transform() ? transform()->worldToLocalMatrix() : Matrix4x4::identity();
    std::vector<Vector3> v = PosedVertices();
    std::vector<Vector3> n = PosedNormals();
    for (Vector3& p : v) p = toLocal.MultiplyPoint3x4(p);
    for (Vector3& d : n) d = toLocal.MultiplyVector(d).normalized();
    out.vertices = std::move(v);
    out.normals = std::move(n);
    out.colors = sharedMesh->colors;
    out.uv = sharedMesh->uv;
    out.triangles = sharedMesh->triangles;
    out.subMeshes = sharedMesh->subMeshes;
    out.RecalculateBounds();
    out.MarkChanged();
}

const std::vector<SkinnedMeshRenderer::BoneBox>& SkinnedMeshRenderer::BoneBoxes() const {
    // Requires a non-null sharedMesh, which bounds() checks first. An edit made in place to the
    // same mesh is noticed only through its version.
    if (boxesMesh_ == sharedMesh.get() && boxesVersion_ == sharedMesh->version()) return boneBoxes_;
    boxesMesh_ = sharedMesh.get();
    boxesVersion_ = sharedMesh->version();
    const Mesh& mesh = *sharedMesh;
    boneBoxes_.assign(mesh.bindposes.size(), BoneBox{});
    for (size_t i = 0; i < mesh.vertices.size() && i < mesh.boneWeights.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            const int bone = mesh.boneWeights[i].boneIndex(k);
            if (mesh.boneWeights[i].weight(k) <= 0.0f || bone < 0 || bone >= static_cast<int>(boneBoxes_.size()))
                continue;
            BoneBox& b = boneBoxes_[static_cast<size_t>(bone)];
            const Vector3 p = mesh.bindposes[static_cast<size_t>(bone)].MultiplyPoint3x4(mesh.vertices[i]);
            // The first point starts the box, so the default box's centre does not get included.
            if (!b.used) b.box = Bounds(p, {});
            b.box.Encapsulate(p);
            b.used = true;
        }
    return boneBoxes_;
}

// With weights that add up to one, a skinned vertex is an average of the places its bones would
// each put it. Each place lies in that bone's moved box, so a box around them all holds the
// vertex, at eight points per bone instead of a pass over the vertices.
Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh || sharedMesh->vertices.empty()) return Renderer::bounds();
    // Without weights there are no bone boxes to fill, so the rigidly moved vertices are measured
    // directly.
    if (sharedMesh->boneWeights.empty()) {
        Bounds out = Renderer::bounds();
        bool first = true;
        for (const Vector3& p : PosedVertices()) {
            if (first) out = Bounds(p, {});
            out.Encapsulate(p);
            first = false;
        }
        return out;
    }
    const std::vector<BoneBox>& boxes = BoneBoxes();
    Bounds out = Renderer::bounds();
    bool first = true;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].used) continue;
        const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
        const Matrix4x4 m = bone ? bone->localToWorldMatrix() : Matrix4x4::identity();
        const Bounds& b = boxes[i].box;
        // The bits of `c` choose the sign on each axis: 5 is binary 101, giving +x, -y, +z. All
        // eight corners are needed because a rotated box can have its extreme at any of them.
        for (int c = 0; c < 8; ++c) {
            const Vector3 corner = b.center + Vector3((c & 1) ? b.extents.x : -b.extents.x,
                                                      (c & 2) ? b.extents.y : -b.extents.y,
                                                      (c & 4) ? b.extents.z : -b.extents.z);
            const Vector3 p = m.MultiplyPoint3x4(corner);
            if (first) out = Bounds(p, {});
            out.Encapsulate(p);
            first = false;
        }
    }
    return out;
}


// The castShadows property is narrower than the mode behind it: every mode but Off reads as true,
// and writing true sets On.
void SkinnedMeshRenderer::Declare(ComponentDecl<SkinnedMeshRenderer>& d) {
    d.Name("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Asset("mesh", &SkinnedMeshRenderer::sharedMesh, [](const std::string& p) { return Mesh::Load(p); })
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Property(
            "castShadows", [](const SkinnedMeshRenderer& r) { return r.shadowCastingMode != ShadowCastingMode::Off; },
            [](SkinnedMeshRenderer& r, bool on) { r.shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off; })
        .Field("receiveShadows", &SkinnedMeshRenderer::receiveShadows);
}

}  // namespace engine
