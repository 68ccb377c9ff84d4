/*
 * Gives out the results of the wheel simulation and declares the wheel's prefab fields. The
 * physics world writes contact, extension and spin angle during its steps; the getters here only
 * read them.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/scene/ComponentDecl.h"
#include <string>
#include <utility>

#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

// Leaves hit untouched when the wheel is in the air.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    // Simulation writes extensions of zero or more, so a negative one means no step has set it
    // yet; the wheel then hangs at full drop.
    const float extension = extension_ < 0.0f ? suspensionDistance : extension_;
    position = t->TransformPoint(center()) - t->up() * extension;
    // The rightmost turn applies first: the wheel spins about its axle, then steering turns the
    // axle, then the object's rotation follows.
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
               Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

Collider::ShapeDesc WheelCollider::DescribeShape() const {
    ShapeDesc d;
    d.center = center();
    d.radius = radius;
    return d;
}

void WheelCollider::Declare(ComponentDecl<WheelCollider>& d) {
    d.Name("WheelCollider")
        .Base<Collider>()
        .Field("radius", &WheelCollider::radius)
        .Field("mass", &WheelCollider::mass)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
        .Field("suspensionSpring.spring", &WheelCollider::suspensionSpring, &JointSpring::spring)
        .Field("suspensionSpring.damper", &WheelCollider::suspensionSpring, &JointSpring::damper)
        .Field("suspensionSpring.targetPosition", &WheelCollider::suspensionSpring, &JointSpring::targetPosition);
    // Both curves get the same five keys under their own prefix, such as
    // forwardFriction.extremumSlip.
    for (auto [curve, member] : {std::pair{"forwardFriction", &WheelCollider::forwardFriction},
                                 std::pair{"sidewaysFriction", &WheelCollider::sidewaysFriction}}) {
        const std::string key(curve);
        d.Field((key + ".extremumSlip").c_str(), member, &WheelFrictionCurve::extremumSlip)
            .Field((key + ".extremumValue").c_str(), member, &WheelFrictionCurve::extremumValue)
            .Field((key + ".asymptoteSlip").c_str(), member, &WheelFrictionCurve::asymptoteSlip)
            .Field((key + ".asymptoteValue").c_str(), member, &WheelFrictionCurve::asymptoteValue)
            .Field((key + ".stiffness").c_str(), member, &WheelFrictionCurve::stiffness);
    }
}

}  // namespace engine
