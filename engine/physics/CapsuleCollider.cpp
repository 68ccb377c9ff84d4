#include "engine/physics/CapsuleCollider.h"

#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = std::abs(r);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = std::abs(h);
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider: direction " + std::to_string(axis) + " is not 0, 1 or 2 on " + name);
        axis = 1;
    }
    direction_ = axis;
    MarkShapeChanged();
}

Collider::ShapeDesc CapsuleCollider::DescribeShape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Capsule;
    d.center = center();
    d.radius = radius_;
    d.height = height_;
    d.direction = direction_;
    return d;
}

void CapsuleCollider::Deserialize(const Json& fields, PrefabReader& reader) {
    Collider::Deserialize(fields, reader);
    if (fields.contains("radius")) SetRadius(JsonUtils::GetFloat(fields, "radius", radius_));
    if (fields.contains("height")) SetHeight(JsonUtils::GetFloat(fields, "height", height_));
    if (fields.contains("direction")) SetDirection(JsonUtils::GetInt(fields, "direction", direction_));
}

}  // namespace engine
