/*
 * A sphere-shaped collider whose radius changes only through a setter, so the shape can be marked
 * as changed.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    ShapeDesc DescribeShape() const override;
    static void Declare(ComponentDecl<SphereCollider>& d);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
