// The motorcycle's looks: lean, wheel spin, animator parameters, tire
// effects by surface, skid marks, wheel trails and footprints.
#include <algorithm>
#include <cmath>

#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "world/Driver.h"
#include "world/MapUnitSlowZone.h"
#include "world/Motorcycle.h"

namespace {
// Turns the physics state of the vehicle into lean, animation and ground effects. AligningUpdate
// leans the chassis by sideways speed, passes a turn value to the animators and spins the wheels.
// SurfaceEffects and GroundContact read rearwheelHitInfo, which must hold the current wheel hit
// before they run: the first picks tire effect and drag, the second feeds contact points to
// stamps, traces and trails. The effect and line in use are remembered between calls, so they
// start and stop on a change.
constexpr int kRoadLayer = 10;
constexpr int kSlowZoneLayer = 19;
}  // namespace

void Motorcycle::AligningUpdate(float dt) {
    engine::Rigidbody* body = rb.get();
    engine::Transform* c = chassis.get();
    if (!body || !c) return;
    const engine::Vector3 v = body->velocity();
    Aligning_z = std::clamp(v.x * mcf_yaw_sensitivity, -mcf_max_yaw_angle, mcf_max_yaw_angle);
    const float step = dt * 8.0f;
    float lean = 0;
    if (vehicleType() != VehicleType::horse) {
        // Each call closes part of the gap to the goal, 0.16 of it at dt 0.02; the cap at 1 keeps
        // a long frame from overshooting. The roll is the goal negated, so lean has the opposite
        // sign to Aligning_z.
        c->SetLocalRotation(engine::Quaternion::Slerp(
            c->localRotation(), engine::Quaternion::Euler(0, Aligning_z * 0.25f, -Aligning_z), std::min(step, 1.0f)));
        lean = WrapAngle(c->localEulerAngles().z);
    } else {
        // A horse eases its own lastYawAngle instead of the chassis rotation, and rolls by a
        // quarter of the angle. lean keeps the sign of Aligning_z here, unlike in the other
        // branch.
        lastYawAngle += std::clamp(step, 0.0f, 1.0f) * (Aligning_z - lastYawAngle);
        c->SetLocalRotation(engine::Quaternion::Euler(0, lastYawAngle * 0.25f, -lastYawAngle * 0.25f));
        lean = lastYawAngle;
        SetAniSpeed(v.z);
    }
    Aligning_aniTurnValue = mcf_max_yaw_angle != 0 ? -lean / mcf_max_yaw_angle : 0.0f;
    SetAniTurn(Aligning_aniTurnValue);

    if (vehicleType() == VehicleType::kart) {
        // The kart's body hops: sin + 1 runs from 0 to 2, so the offset never drops below zero and
        // grows with speed, up to 0.06 at v.z 20.
        c->SetLocalPosition({0, (std::sin(engine::Time::time() * 12.0f) + 1.0f) * std::abs(v.z) * 0.0015f, 0});
        // The shift is added to the stored start position, so it does not build up over frames. A
        // positive turn value moves this wheel, by 0.15 at 1, and a negative one moves rearwheel.
        if (rearwheel_R) rearwheel_R->SetLocalPosition(initRealwheelRPos + engine::Vector3{std::max(Aligning_aniTurnValue * 0.15f, 0.0f), 0, 0});
        if (rearwheel) rearwheel->SetLocalPosition(initRealwheelLPos + engine::Vector3{std::min(Aligning_aniTurnValue * 0.15f, 0.0f), 0, 0});
    }

    if (frontwheel && frontwheelCollider)
        frontwheel->SetLocalRotation(frontwheel->localRotation() *
                                     engine::Quaternion::AngleAxis(frontwheelCollider->rpm() * dt, {1, 0, 0}));
    if (rearwheel && rearwheelCollider)
        rearwheel->SetLocalRotation(rearwheel->localRotation() *
                                    engine::Quaternion::AngleAxis(rearwheelCollider->rpm() * dt, {1, 0, 0}));
    // Runs after the spin, so the second wheel of each pair copies this frame's angle and stays in
    // step.
    if (frontwheel_R && frontwheel) frontwheel_R->SetLocalRotation(frontwheel->localRotation());
    if (rearwheel_R && rearwheel) rearwheel_R->SetLocalRotation(rearwheel->localRotation());
}

void Motorcycle::SetAniSpeed(bool accelerating) {
    // Gives 1 while accelerating, 0.5 when just driving, 0 when idling or not driving. This
    // overload sets the rider, the float one the horse's animator, so the argument's type decides
    // which is reached.
    const float value = accelerating ? 1.0f : (!isDrive || isIdlingDrive ? 0.0f : 0.5f);
    SetRiderSpeed(value);
}

void Motorcycle::SetAniSpeed(float speed) {
    if (vehicleType() == VehicleType::horse && mainAnimator) mainAnimator->SetFloat(aniSpeedID, speed);
}

void Motorcycle::SetAniTurn(float turnValue) {
    if (Driver* d = driver()) d->SetAniTurnValue(turnValue);
    // The horse's animator takes the opposite sign of the rider's value, which undoes the minus in
    // AligningUpdate.
    if (vehicleType() == VehicleType::horse && mainAnimator) mainAnimator->SetFloat(aniTurnValueID, -turnValue);
}

void Motorcycle::SetAniRunning(bool running) {
    if (Driver* d = driver()) d->SetAniRunning(running);
    if (vehicleType() == VehicleType::horse && mainAnimator) mainAnimator->SetBool(aniRunningID, running);
}

void Motorcycle::SetAniJump(bool isJumping) {
    const VehicleType kind = vehicleType();
    if ((kind == VehicleType::horse || kind == VehicleType::plane) && mainAnimator)
        mainAnimator->SetBool(aniJumpingID, isJumping);
}

void Motorcycle::SurfaceEffects() {
    engine::Rigidbody* body = rb.get();
    engine::WheelCollider* rear = rearwheelCollider.get();
    if (!body || !rear) return;
    OnRunningUpdate_drag = 0;
    if (OnRunningUpdate_isRearwheelGrounded && rear->rpm() > 1 && rearwheelHitInfo.collider) {
        engine::GameObject* ground = rearwheelHitInfo.collider->gameObject();
        OnRunningUpdate_layer = ground->layer();
        MapUnitSlowZone* zone = OnRunningUpdate_layer == kSlowZoneLayer ? ground->GetComponent<MapUnitSlowZone>() : nullptr;
        if (OnRunningUpdate_layer == kRoadLayer) {
            PlayTireEffect(defaultTireEffectName, "");
        } else if (zone) {
            OnRunningUpdate_drag = zone->drag;
            PlayTireEffect(zone->ITOEffectName, zone->TriggerSoundKey);
        } else {
            StopTireEffect();
        }
    } else {
        StopTireEffect();
    }
    // 0.1 is the base drag, so a zone with drag 0.5 gives 0.6 and other ground gives 0.1.
    body->drag = OnRunningUpdate_drag + 0.1f;
}

void Motorcycle::PlayTireEffect(const std::string& effectName, const std::string& soundKey) {
    // SurfaceEffects calls this while the surface stays the same, so an unchanged name must not
    // restart the effect or its sound.
    if (effectName == lastPlayingTireEffectName) return;
    StopTireEffect();
    if (effectName.empty()) return;
    auto it = tireEffects.find(effectName);
    if (it == tireEffects.end()) {
        engine::Transform* fx = GameManager::PlayITOEffect(effectName, transform(), 0);
        engine::ParticleSystem* ps = fx ? fx->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
        if (fx && !ps) ps = fx->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
        // One system is kept per name and replayed later. A failed lookup is stored as null too,
        // which keeps the effect from being spawned again on each visit.
        it = tireEffects.emplace(effectName, ps).first;
    }
    if (engine::ParticleSystem* ps = it->second.get()) ps->Play();
    lastPlayingTireEffectName = effectName;
    if (!soundKey.empty()) SampleSound2D::PlayEffect(soundKey);
}

void Motorcycle::StopTireEffect() {
    if (lastPlayingTireEffectName.empty()) return;
    auto it = tireEffects.find(lastPlayingTireEffectName);
    if (it != tireEffects.end() && it->second)
        it->second->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    lastPlayingTireEffectName.clear();
}

void Motorcycle::GroundContact(bool grounded) {
    OnRunningUpdate_isGroundFriction = false;
    if (grounded) {
        SetAniJump(false);
        const bool stamps = !onStepGround.empty() && mTemplate && !mTemplate->stampBrush.empty() && mTemplate->stampSize > 0;
        if (vehicleType() != VehicleType::horse) {
            // Horses skip this, so their friction flag stays false and they leave no tire traces
            // or trails.
            OnRunningUpdate_isGroundFriction = std::abs(rearwheelHitInfo.sidewaysSlip) > 0.01f;
            for (int i = 0; i < realwheelNumber && i < static_cast<int>(rearwheels.size()); ++i) {
                const size_t k = static_cast<size_t>(i);
                // The old point is saved before the new one replaces it, as a stamp runs from one
                // to the other. contactPoints must have an entry for each wheel visited here.
                OnRunningUpdate_lastPoint = contactPoints[k];
                contactPoints[k] = CalcRearWheelContactPoint(rearwheels[k].get());
                if (stamps)
                    onStepGround.Invoke(isStepGround ? OnRunningUpdate_lastPoint : contactPoints[k], contactPoints[k],
                                        mTemplate->stampSize, mTemplate->stampBrush);
            }
        } else if (stamps) {
            const float now = engine::Time::time();
            for (size_t i = 0; i < horseFeets.size(); ++i) {
                engine::Transform* foot = horseFeets[i].get();
                if (!foot) continue;
                const engine::Vector3 p = foot->position();
                // A hoof counts as down below y 0.03, and its own pause of 0.3 keeps one step from
                // stamping on frame after frame.
                if (p.y < 0.03f && now - lastHorseFeetHitTimes[i] > 0.3f) {
                    onStepGround.Invoke(p, p, mTemplate->stampSize, mTemplate->stampBrush);
                    lastHorseFeetHitTimes[i] = now;
                }
            }
        }
        // Set after the loop, which still needs the previous state: on the first grounded call the
        // stamp starts and ends at the new point, so no streak spans a jump.
        isStepGround = true;
    } else {
        isStepGround = false;
    }
    // Runs in the air as well: the flag is false then, which is what ends the traces and trails.
    for (int i = 0; i < realwheelNumber && i < static_cast<int>(contactPoints.size()); ++i) {
        const engine::Vector3& p = contactPoints[static_cast<size_t>(i)];
        if (isEnableTireTrace) PlayTireTrace(OnRunningUpdate_isGroundFriction, p, i);
        if (!trailEffects.empty()) PlayTrailEffect(OnRunningUpdate_isGroundFriction, p, i);
    }
}

engine::Vector3 Motorcycle::CalcRearWheelContactPoint(engine::Transform* wheel) {
    if (!wheel) return engine::Vector3::zero();
    engine::Transform* parent = rearwheelParent.get();
    CalcRearWheelContactPoint_dir = parent ? parent->TransformDirection({0, -1, 0}) : engine::Vector3{0, -1, 0};
    if (!engine::Physics::Raycast(wheel->position(), CalcRearWheelContactPoint_dir, CalcRearWheelContactPoint_hitInfo,
                                  2.0f, wheelContactLayerMask))
        return engine::Vector3::zero();
    // Lifts the point 0.025 back towards the wheel, off the surface. A missing wheel or no ground
    // within 2 units gives the zero vector instead.
    return CalcRearWheelContactPoint_hitInfo.point - CalcRearWheelContactPoint_dir * 0.025f;
}

void Motorcycle::PlayTireTrace(bool isGroundFriction, const engine::Vector3& contactPoint, int tireTraceIndex) {
    if (tireTraceIndex < 0 || tireTraceIndex >= static_cast<int>(tireTraces.size())) return;
    engine::Ref<engine::LineRenderer>& slot = tireTraces[static_cast<size_t>(tireTraceIndex)];
    if (isGroundFriction) {
        if (!slot && mTemplate && !mTemplate->tireTrace.empty()) {
            engine::GameObject* go = OrukUtils::Instantiate(mTemplate->tireTrace);
            slot = go ? go->GetComponent<engine::LineRenderer>() : nullptr;
            if (go && !slot) engine::Object::Destroy(go);
        }
        if (engine::LineRenderer* line = slot.get()) {
            const int n = line->positionCount();
            line->SetPositionCount(n + 1);
            line->SetPosition(n, contactPoint);
        }
    } else if (engine::LineRenderer* line = slot.get()) {
        // The finished line stays for a delay of 5 before it goes; clearing the slot makes the
        // next slide start a new line.
        engine::Object::Destroy(line->gameObject(), 5.0f);
        slot = nullptr;
    }
}

void Motorcycle::PlayTrailEffect(bool isGroundFriction, const engine::Vector3& contactPoint, int trailEffectIndex) {
    if (trailEffectIndex < 0 || trailEffectIndex >= static_cast<int>(trailEffects.size())) return;
    engine::ParticleSystem* ps = trailEffects[static_cast<size_t>(trailEffectIndex)].get();
    if (!ps) return;
    if (isGroundFriction) {
        ps->transform()->SetPosition(contactPoint);
        if (!ps->isPlaying()) ps->Play();
    } else if (ps->isPlaying()) {
        ps->Stop();
    }
}
