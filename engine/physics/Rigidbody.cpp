/*
 * Keeps a body's settings and passes them to the Bullet body that the physics world holds for it.
 * Awake registers the component with the world and OnDestroy takes it out; in between, state_
 * leads to the Bullet body. Without one, velocities are read from and written to the component's
 * own fields, and poses come from the transform. Continuous forces gather in force_ and torque_
 * for the next step, while impulses and velocity changes act at once through ApplyVelocityChange.
 * Prefab loading uses the same setters as code wherever a change must reach the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Null when the link is empty or holds no Bullet body yet; callers then fall back to stored
// values.
btRigidBody* BodyOf(const detail::WorldLink<detail::BodyState>& link) {
    detail::BodyState* bs = link.get();
    return bs && bs->body ? bs->body.get() : nullptr;
}

// Takes either the bit mask as an integer or an array of names. Other JSON gives None.
RigidbodyConstraints ReadConstraints(const Json& j) {
    if (j.is_number_integer()) return static_cast<RigidbodyConstraints>(j.get<uint32_t>());
    RigidbodyConstraints c = RigidbodyConstraints::None;
    if (!j.is_array()) return c;
    static const std::pair<const char*, RigidbodyConstraints> names[] = {
        {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
        {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
        {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
        {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
        {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
        {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
        {"FreezePosition", RigidbodyConstraints::FreezePosition},
        {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
        {"FreezeAll", RigidbodyConstraints::FreezeAll}};
    for (const Json& e : j) {
        if (!e.is_string()) continue;
        bool known = false;
        for (const auto& [n, v] : names)
            if (e.get<std::string>() == n) {
                // Names combine by OR, so repeats and overlaps such as FreezeRotationX with
                // FreezeRotation do no harm.
                c = c | v;
                known = true;
            }
        // An unknown name is logged and skipped; the remaining names still count.
        if (!known) Debug::LogError("Rigidbody: unknown constraint \"" + e.get<std::string>() + "\"");
    }
    return c;
}


}  // namespace

Rigidbody::~Rigidbody() {
    // The world's state points back to its owner, so a body still linked must leave before the
    // component's memory goes.
    if (state_)
        if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveBody(this);
}

void Rigidbody::Awake() {
    if (auto* w = detail::PhysicsWorldImpl::Current()) w->AddBody(this);
}

void Rigidbody::OnDestroy() {
    if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveBody(this);
}

void Rigidbody::SetMass(float m) {
    // Written as a negation so that NaN is rejected along with zero and negatives. The mass must
    // stay above zero because impulses divide by it.
    if (!(m > 0.0f)) {
        Debug::LogError("Rigidbody: mass must be positive on " + name);
        m = 1e-7f;
    }
    mass_ = m;
    if (auto* w = detail::PhysicsWorldImpl::Find(); w && state_) w->BodyChanged(this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // The Bullet body holds the current speeds, so they are saved into the fields before
    // BodyChanged is told of the switch.
    if (btRigidBody* b = BodyOf(state_)) {
        velocity_ = detail::FromBt(b->getLinearVelocity());
        angularVelocity_ = detail::FromBt(b->getAngularVelocity());
    }
    // A body turned kinematic drops its speed, so the old motion does not return when it becomes
    // dynamic again.
    if (kinematic) velocity_ = angularVelocity_ = Vector3::zero();
    kinematic_ = kinematic;
    if (auto* w = detail::PhysicsWorldImpl::Find(); w && state_) w->BodyChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (detail::BodyState* bs = state_.get())
        if (auto* w = detail::PhysicsWorldImpl::Find()) w->ApplyConstraints(*bs);
}

// Changes only the three rotation bits; frozen position axes stay as they were. Passing false also
// clears a single frozen rotation axis.
void Rigidbody::SetFreezeRotation(bool freeze) {
    const auto rot = static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation);
    auto bits = static_cast<uint32_t>(constraints_);
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? (bits | rot) : (bits & ~rot)));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    if (auto* w = detail::PhysicsWorldImpl::Find(); w && state_) w->BodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = BodyOf(state_)) return detail::FromBt(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // A kinematic body is moved by its pose, so a velocity set on it is ignored.
    if (kinematic_) return;
    velocity_ = v;
    if (btRigidBody* b = BodyOf(state_)) {
        // The linear factor removes motion along frozen axes, while velocity_ keeps the value as
        // given.
        b->setLinearVelocity(detail::ToBt(v) * b->getLinearFactor());
        // Setting zero does not wake a sleeping body.
        if (v.sqrMagnitude() > 0.0f) b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = BodyOf(state_)) return detail::FromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (kinematic_) return;
    angularVelocity_ = w;
    if (btRigidBody* b = BodyOf(state_)) {
        b->setAngularVelocity(detail::ToBt(w) * b->getAngularFactor());
        if (w.sqrMagnitude() > 0.0f) b->activate(true);
    }
}

Vector3 Rigidbody::centerOfMass() const {
    // Until a centre is set by hand, the one worked out by the world is returned.
    if (state_ && !centerOfMassSet_) return state_.get()->com;
    return centerOfMass_;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (auto* w = detail::PhysicsWorldImpl::Find(); w && state_) w->BodyChanged(this);
}

// Only the flag is cleared; the stored centre stays but is no longer used while the body is
// linked.
void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    if (auto* w = detail::PhysicsWorldImpl::Find(); w && state_) w->BodyChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = BodyOf(state_)) return detail::FromBt(b->getCenterOfMassPosition());
    // The local centre is rotated and moved but not scaled.
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    if (detail::BodyState* bs = state_.get(); bs && bs->inWorld) return bs->curPos;
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (detail::BodyState* bs = state_.get(); bs && bs->inWorld) return bs->curRot;
    return transform()->rotation();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (btRigidBody* b = BodyOf(state_))
        return detail::FromBt(b->getVelocityInLocalPoint(detail::ToBt(worldPoint) - b->getCenterOfMassPosition()));
    // Linear speed plus the turning part, as Bullet does above: 2 radians per second at 3 units
    // from the axis adds 6 units per second.
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

// Acts at once instead of waiting for the step, and wakes the body. Frozen axes are masked only on
// the Bullet body; the stored fields take the full change.
void Rigidbody::ApplyVelocityChange(const Vector3& dv, const Vector3& dw) {
    if (kinematic_) return;
    if (btRigidBody* b = BodyOf(state_)) {
        b->setLinearVelocity(b->getLinearVelocity() + detail::ToBt(dv) * b->getLinearFactor());
        b->setAngularVelocity(b->getAngularVelocity() + detail::ToBt(dw) * b->getAngularFactor());
        b->activate(true);
    } else {
        velocity_ += dv;
        angularVelocity_ += dw;
    }
}

// With mass 2 and a force of 10, Force gathers 10 and Acceleration 20 for the step, while Impulse
// changes the velocity by 5 and VelocityChange by 10 at once.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: force_ += force * mass_; break;
        case ForceMode::Impulse: ApplyVelocityChange(force / mass_, Vector3::zero()); break;
        case ForceMode::VelocityChange: ApplyVelocityChange(force, Vector3::zero()); break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turns the vector from the body's axes to world axes, in which forces are gathered.
    AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (kinematic_) return;
    btRigidBody* b = BodyOf(state_);
    // Multiplies by the inverse inertia, turning an angular impulse into a change of spin. Without
    // a Bullet body there is no inertia to use, and the vector passes unchanged.
    auto inertiaTimes = [b](const Vector3& t) {
        return b ? detail::FromBt(b->getInvInertiaTensorWorld() * detail::ToBt(t)) : t;
    };
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: {
            // An angular acceleration regardless of inertia.
            if (b) {
                btMatrix3x3 inv = b->getInvInertiaTensorWorld();
                // Bullet keeps the inverse inertia, so it is inverted back to get the torque that
                // yields the wanted acceleration.
                btVector3 t = inv.inverse() * detail::ToBt(torque);
                torque_ += detail::FromBt(t);
            } else {
                torque_ += torque;
            }
            break;
        }
        case ForceMode::Impulse: ApplyVelocityChange(Vector3::zero(), inertiaTimes(torque)); break;
        case ForceMode::VelocityChange: ApplyVelocityChange(Vector3::zero(), torque); break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (kinematic_) return;
    // Lever arm from the centre of mass; a force applied right there gives no torque.
    const Vector3 r = position - worldCenterOfMass();
    const Vector3 torque = Vector3::Cross(r, force);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // Force and torque take the same mass factor, so the pair still acts as one push at
            // that point.
            const float k = mode == ForceMode::Acceleration ? mass_ : 1.0f;
            force_ += force * k;
            torque_ += torque * k;
            break;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange: {
            const float k = mode == ForceMode::VelocityChange ? mass_ : 1.0f;
            btRigidBody* b = BodyOf(state_);
            // Without a Bullet body the spin is left out and only the linear part applies.
            Vector3 dw = b ? detail::FromBt(b->getInvInertiaTensorWorld() * detail::ToBt(torque * k)) : Vector3::zero();
            // For VelocityChange the mass cancels out. An Impulse of 10 on mass 2 gives 5.
            ApplyVelocityChange(force * k / mass_, dw);
            break;
        }
    }
}

// The kinematic target waits behind a flag, and a later call before the step replaces it.
void Rigidbody::MovePosition(const Vector3& p) {
    if (kinematic_) {
        pendingPosition_ = p;
        hasPendingPosition_ = true;
    } else {
        transform()->SetPosition(p);
    }
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (kinematic_) {
        // Normalized before storing, so the step gets a pure rotation.
        pendingRotation_ = q.normalized();
        hasPendingRotation_ = true;
    } else {
        transform()->SetRotation(q);
    }
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = BodyOf(state_)) {
        if (kinematic_) return;
        // Speeds are cleared first, so the body does not resume its old motion on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = BodyOf(state_)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BodyOf(state_);
    // Kinematic bodies, and those without a Bullet body, never count as sleeping.
    return b && !kinematic_ && !b->isActive();
}

void Rigidbody::Declare(ComponentDecl<Rigidbody>& d) {
    static const EnumNames<RigidbodyInterpolation> interpolations = {
        {"None", RigidbodyInterpolation::None},
        {"Interpolate", RigidbodyInterpolation::Interpolate},
        {"Extrapolate", RigidbodyInterpolation::Extrapolate}};
    static const EnumNames<CollisionDetectionMode> detections = {
        {"Discrete", CollisionDetectionMode::Discrete},
        {"Continuous", CollisionDetectionMode::Continuous},
        {"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic},
        {"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative}};
    // Property entries go through setters, which tell the world of the change; Field entries write
    // plain members that are read every step.
    d.Name("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Custom(
            "constraints",
            [](Rigidbody& rb, const Json& j, PrefabReader&) {
                // Other JSON types are refused here, before ReadConstraints could turn them into
                // None and clear the constraints.
                if (!j.is_number_integer() && !j.is_array()) return false;
                rb.SetConstraints(ReadConstraints(j));
                return true;
            },
            [](const Rigidbody& rb, const FieldText&) {
                // Written as the number of the mask, a form the reader above accepts.
                return std::to_string(static_cast<uint32_t>(rb.constraints()));
            })
        .Property("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
        .Enum("interpolation", &Rigidbody::interpolation, interpolations)
        .EnumProperty("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                      &Rigidbody::SetCollisionDetectionMode, detections);
}

}  // namespace engine
