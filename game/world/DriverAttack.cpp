// The rider's attacks: motions, hit timing of sticks and gun bursts, aiming,
// hurt reactions and the ragdoll at death.
#include <cmath>

#include "data/config/SoundTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"
#include "world/Driver.h"
#include "world/IAttackTarget.h"
#include "world/MeleeWeaponTrail.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kCrossFadeSeconds = 0.15f;
constexpr float kSwingEffectLife = 2.0f;
constexpr float kTrailEmitSeconds = 2.0f;
constexpr float kTracerSeconds = 0.15f;

// Draws points in a cube and keeps those inside the unit sphere, so that no direction is favoured:
// (1, 1, 0) has squared length 2 and is rejected. Points almost at the origin are rejected too, as
// they give no usable direction. About half the draws pass, so the upward fallback after 16 misses
// is very rare.
Vector3 RandomUnitVector() {
    for (int i = 0; i < 16; ++i) {
        const Vector3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                        engine::Random::Range(-1.0f, 1.0f));
        const float m = v.sqrMagnitude();
        if (m > 1e-4f && m <= 1.0f) return v.normalized();
    }
    return Vector3::up();
}

}  // namespace

// The interval must be strictly exceeded: with an interval of 1.5 and a last attack at 10,
// attacking is possible only after 11.5. The animator must also have settled in the drive state,
// so a motion still playing or blending blocks the next attack.
bool Driver::CanAttack() const {
    if (!weaponAttribute_ || !mAnimator) return false;
    if (engine::Time::time() - mLastAttackTime <= weaponAttribute_->attackInterval) return false;
    if (mAnimator->IsInTransition(0)) return false;
    return mAnimator->GetCurrentAnimatorStateInfo(0).fullPathHash == mDriveStateID;
}

// Starts an attack without consulting CanAttack, so the caller has to ask first. The hit itself
// comes later, when the coroutine calls onAttackTrigger.
void Driver::Attack(IAttackTarget* target, AttackTrigger onAttackTrigger) {
    if (!weapon_ || !weaponAttribute_) return;
    mAttackTarget = target;
    mAttackTrigger = std::move(onAttackTrigger);
    mAttackMotion = nullptr;
    if (!weapon_->motionList.empty()) {
        // The upper bound of the integer Range is exclusive, so three motions give an index from 0
        // to 2.
        const int i = engine::Random::Range(0, static_cast<int>(weapon_->motionList.size()));
        mAttackMotion = weapon_->motionList[static_cast<size_t>(i)];
    }
    if (mAnimator && mAttackMotion) mAnimator->CrossFadeInFixedTime(mAttackMotion->key, kCrossFadeSeconds, 0);
    if (!weapon_->attackEffect.empty()) {
        mLastAttackEffect = GameManager::PlayITOEffect(weapon_->attackEffect, transform(), kSwingEffectLife);
        if (mLastAttackEffect && mLastAttackEffect->childCount() > 0) {
            const float s = weaponAttribute_->modelScale;
            const bool left = target && target->transform() &&
                              target->transform()->position().x < transform()->position().x;
            // A negative x scale mirrors the swing effect for a target at a smaller x than the
            // rider: a modelScale of 1.5 gives (-1.5, 1.5, 1.5). No target counts as not left.
            mLastAttackEffect->GetChild(0)->SetLocalScale(Vector3(left ? -s : s, s, s));
        }
    }
    mLastAttackTime = engine::Time::time();
    // Must run before StartCoroutine, because it bumps attackSerial_: the new routine receives the
    // current value, and older ones no longer match.
    StopAttackRoutines();
    attacking = true;
    if (weapon_->type == WeaponType::gun) {
        if (mAnimator) mAnimator->SetBool(mShootingID, true);
        attackRoutine_ = StartCoroutine(GunAttackRoutine(attackSerial_));
    } else {
        attackRoutine_ = StartCoroutine(StickAttackRoutine(attackSerial_));
    }
}

// Turns the attack towards the target's side and returns true for the right. A missing target or
// an equal x counts as left.
bool Driver::ResetAttackDirection() {
    IAttackTarget* target = mAttackTarget.get();
    const bool right = target && target->transform() && target->transform()->position().x > transform()->position().x;
    const bool weaponMirror = mAttackMotion && mAttackMotion->weaponMirror;
    if (mWeaponObject) {
        // Either a right-side target or weaponMirror selects the right hand, but both together
        // cancel out: a target on the right with a mirrored weapon uses the left hand.
        Transform* hand = right != weaponMirror ? mRightWeaponMountPoint.get() : mLeftWeaponMountPoint.get();
        if (hand) PlaceWeapon(mWeaponObject.get(), hand, weaponAttribute_->modelScale);
        if (mWeaponTrail) {
            mWeaponTrail->SetEmit(true);
            mWeaponTrail->SetEmitTime(kTrailEmitSeconds);
        }
    }
    const bool mirror = mAttackMotion && mAttackMotion->mirror;
    // A motion with mirror unset plays mirrored for a target on the right; one with mirror set
    // plays mirrored for a target on the left.
    if (mAnimator) mAnimator->SetBool(mAniMirrorID, mirror != right);
    return right;
}

engine::Coroutine Driver::StickAttackRoutine(uint64_t serial) {
    ResetAttackDirection();
    co_await engine::WaitForSeconds(mAttackMotion ? mAttackMotion->attackTriggerDelay : 0.0f);
    // Waiting for the physics step makes the hit callback run in step with physics.
    co_await engine::WaitForFixedUpdate();
    if (serial != attackSerial_) co_return;
    // The callback may interrupt this attack or begin another, which replaces mAttackTrigger, so a
    // local copy keeps the running function alive.
    AttackTrigger trigger = mAttackTrigger;
    if (trigger) trigger(0);
    // After the callback the serial may belong to a newer attack or the rider may be going away;
    // going on would let InterruptAttack cancel that newer attack.
    if (serial != attackSerial_ || IsDestroying()) co_return;
    InterruptAttack(false);
}

// Fires one shot per pass and gives the callback the shot index from 0. With attackTimes 3 and a
// living target the calls run trigger 0, onGunAttack(1, 3), trigger 1, onGunAttack(2, 3), trigger
// 2, then a full EndGunBurst. A target that dies after the first shot ends the burst as not full.
engine::Coroutine Driver::GunAttackRoutine(uint64_t serial) {
    const int shots = std::max(1, weaponAttribute_->attackTimes);
    for (;;) {
        // The side is worked out again for each shot, so the gun changes hands if the target
        // crosses over.
        const bool right = ResetAttackDirection();
        IAttackTarget* target = mAttackTarget.get();
        ikTarget = target ? target->GetIKTarget() : nullptr;
        // A two-handed gun leaves ikType at none, so OnAnimatorIK only turns the look towards the
        // target.
        if (weapon_->singleHand) ikType = right ? IKType::rightHand : IKType::leftHand;
        co_await engine::WaitForSeconds(mAttackMotion ? mAttackMotion->attackTriggerDelay : 0.0f);
        co_await engine::WaitForFixedUpdate();
        if (serial != attackSerial_) co_return;
        FireShot();
        AttackTrigger trigger = mAttackTrigger;
        if (trigger) trigger(mAttackTimes);
        if (serial != attackSerial_ || IsDestroying()) co_return;
        mAttackTimes += 1;
        // The target is read again because the callback may have killed or removed it.
        target = mAttackTarget.get();
        if (mAttackTimes < shots && target && target->alive()) {
            onGunAttack.Invoke(mAttackTimes, shots);
            // Listeners of onGunAttack can stop the attack as well, so the serial is checked again
            // before the next shot.
            if (serial != attackSerial_ || IsDestroying()) co_return;
            continue;
        }
        EndGunBurst(mAttackTimes >= shots);
        co_return;
    }
}

void Driver::FireShot() {
    if (mWeaponFireEffectObject) {
        // Switching the object off and on restarts its effect for each shot.
        mWeaponFireEffectObject->SetActive(false);
        mWeaponFireEffectObject->SetActive(true);
    }
    if (mFireSaoShe && ikTarget) FireTracer();
    if (weapon_->sound) SampleSound2D::PlayEffect(weapon_->sound->key);
}

void Driver::FireTracer() {
    Transform* tracer = GameManager::PlayITOEffect("saoshedandao", nullptr, 0.0f);
    if (!tracer) return;
    tracer->SetPositionAndRotation(mFireSaoShe->position(), mFireSaoShe->rotation());
    // The random bend is chosen once per tracer, so the curve keeps its shape while both ends
    // follow the moving muzzle and target. Halfway along, the path lies 0.25 off the straight
    // line, half the offset's length.
    const Vector3 offset = RandomUnitVector() * 0.5f;
    // The tween outlives this call, so it holds references it can test, in case the weapon or
    // target disappears in flight.
    engine::Ref<Transform> tracerRef(tracer);
    engine::Ref<Transform> muzzle = mFireSaoShe;
    engine::Ref<Transform> aim = ikTarget;
    engine::tween::Float(0.0f, 1.0f, kTracerSeconds,
                         [tracerRef, muzzle, aim, offset](float v) {
                             if (!tracerRef || !muzzle || !aim) return;
                             const Vector3 from = muzzle->position();
                             const Vector3 to = aim->position();
                             const Vector3 control = (from + to) * 0.5f + offset;
                             const Vector3 before = tracerRef->position();
                             const Vector3 p = Bezier_2(from, control, to, v);
                             tracerRef->SetPosition(p);
                             // Without real movement there is no direction to face, so the
                             // previous one is kept.
                             if ((p - before).sqrMagnitude() > 1e-10f) tracerRef->SetForward(p - before);
                         })
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([tracerRef] {
            if (tracerRef) engine::Object::Destroy(tracerRef->gameObject());
        });
}

// All burst state is reset before onGunAttackOver is raised, so a listener already sees the attack
// as finished. A burst cut short raises no event and zeroes mLastAttackTime, so the interval is
// not counted from this burst.
void Driver::EndGunBurst(bool fullBurst) {
    if (mAnimator) mAnimator->SetBool(mShootingID, false);
    mAttackTrigger = nullptr;
    ikTarget = nullptr;
    attacking = false;
    ikType = IKType::none;
    const int shots = weaponAttribute_->attackTimes;
    mAttackTimes = 0;
    if (fullBurst) {
        mLastAttackTime = engine::Time::time();
        onGunAttackOver.Invoke(weaponAttribute_->attackInterval, shots);
    } else {
        mLastAttackTime = 0.0f;
    }
}

void Driver::StopAttackRoutines() {
    // The serial changes before the handle is stopped, so a routine that resumes anyway still sees
    // the mismatch.
    attackSerial_++;
    if (attackRoutine_) StopCoroutine(attackRoutine_);
    attackRoutine_ = {};
}

// Ends either kind of attack, and is also the normal end of a stick attack. The interval restarts
// from now, and onGunAttackOver is not raised.
void Driver::InterruptAttack(bool killAttackEffect) {
    StopAttackRoutines();
    if (mAnimator) mAnimator->SetBool(mShootingID, false);
    mAttackTrigger = nullptr;
    mAttackTimes = 0;
    ikTarget = nullptr;
    mLastAttackTime = engine::Time::time();
    ikType = IKType::none;
    attacking = false;
    if (killAttackEffect && mLastAttackEffect) engine::Object::Destroy(mLastAttackEffect->gameObject());
}

void Driver::OnAnimatorIK(int) {
    if (!ikTarget || !mAnimator) return;
    mAnimator->SetLookAtPosition(ikTarget->position());
    if (ikType == IKType::none) {
        mAnimator->SetLookAtWeight(1.0f, 0.5f, 0.5f);
        return;
    }
    // With one hand aiming, the look moves only the head and leaves the body still. The hand goes
    // halfway from its animated place to the target, at weight 0.5.
    mAnimator->SetLookAtWeight(1.0f, 0.0f, 1.0f);
    const engine::AvatarIKGoal goal =
        ikType == IKType::leftHand ? engine::AvatarIKGoal::LeftHand : engine::AvatarIKGoal::RightHand;
    mAnimator->SetIKPosition(goal, ikTarget->position());
    mAnimator->SetIKPositionWeight(goal, 0.5f);
}

// Throws the hat to the side given by mirror: a rig velocity of (0, 0, 10) with mirror set gives
// (-2, 2, 14). FlyOut does nothing when there is no hat.
void Driver::Hurt(bool mirror, const Vector3& rigVelocity) {
    FlyOut<engine::SphereCollider>(mHat.get(), rigVelocity + Vector3(mirror ? -2.0f : 2.0f, 2.0f, 4.0f));
    mHat = nullptr;
    mHatTemplate = nullptr;
    if (!mAnimator) return;
    mAnimator->SetBool(mAniMirrorID, mirror);
    mAnimator->Play("hurt", 0);
}

// Frees the bodies under the rider first, then throws weapon and hat, so the bodies FlyOut adds
// are not part of the loop.
void Driver::ExcuteDeath(const Vector3& velocity) {
    StopAttackRoutines();
    for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetIsKinematic(false);
        for (engine::Collider* c : body->gameObject()->GetComponents<engine::Collider>()) c->SetEnabled(true);
        body->SetVelocity(velocity);
        body->interpolation = engine::RigidbodyInterpolation::Interpolate;
    }
    GameObject* trailObject = mWeaponTrail ? mWeaponTrail->gameObject() : nullptr;
    FlyOut<engine::BoxCollider>(mWeaponObject.get(), velocity);
    FlyOut<engine::SphereCollider>(mHat.get(), velocity);
    mHat = nullptr;
    // The trail is destroyed so that it does not fly along with the weapon.
    if (trailObject) engine::Object::Destroy(trailObject);
    // The animator must go, or it would keep posing the bones against the physics. Destroying this
    // removes only the component, and the object remains as the ragdoll.
    if (mAnimator) engine::Object::Destroy(mAnimator.get());
    engine::Object::Destroy(this);
}

// Blends along both legs and then between the results: t 0 gives p0, t 1 gives p2, and 0.5 weighs
// the points 0.25, 0.5 and 0.25. t is not clamped.
Vector3 Driver::Bezier_2(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float u = 1.0f - t;
    return (p0 * u + p1 * t) * u + (p1 * u + p2 * t) * t;
}
