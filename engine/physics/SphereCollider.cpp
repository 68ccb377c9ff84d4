#include "engine/physics/SphereCollider.h"

#include "engine/core/JsonUtils.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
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

void SphereCollider::Deserialize(const Json& fields, PrefabReader& reader) {
    Collider::Deserialize(fields, reader);
    if (fields.contains("radius")) SetRadius(JsonUtils::GetFloat(fields, "radius", radius_));
}

}  // namespace engine
