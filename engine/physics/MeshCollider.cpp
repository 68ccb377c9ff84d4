/*
 * Holds a shared collision mesh and describes it either as triangles or as a convex hull. The mesh
 * comes from code or from a prefab, by path or inline, and replacing it marks the shape changed.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    MarkShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    MarkShapeChanged();
}

Collider::ShapeDesc MeshCollider::DescribeShape() const {
    ShapeDesc d;
    // Without a usable mesh the kind stays None, so a caller must expect a description with no
    // shape.
    if (!mesh_ || !mesh_->valid()) return d;
    d.kind = convex_ ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::Mesh;
    d.mesh = mesh_;
    return d;
}

void MeshCollider::Declare(ComponentDecl<MeshCollider>& d) {
    d.Name("MeshCollider")
        .Base<Collider>()
        .Property("convex", &MeshCollider::convex, &MeshCollider::SetConvex)
        // A mesh file ("mesh": path) or the mesh itself ("vertices", "triangles").
        .Custom("", [](MeshCollider& c, const Json& f, PrefabReader& reader) {
            // A path wins over inline data, and with neither the current mesh stays. A failed load
            // sets null, which clears the mesh.
            if (f.contains("mesh") && f["mesh"].is_string())
                c.SetSharedMesh(CollisionMesh::Load(f["mesh"].get<std::string>()));
            else if (f.contains("vertices") || f.contains("triangles"))
                c.SetSharedMesh(CollisionMesh::FromJson(f, reader.source()));
            return true;
        });
}

}  // namespace engine
