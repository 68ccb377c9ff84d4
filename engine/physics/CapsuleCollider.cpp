/*
 * Stores a capsule's measures, each setter correcting its input before marking the shape changed,
 * and copies them into the description that the world builds from. The declared properties name
 * these setters, so prefab values get the same corrections.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/ComponentDecl.h"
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

// A bad axis is replaced, not ignored: 5 is logged and gives 1 (y), even if the capsule lay along
// x before.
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

void CapsuleCollider::Declare(ComponentDecl<CapsuleCollider>& d) {
    d.Name("CapsuleCollider")
        .Base<Collider>()
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine
