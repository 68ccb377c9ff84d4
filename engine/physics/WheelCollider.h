#pragma once
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A wheel of the nearest ancestor rigid body. Each step it casts a ray down
// its object's -y from the centre for suspensionDistance + radius, pushes
// the body up by the spring and damper at the contact, and turns motor and
// brake torque and the tire friction curves into forces at the contact.
// Grounded, the wheel rolls with the ground: rpm = forward speed /
// (2 pi radius) x 60. In the air it spins up by torque and slows by damping.
class WheelCollider : public Collider {
public:
    float radius = 0.5f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float wheelDampingRate = 0.25f;
    // targetPosition: 0 rests fully extended, 1 fully compressed.
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;  // newton metres, positive drives forward
    float brakeTorque = 0.0f;  // newton metres, slows the wheel, never reverses it
    float steerAngle = 0.0f;   // degrees about the object's y

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // False (and hit untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Centre of the wheel after suspension and its rotation (steer and spin).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    ShapeDesc DescribeShape() const override;
    static void Declare(ComponentDecl<WheelCollider>& d);

private:
    friend class detail::PhysicsWorldImpl;
    float rpm_ = 0.0f;
    float spinAngle_ = 0.0f;  // degrees
    bool grounded_ = false;
    float extension_ = -1.0f; // current suspension extension; < 0: not simulated yet
    WheelHit hit_;
};

}  // namespace engine
