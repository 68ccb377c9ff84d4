/*
 * Keeps a box's size free of negative components and hands it to the physics world as a shape
 * description; the declared property uses the same setter, so loaded values are corrected too.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/PrefabReader.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
    size_ = Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z));
    MarkShapeChanged();
}

Collider::ShapeDesc BoxCollider::DescribeShape() const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Box;
    d.center = center();
    d.size = size_;
    return d;
}

void BoxCollider::Declare(ComponentDecl<BoxCollider>& d) {
    d.Name("BoxCollider").Base<Collider>().Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

}  // namespace engine
