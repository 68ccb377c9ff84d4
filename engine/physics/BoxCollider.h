/*
 * Adds a size to the shared collider behaviour; the default is a unit cube, and writes go through
 * the setter so that the shape is marked changed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);
    ShapeDesc DescribeShape() const override;
    static void Declare(ComponentDecl<BoxCollider>& d);

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
