#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh (static, or on a kinematic body) or its convex hull (any body).
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    ShapeDesc DescribeShape() const override;
    // "mesh": resource path of a mesh JSON, or "vertices" and "triangles" inline; "convex".
    static void Declare(ComponentDecl<MeshCollider>& d);

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    bool convex_ = false;
};

}  // namespace engine
