#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (0 x, 1 y, 2 z); height is end to end.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);
    ShapeDesc DescribeShape() const override;
    static void Declare(ComponentDecl<CapsuleCollider>& d);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
