#include "engine/physics/BoxCollider.h"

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

void BoxCollider::Deserialize(const Json& fields, PrefabReader& reader) {
    Collider::Deserialize(fields, reader);
    if (fields.contains("size")) SetSize(reader.ReadVector3(fields["size"]));
}

}  // namespace engine
