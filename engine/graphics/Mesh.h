#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/BoneWeight.h"
#include "engine/scene/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Cone, Plane, Quad };

// Triangles with per-vertex positions, normals, colours and texture
// coordinates. Plain data: the renderer uploads it again whenever `version()`
// changes, so dynamic meshes just edit the arrays and call MarkChanged (the
// setters do that themselves).
class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;  // empty: white
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three indices per triangle
    // Skinned meshes: per-vertex bones and, per bone, the matrix from the
    // mesh's space to that bone's space in the bind pose.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;

    // Ranges of `triangles` drawn with their own material, in material order;
    // none means one range over every triangle.
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;
    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetColors(std::vector<Color> c);
    void SetUVs(std::vector<Vector2> u);
    void SetTriangles(std::vector<int> t);
    void Clear();
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // Triangle indices that point past the vertex list (or an incomplete last
    // triangle) make the mesh invalid; the renderer skips invalid meshes.
    bool IsValid() const;

    // Shared built-in meshes, sized like the engine's primitives (unit box,
    // sphere of diameter 1, cylinder and capsule 2 high, 10 x 10 plane facing
    // up, 1 x 1 quad facing -z).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // "box"/"cube", "sphere", "cylinder", "capsule", "cone", "plane", "quad";
    // null for anything else.
    static std::shared_ptr<Mesh> PrimitiveByName(const std::string& name);
    static std::unique_ptr<Mesh> Build(PrimitiveType type);

    // Our mesh file format, JSON: {"vertices": [x,y,z, ...], "normals": [...],
    // "uv": [u,v, ...], "colors": [r,g,b,a, ...], "triangles": [i, ...]}.
    // Missing normals are computed. Bad documents log and give null.
    static std::shared_ptr<Mesh> FromJson(const Json& document, const std::string& source);
    // A primitive name or a resource path of a ".mesh.json" file.
    static std::shared_ptr<Mesh> Load(const std::string& nameOrPath);

private:
    uint64_t version_ = 1;
    Bounds bounds_;
};

}  // namespace engine
