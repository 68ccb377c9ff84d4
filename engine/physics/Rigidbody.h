#pragma once
#include "engine/scene/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WorldLink.h"

namespace engine {

// A body moved by the physics world. Its colliders are those on its object
// and on child objects without a nearer body. Drag works as velocity scaled
// by 1 / (1 + drag x dt) each step. Writing the object's transform teleports
// the body (velocity kept).
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    // Read every step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    float maxAngularVelocity = 7.0f;  // radians per second
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    float mass() const { return mass_; }
    void SetMass(float m);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints c);
    bool freezeRotation() const { return HasAll(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    // All three rotation axes frozen.
    bool isRotationFrozen() const { return freezeRotation(); }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const Vector3& w);
    // Local-space centre of mass; automatic (from the colliders) until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Pose of the body in the physics world (the transform unless interpolated).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Kinematic bodies move there in the next step, pushing what is in the way;
    // dynamic bodies are placed there at once.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    static void Declare(ComponentDecl<Rigidbody>& d);
    void Awake() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorldImpl;
    void ApplyVelocityChange(const Vector3& dv, const Vector3& dw);

    detail::WorldLink<detail::BodyState> state_;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 centerOfMass_;
    bool centerOfMassSet_ = false;
    // Forces and torques gathered until the next step (world space).
    Vector3 force_;
    Vector3 torque_;
    Vector3 pendingPosition_;
    Quaternion pendingRotation_;
    bool hasPendingPosition_ = false;
    bool hasPendingRotation_ = false;
};

}  // namespace engine
