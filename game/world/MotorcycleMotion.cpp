// The motorcycle's motion: the four states, steering, throttle and brake,
// sprints and jump-platform take-off.
#include <algorithm>
#include <cmath>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/Motorcycle.h"

namespace {
constexpr int kSprintLayer = 13;  // accelerator ribbons and jump platforms
constexpr float kRushImpulseGap = 0.3f;
// Floor for the speed that scales steering, once eased in, so a slow motorcycle can still move
// sideways.
constexpr float kSteeringFloorSpeed = 16.0f;
}  // namespace

// Decides the torques from its input and the tuning fields alone, changing no state. Braking to a
// stop comes before sprinting, and sprinting before the ordinary speed limits.
Motorcycle::ThrottleOutput Motorcycle::ThrottleRule(const ThrottleInput& in) const {
    ThrottleOutput out;
    if (!in.drive) {
        out.brakeTorque = mcf_max_brakeTorque;
        out.motorTorque = 0;
        out.stopRushes = true;
        return out;
    }
    out.brakeTorque = 0;
    if (in.sprinting) {
        // Over the sprint limit the motor cuts out on the ground but keeps pulling while the rear
        // wheel is in the air.
        out.motorTorque = in.grounded && in.rpm > mcf_accelerate_max_rpm ? 0.0f : mcf_accelerate_max_motorTorque;
        return out;
    }
    const bool held = in.idling || in.attacking;
    // A boss level ignores idling and attacking and keeps the full limit; elsewhere either one
    // lowers it to mcf_idle_drive_rpm.
    const float limit = in.bossLevel || !held ? mcf_max_rpm : mcf_idle_drive_rpm;
    const bool needDecelerate = in.rpm > limit;
    out.motorTorque = needDecelerate ? 0.0f : mcf_max_motorTorque;
    if (!in.bossLevel && held && needDecelerate) out.brakeTorque = mcf_max_brakeTorque;
    return out;
}

// Returns the shift that puts the rear wheel's centre one radius from the platform's plane, plus a
// slide along forward if it would still sit lower than one radius above y = 0.
engine::Vector3 Motorcycle::TakeOffMovement(const engine::Vector3& normal, const engine::Vector3& contact,
                                            const engine::Vector3& rear, float radius,
                                            const engine::Vector3& forward) {
    using engine::Vector3;
    const float nn = Vector3::Dot(normal, normal);
    // Signed distance of the wheel centre from the plane, for a unit normal. A zero normal gives
    // radius, which makes the first shift zero.
    const float t = nn > 0 ? (Vector3::Dot(normal, rear) - Vector3::Dot(normal, contact)) / nn : radius;
    Vector3 movement = normal * (radius - t);
    const Vector3 movedRear = rear + movement;
    const float h = radius - movedRear.y;
    if (h > 0) {
        const float d = Vector3::Dot(forward, Vector3::forward());
        const float denom = 1.0f - d * d;
        // The root is h over the sine of the angle to world forward: the distance that climbs h
        // when forward has no sideways part. With h = 0.3 and a forward 0.8 ahead and 0.6 up, it
        // is sqrt(0.09 / 0.36) = 0.5. A near-level forward can't climb and would divide by almost
        // zero.
        if (denom > 1e-6f) movement = movement + forward * std::sqrt(h * h / denom);
    }
    return movement;
}

// Pulls the hit point back by a margin that grows as the wall turns away from facing the ray. A
// square hit at x = 5 going right has c = 1 and gives 4.325; at c = 0.8 the offset is sqrt(9.375 -
// 6), about 1.84, giving about 2.49.
float Motorcycle::BoundaryFromHit(const engine::Vector3& dir, float hitX, const engine::Vector3& normal) {
    const float c = -engine::Vector3::Dot(dir, normal);
    if (c <= 1e-4f) return hitX - dir.x * 0.675f;  // grazing hit: keep the plain margin
    const float offset = std::sqrt(std::max(0.0f, 6.0f / (c * c) - 6.0f));
    return hitX - dir.x * (offset + 0.675f);
}

// Casts from slightly above the motorcycle's origin and returns a world x, not a distance. A miss
// returns 0, so misses on both sides pull targetX to 0.
float Motorcycle::CalcBoundaryPoint(const engine::Vector3& dir) {
    engine::Transform* t = selfTrans.get();
    if (!t) return 0;
    CalcBoundaryPoint_origin = t->TransformPoint({0, 0.25f, 0});
    if (!engine::Physics::Raycast(CalcBoundaryPoint_origin, dir, CalcBoundaryPoint_hitInfo, engine::Physics::kInfinity,
                                  boundaryLayerMask))
        return 0;
    CalcBoundaryPoint_cos = -engine::Vector3::Dot(dir, CalcBoundaryPoint_hitInfo.normal);
    const float result = BoundaryFromHit(dir, CalcBoundaryPoint_hitInfo.point.x, CalcBoundaryPoint_hitInfo.normal);
    CalcBoundaryPoint_offset = std::abs(result - CalcBoundaryPoint_hitInfo.point.x) - 0.675f;
    return result;
}

// Narrows targetX itself to the walls, then returns the steering as a share from -1 to 1. A gap of
// 0.25 at sensitivity 2 gives 0.5. Each call costs two raycasts, and the left bound wins if the
// bounds cross.
float Motorcycle::ClampTargetX() {
    const float left = CalcBoundaryPoint({-1, 0, 0});
    const float right = CalcBoundaryPoint({1, 0, 0});
    targetX = std::max(left, std::min(targetX, right));
    const float x = selfTrans ? selfTrans->position().x : 0.0f;
    return std::clamp((targetX - x) * mcf_horizontal_sensitivity, -1.0f, 1.0f);
}

// Called on each running update while driving over an accelerator, so the time left is refreshed
// first and the push is rationed. Calls at 10.0, 10.1 and 10.4 seconds push at 10.0 and 10.4.
void Motorcycle::StartRush(float duration) {
    accelerateTimeRemaining = std::max(accelerateTimeRemaining, duration);
    const float now = engine::Time::time();
    if (now - lastAccelerateTime <= kRushImpulseGap) return;
    if (!isAccelerating) {
        isAccelerating = true;
        for (auto& e : accelerateEffects)
            if (e) e->Play();
    }
    lastAccelerateTime = now;
    if (engine::Rigidbody* body = rb.get()) {
        const engine::Vector3 f = selfTrans->forward();
        body->SetVelocity(body->velocity() +
                          engine::Vector3{f.x * mcf_accelerate_sprintForce, 0, f.z * mcf_accelerate_sprintForce});
    }
    onAccelerate.Invoke(true);
}

// Has its own flag, timer and effects beside StartRush, and no gap check, so each call pushes.
void Motorcycle::StartRush_2(float duration) {
    accelerateTimeRemaining_acc = std::max(accelerateTimeRemaining_acc, duration);
    if (!isAccelerating_acc) {
        isAccelerating_acc = true;
        for (auto& e : accelerateEffects_acc)
            if (e) e->Play();
    }
    if (engine::Rigidbody* body = rb.get()) {
        const engine::Vector3 f = selfTrans->forward();
        const float k = mcf_accelerate_sprintForce * mcf_accelerate_sprintForce_accMultiplier;
        body->SetVelocity(body->velocity() + engine::Vector3{f.x * k, 0, f.z * k});
    }
    onAccelerate.Invoke(true);
}

void Motorcycle::StopRush() {
    // StopRush is called on each running update while not driving; the flag keeps the event and
    // effects to one stop per rush.
    if (!isAccelerating) return;
    isAccelerating = false;
    onAccelerate.Invoke(false);
    for (auto& e : accelerateEffects)
        if (e) e->Stop();
}

void Motorcycle::StopRush_acc() {
    if (!isAccelerating_acc) return;
    isAccelerating_acc = false;
    onAccelerate.Invoke(false);
    for (auto& e : accelerateEffects_acc)
        if (e) e->Stop();
}

// A platform ends the update at once. Otherwise the rear wheel's contact must be read before
// ThrottleAndBrake and GroundContact use it.
void Motorcycle::OnRunningUpdate(Oruk::LiteFSMState& state) {
    engine::Rigidbody* body = rb.get();
    engine::WheelCollider* rear = rearwheelCollider.get();
    engine::WheelCollider* front = frontwheelCollider.get();
    if (!body || !rear || !front || !selfTrans) return;
    const float dt = state.DeltaTime;

    // 1. A jump platform under the front wheel.
    isFrontwheelGrounded = front->GetGroundHit(frontwheelHitInfo);
    if (isFrontwheelGrounded && frontwheelHitInfo.collider &&
        frontwheelHitInfo.collider->gameObject()->layer() == kSprintLayer) {
        if (auto* platform = frontwheelHitInfo.collider->gameObject()->GetComponent<MapUnitJumpPlatform>()) {
            TakeOff(platform);
            return;
        }
    }
    isStepOnJumpingPlatform = false;

    // 2. Velocity without upward motion; the rear wheel's contact.
    OnRunningUpdate_velocity = body->velocity();
    if (OnRunningUpdate_velocity.y > 0) OnRunningUpdate_velocity.y = 0;
    OnRunningUpdate_isRearwheelGrounded = rear->GetGroundHit(rearwheelHitInfo);
    const bool g = OnRunningUpdate_isRearwheelGrounded;

    // 3. Steering.
    const float goal = isDrive ? kSteeringFloorSpeed : 0.0f;
    // Eases the floor toward 16 while driving and toward 0 otherwise. From 0 with dt = 0.02 the
    // first step gives 0.32.
    minHorizontalOffsetFactor += (goal - minHorizontalOffsetFactor) * std::clamp(dt, 0.0f, 1.0f);
    OnRunningUpdate_horizontalOffsetFactor = isDrive && OnRunningUpdate_velocity.z <= minHorizontalOffsetFactor
                                                 ? minHorizontalOffsetFactor
                                                 : OnRunningUpdate_velocity.z;
    if (OnRunningUpdate_horizontalOffsetFactor > 0.01f) {
        OnRunningUpdate_velocity.x = OnRunningUpdate_horizontalOffsetFactor * ClampTargetX();
        body->SetVelocity(OnRunningUpdate_velocity);
    }

    // 4. Timers of this state.
    if (isAccelerating) {
        accelerateTimeRemaining -= dt;
        if (accelerateTimeRemaining < 0) StopRush();
    }
    if (isAccelerating_acc) {
        accelerateTimeRemaining_acc -= dt;
        if (accelerateTimeRemaining_acc < 0) StopRush_acc();
    }
    if (isFever()) {
        feverTimeRemaining -= dt;
        if (feverTimeRemaining < 0) StopFrenzy();
    }

    // 5. Ground effects.
    if (isEnableEffectZone) SurfaceEffects();

    // 6. Throttle and brake.
    ThrottleAndBrake();

    // 7. Animator.
    SetAniSpeed(isAccelerating);
    SetAniRunning(rear->rpm() > 0.01f);

    // 8. Ground contact, skid marks and trails.
    GroundContact(g);

    // 9. Automatic attack.
    AttackCheck();
}

void Motorcycle::ThrottleAndBrake() {
    engine::WheelCollider* rear = rearwheelCollider.get();
    engine::WheelCollider* front = frontwheelCollider.get();
    if (!rear || !front) return;
    const bool g = OnRunningUpdate_isRearwheelGrounded;
    // Done before the input is filled, so a rush started here already counts as sprinting in this
    // update.
    if (isDrive && g && rearwheelHitInfo.collider && rearwheelHitInfo.collider->gameObject()->layer() == kSprintLayer)
        StartRush(mcf_accelerate_duration);
    ThrottleInput in;
    in.drive = isDrive;
    in.idling = isIdlingDrive;
    in.attacking = RiderAttacking();
    in.bossLevel = BossLevel();
    in.sprinting = isAccelerating || isAccelerating_acc;
    in.grounded = g;
    in.rpm = OnRunningUpdate_rpm = rear->rpm() * rearWheelRpmFactor;
    const ThrottleOutput out = ThrottleRule(in);
    OnRunningUpdate_needDecelerate = out.motorTorque == 0 && isDrive;
    front->brakeTorque = out.brakeTorque;
    rear->motorTorque = out.motorTorque;
    if (out.stopRushes) {
        StopRush();
        StopRush_acc();
    }
}

// Aligns the motorcycle with the platform, throws it forward and hands over to the jumping state.
// The rotation must come first, because the wheel pose, the forward vector and the shift are all
// taken from the turned motorcycle.
void Motorcycle::TakeOff(MapUnitJumpPlatform* platform) {
    engine::Rigidbody* body = rb.get();
    engine::Transform* t = selfTrans.get();
    engine::WheelCollider* rear = rearwheelCollider.get();
    jumpWheelHit = frontwheelHitInfo;
    lastHitJumpingPlatform = platform;
    isStepOnJumpingPlatform = true;

    // Up along the platform's normal, rear wheel resting on its plane.
    OnRunningUpdate_N = jumpWheelHit.normal;
    t->SetRotation(engine::Quaternion::FromToRotation(t->up(), OnRunningUpdate_N) * t->rotation());
    OnRunningUpdate_O = jumpWheelHit.point;
    rear->GetWorldPose(OnRunningUpdate_rearPos, OnRunningUpdate_rearQua);
    OnRunningUpdate_radius = rear->radius * t->lossyScale().x;
    OnRunningUpdate_forward = t->forward();
    OnRunningUpdate_movement = TakeOffMovement(OnRunningUpdate_N, OnRunningUpdate_O, OnRunningUpdate_rearPos,
                                               OnRunningUpdate_radius, OnRunningUpdate_forward);
    t->SetPosition(t->position() + OnRunningUpdate_movement);

    body->drag = 0.05f;
    // Forward was read after the turn, so on a sloped platform this push also lifts.
    body->SetVelocity(body->velocity() + OnRunningUpdate_forward * mcf_jump_sprintForce);
    // Pitch stays free while the wheels leave the platform; OnJumpingUpdate freezes rotation once
    // both are off the ground.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationY | engine::RigidbodyConstraints::FreezeRotationZ);

    const std::shared_ptr<const MotorcycleAttributeTemplate>& row = attribute();
    if (capacity() == MotorCapacity::acc && CapacityUnlocked() && !isAI() && row)
        StartRush_2(row->features_accDuration);
    else
        StartRush(mcf_accelerate_duration);

    liteFSM.SetNextState("jumping");
    // AI riders get no bullet time. Without it hangTime still runs, but keeps its forward speed
    // and sends no events.
    needEnterHangTime = !isAI() && PlatformHasRocket(platform);
    StopTireEffect();
}

void Motorcycle::OnJumpingEnter(Oruk::LiteFSMState&) {
    isStepGround = false;
    if (auto* rear = rearwheelCollider.get()) rear->motorTorque = mcf_accelerate_max_motorTorque;
    if (auto* front = frontwheelCollider.get()) front->brakeTorque = 0;
    SetAniJump(true);
    SetAniRunning(true);
    onStartJump.Invoke();
}

void Motorcycle::OnJumpingUpdate(Oruk::LiteFSMState&) {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    SetRiderSpeed(1.0f);
    OnJumpingUpdatev3 = body->velocity();
    OnJumpingUpdatev3.x = OnJumpingUpdatev3.z * ClampTargetX();
    body->SetVelocity(OnJumpingUpdatev3);
    const bool rearDown = rearwheelCollider && rearwheelCollider->isGrounded();
    const bool frontDown = frontwheelCollider && frontwheelCollider->isGrounded();
    if (!rearDown && !frontDown) {
        body->SetFreezeRotation(true);
        liteFSM.SetNextState("hangTime");
    }
}

void Motorcycle::OnHangTimeEnter(Oruk::LiteFSMState&) {
    if (auto* rear = rearwheelCollider.get()) rear->motorTorque = 0;
    if (auto* front = frontwheelCollider.get()) front->brakeTorque = 0;
    if (needEnterHangTime) onHangTimeEnter.Invoke(lastHitJumpingPlatform.get());
}

// Blends forward speed toward mcf_bullet_time_velocity with TickTime as the weight, starting from
// the current speed each time. At 30 with a target of 10 and TickTime 0.1 the result is 28, and
// the next update starts from there. Vertical speed is passed through, and time, not landing, ends
// the state.
void Motorcycle::OnHangTimeUpdate(Oruk::LiteFSMState& state) {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    OnHangTimeUpdatev3 = body->velocity();
    const float current = OnHangTimeUpdatev3.z;
    const float target = needEnterHangTime ? mcf_bullet_time_velocity : current;
    const float speed = current + (target - current) * std::clamp(state.TickTime, 0.0f, 1.0f);
    body->SetVelocity({ClampTargetX() * speed, OnHangTimeUpdatev3.y, speed});
    if (state.TickTime > BulletTimeDuration()) {
        liteFSM.SetNextState("running");
        if (needEnterHangTime) onHangTimeExit.Invoke();
    }
}

// Neither drives nor brakes, so the velocity a bump gave carries the motorcycle.
void Motorcycle::OnOutControlEnter(Oruk::LiteFSMState&) {
    if (auto* rear = rearwheelCollider.get()) rear->motorTorque = 0;
    if (auto* front = frontwheelCollider.get()) front->brakeTorque = 0;
}

void Motorcycle::OnOutControlUpdate(Oruk::LiteFSMState& state) {
    if (state.TickTime <= 0.3f) return;
    // Aims at the present x, so running doesn't steer back to the place held before the bump.
    if (selfTrans) targetX = selfTrans->position().x;
    liteFSM.SetNextState("running");
}
