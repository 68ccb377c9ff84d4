// Wheel colliders: suspension ray, spring and damper, tire forces and rpm.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Finds the nearest collider a wheel can stand on. Filtering runs in two stages: needsCollision
// drops whole objects early, and addSingleResult judges the collider actually hit, since one body
// can carry several.
class WheelRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    WheelRayCallback(const PhysicsWorldImpl& world, const ColliderState& wheel, const btVector3& from,
                     const btVector3& to)
        : ClosestRayResultCallback(from, to), world_(world), wheel_(wheel) {
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Skips the vehicle's own body, whose colliders the ray would otherwise meet first.
        if (world_.BodyOf(obj) == wheel_.attached) return false;
        if (obj->getUserIndex() == kColliderObject) return Accepts(static_cast<const ColliderState*>(obj->getUserPointer()));
        // Body objects pass unjudged, because layer and trigger flag belong to their colliders;
        // addSingleResult checks those. Objects of other kinds are dropped.
        return obj->getUserIndex() == kBodyObject;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* cs = world_.Resolve(r.m_collisionObject, r.m_collisionObject->getUserIndex() == kBodyObject ? child : -1);
        // Returning the unchanged fraction keeps the ray's reach, so a rejected collider does not
        // hide the ground behind it.
        if (!cs || !Accepts(cs)) return m_closestHitFraction;
        hit = cs;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    ColliderState* hit = nullptr;

private:
    bool Accepts(const ColliderState* cs) const {
        return !cs->builtTrigger && !cs->isWheel && world_.LayersCollide(wheel_.layer, cs->layer) &&
               !world_.Ignored(wheel_.owner, cs->owner);
    }
    const PhysicsWorldImpl& world_;
    const ColliderState& wheel_;
};

// Mass the body shows to a push along dir at point.
float EffectiveMass(const btRigidBody& b, const btVector3& rel, const btVector3& dir) {
    // Zero inverse mass marks a body that forces can't move. Returning 0 makes the damping, brake
    // and side limits built on it zero too.
    if (b.getInvMass() <= 0.0f) return 0.0f;
    btVector3 lin = dir * b.getLinearFactor();
    float denom = b.getInvMass() * lin.length2();
    btVector3 ang = rel.cross(dir) * b.getAngularFactor();
    // Off-centre pushes also turn the body, which raises the sum and lowers the result: 1000 kg
    // pushed through its centre gives 1 / 0.001 = 1000, and less at an offset.
    denom += ang.dot(b.getInvInertiaTensorWorld() * ang);
    return denom > 1e-9f ? 1.0f / denom : 0.0f;
}

}  // namespace

// The out parameters are written only when true is returned. The fraction runs from 0 at from to 1
// at to.
bool PhysicsWorldImpl::WheelRay(const WheelCollider& w, const BodyState&, const btVector3& from, const btVector3& to,
                                ColliderState*& hitCs, btVector3& point, btVector3& normal, float& fraction) const {
    WheelRayCallback cb(*this, *w.state_.get(), from, to);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hit) return false;
    hitCs = cb.hit;
    point = cb.m_hitPointWorld;
    normal = cb.m_hitNormalWorld.normalized();
    fraction = cb.m_closestHitFraction;
    return true;
}

// Adds the wheel's forces to the owner's gathered force and torque, and leaves the contact in hit_
// for FinishWheel. Needs a positive dt, since several limits divide by it.
void PhysicsWorldImpl::SimulateWheel(WheelCollider& w, BodyState& bs, float dt) {
    ColliderState* ws = w.state_.get();
    if (!ws) return;
    // The ray filter reads this copy of the layer, so it must be refreshed before the cast.
    ws->layer = w.gameObject()->layer();
    Transform* t = w.transform();
    const Vector3 up = t->up();
    const Vector3 origin = t->TransformPoint(w.center());
    const float radius = std::max(w.radius, 0.01f);
    const float travel = std::max(w.suspensionDistance, 0.0f);
    // Reaches the tire's lowest point at full drop: travel 0.3 and radius 0.4 give a ray of 0.7.
    const float length = travel + radius;
    ColliderState* ground = nullptr;
    btVector3 point, normal;
    float fraction = 1.0f;
    const bool hitGround = WheelRay(w, bs, ToBt(origin), ToBt(origin - up * length), ground, point, normal, fraction);
    btRigidBody& b = *bs.body;
    w.hit_ = WheelHit{};
    if (!hitGround) {
        w.grounded_ = false;
        w.extension_ = travel;
        // Free spin: torque against the wheel's inertia, slowed by brake and damping.
        const float inertia = std::max(0.5f * w.mass * radius * radius, 1e-4f);
        float omega = w.rpm_ * kTwoPi / 60.0f;
        omega += w.motorTorque / inertia * dt;
        const float slow = (std::max(w.brakeTorque, 0.0f) + w.wheelDampingRate * std::abs(omega)) / inertia * dt;
        // Stops at zero, so braking never turns the wheel backwards.
        omega = omega > 0.0f ? std::max(0.0f, omega - slow) : std::min(0.0f, omega + slow);
        w.rpm_ = omega * 60.0f / kTwoPi;
        return;
    }
    // Drive torque has to wake a sleeping body, or it would not pull away.
    if (std::abs(w.motorTorque) > 0.0f) b.activate(true);
    ++bs.groundedWheels;
    const float distance = fraction * length;
    // A ground distance of 0.55 with radius 0.4 leaves an extension of 0.15; ground nearer than
    // the radius gives 0.
    const float extension = std::clamp(distance - radius, 0.0f, travel);
    w.extension_ = extension;
    w.grounded_ = true;

    // Suspension: carries this wheel's share of the weight at the target
    // position, spring and damper around it, a hard stop beyond full compression.
    const int wheels = std::max<int>(1, static_cast<int>(bs.wheels.size()));
    // Counts all wheels of the body, grounded or not.
    const float share = 1.0f / static_cast<float>(wheels);
    const btVector3 relOrigin = ToBt(origin) - b.getCenterOfMassPosition();
    // Positive while the mount moves down towards the ground.
    const float compressionSpeed = -Vector3::Dot(FromBt(b.getVelocityInLocalPoint(relOrigin)), up);
    const float mu = EffectiveMass(b, relOrigin, ToBt(up)) * share;
    const float weight = b.getInvMass() > 0.0f ? (1.0f / b.getInvMass()) * std::max(0.0f, -Vector3::Dot(gravity, up)) : 0.0f;
    // Target 0 rests at full drop and 1 at full compression; 0.5 with travel 0.3 gives 0.15.
    const float targetExtension = (1.0f - std::clamp(w.suspensionSpring.targetPosition, 0.0f, 1.0f)) * travel;
    // Limited to the force that stops the mount within one step. A stiff damper would otherwise
    // reverse the motion and make the body shake.
    const float damping = std::clamp(w.suspensionSpring.damper * compressionSpeed, -mu * std::abs(compressionSpeed) / dt,
                                     mu * std::abs(compressionSpeed) / dt);
    // With spring 35000, target 0.15 and extension 0.10, the spring adds 1750 to the weight share.
    float force = weight * share + w.suspensionSpring.spring * (targetExtension - extension) + damping;
    if (distance < radius) force += w.suspensionSpring.spring * (radius - distance) * 10.0f;
    // The ground can push but not pull.
    force = std::max(0.0f, force);

    const Vector3 n = FromBt(normal);
    Vector3 heading = Quaternion::AngleAxis(w.steerAngle, up) * t->forward();
    Vector3 fwd = Vector3::ProjectOnPlane(heading, n).normalized();
    // A proper direction has squared length 1. Less than 0.5 means the heading ran along the
    // normal and its projection collapsed.
    if (fwd.sqrMagnitude() < 0.5f) fwd = t->forward();
    const Vector3 side = Vector3::Cross(n, fwd).normalized();
    const btVector3 rel = point - b.getCenterOfMassPosition();
    const Vector3 vp = FromBt(b.getVelocityInLocalPoint(rel));
    const float vf = Vector3::Dot(vp, fwd);
    const float vs = Vector3::Dot(vp, side);

    // Forward: drive from motor torque; brake against the motion, never past a stop.
    float demand = w.motorTorque / radius;
    const float brake = std::max(w.brakeTorque, 0.0f) / radius;
    if (brake > 0.0f) {
        const float mf = EffectiveMass(b, rel, ToBt(fwd)) * share;
        // Force that cancels the speed this step would end with, drive included. Capping the brake
        // here holds the vehicle still instead of pushing it backwards.
        const float stop = std::abs(vf + demand / std::max(mf, 1e-6f) * dt) * mf / dt;
        const float sign = (vf + demand / std::max(mf, 1e-6f) * dt) > 0.0f ? -1.0f : 1.0f;
        demand += sign * std::min(brake, stop);
    }
    const WheelFrictionCurve& fc = w.forwardFriction;
    const float peak = fc.extremumValue * fc.stiffness * force;
    const float ratio = force > 1e-4f ? std::abs(demand) / force : (std::abs(demand) > 0.0f ? 1e3f : 0.0f);
    // Slip is estimated from demanded force, not from wheel speed. With extremum slip 0.4, value
    // 1, stiffness 1 and load 3000, a demand of 1500 gives ratio 0.5 and slip 0.2.
    const float forwardSlip =
        (fc.extremumValue > 1e-6f ? fc.extremumSlip * ratio / (fc.extremumValue * std::max(fc.stiffness, 1e-6f)) : 0.0f) *
        (demand < 0.0f ? -1.0f : 1.0f);
    float fx = demand;
    // Demand within the peak passes through whole; beyond it the curve sets the grip.
    if (std::abs(demand) > peak) fx = (demand < 0.0f ? -1.0f : 1.0f) * fc.Evaluate(forwardSlip) * force;

    // Sideways: friction against the slide by the slip angle, never past a stop.
    const WheelFrictionCurve& sc = w.sidewaysFriction;
    // The floor of 1 on forward speed keeps the angle small near standstill: a side speed of 0.5
    // gives about 0.46 radians rather than a quarter turn.
    const float sidewaysSlip = std::atan2(vs, std::max(std::abs(vf), 1.0f));
    float fy = -(vs > 0.0f ? 1.0f : -1.0f) * sc.Evaluate(sidewaysSlip) * force;
    const float ms = EffectiveMass(b, rel, ToBt(side)) * share;
    fy = std::clamp(fy, -std::abs(vs) * ms / dt, std::abs(vs) * ms / dt);

    const Vector3 total = up * force + fwd * fx + side * fy;
    Rigidbody* rb = bs.owner;
    rb->force_ += total;
    // Torque is taken about the centre of mass, from the contact point.
    rb->torque_ += FromBt(rel.cross(ToBt(total)));

    w.hit_.point = FromBt(point);
    w.hit_.normal = n;
    w.hit_.collider = ground->owner;
    w.hit_.force = force;
    w.hit_.forwardDir = fwd;
    w.hit_.sidewaysDir = side;
    w.hit_.forwardSlip = forwardSlip;
    w.hit_.sidewaysSlip = sidewaysSlip;
}

// A grounded wheel takes its rpm from the body's speed at the contact, as if rolling without slip.
// An airborne one keeps the rpm from SimulateWheel.
void PhysicsWorldImpl::FinishWheel(WheelCollider& w, BodyState& bs, float dt) {
    const float radius = std::max(w.radius, 0.01f);
    if (w.grounded_) {
        const btRigidBody& b = *bs.body;
        const btVector3 rel = ToBt(w.hit_.point) - b.getCenterOfMassPosition();
        const float vf = Vector3::Dot(FromBt(b.getVelocityInLocalPoint(rel)), w.hit_.forwardDir);
        // 10 units per second at radius 0.4 is about 3.98 turns per second, or 239 rpm.
        w.rpm_ = vf / (kTwoPi * radius) * 60.0f;
    }
    // Degrees: 60 rpm over 0.02 s adds 7.2. Wrapping keeps the sign, so backward rolling gives
    // negative angles.
    w.spinAngle_ = std::fmod(w.spinAngle_ + w.rpm_ / 60.0f * 360.0f * dt, 360.0f);
}

}  // namespace engine::detail
