/*
 * Describes a sphere to the physics code by centre and radius, and reports each radius change
 * through MarkShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/core/JsonUtils.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    // A negative radius is taken by its size: -2 becomes 2.
    radius_ = std::abs(r);
    MarkShapeChanged();
}

Collider::ShapeDesc SphereCollider::DescribeShape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Sphere;
    d.center = center();
    d.radius = radius_;
    return d;
}

void SphereCollider::Declare(ComponentDecl<SphereCollider>& d) {
    d.Name("SphereCollider").Base<Collider>().Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

}  // namespace engine
