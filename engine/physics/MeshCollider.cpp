#include "engine/physics/MeshCollider.h"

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
    if (!mesh_ || !mesh_->valid()) return d;
    d.kind = convex_ ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::Mesh;
    d.mesh = mesh_;
    return d;
}

void MeshCollider::Deserialize(const Json& fields, PrefabReader& reader) {
    Collider::Deserialize(fields, reader);
    if (fields.contains("convex")) SetConvex(JsonUtils::GetBool(fields, "convex", convex_));
    if (fields.contains("mesh") && fields["mesh"].is_string()) {
        SetSharedMesh(CollisionMesh::Load(fields["mesh"].get<std::string>()));
    } else if (fields.contains("vertices") || fields.contains("triangles")) {
        SetSharedMesh(CollisionMesh::FromJson(fields, reader.source()));
    }
}

}  // namespace engine
