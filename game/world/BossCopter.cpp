/*
 * Hovers and rakes the road in volleys whose impact point slides from ahead of the player towards
 * and past him. Two values steer that point: Update eases mShootTargetX after the player's x, and
 * the falling mAttackTimes moves it back in z. AimPoint joins them, and Strafe uses the result for
 * the cannon, the effects and the hit. PreAttack has to set the counters and the starting x before
 * the first ExcuteAttack, which it calls directly.
 */
#include "world/BossCopter.h"

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/state/GameManager.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"

void BossCopter::Declare(engine::ComponentDecl<BossCopter>& d) {
    d.Name("BossCopter")
        .Base<Boss>()
        .Field("nearHeight", &BossCopter::nearHeight)
        .Field("isLookAtTarget", &BossCopter::isLookAtTarget);
}

void BossCopter::Awake() {
    Boss::Awake();
    // Has to precede Play, which schedules by these names.
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossCopter::OnDestroy() {
    // Ends the sound that Init started.
    BossShots::StopSound("1029");
    Boss::OnDestroy();
}

void BossCopter::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "body");
    mCannon = BossBodyMotion::AnyChild(transform(), "cannon");
    mLunchNode = BossBodyMotion::AnyChild(transform(), "lunch");
    SampleSound2D::PlayEffect("1029");
}

void BossCopter::Update() {
    Boss::Update();
    const engine::Transform* player = target.get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    BossBodyMotion::Hover(mBodyRoot.get(), engine::Time::time());
    // In a near-host phase the body still bobs, but aiming stops so that it does not work against
    // the rotation tween.
    if (!isLookAtTarget) return;
    BossBodyMotion::HoverAim(mBodyRoot.get(), player->position(), mVelocity.x, dt);
    // The line of fire trails the player: if he is 3 units aside, it moves about 0.05 in one frame
    // at 60 frames per second, so swerving takes him out of it.
    mShootTargetX = engine::Mathf::Lerp(mShootTargetX, player->position().x, engine::Mathf::Clamp01(dt));
}

void BossCopter::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossCopter::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    engine::tween::DOMoveY(transform(), nearHeight, 0.5f);
    if (mBodyRoot) engine::tween::DORotateQuaternion(mBodyRoot.get(), startBodyRotation, 1.0f);
}

void BossCopter::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
    engine::tween::DOMoveY(transform(), templateRow ? templateRow->driveHeight : 0.0f, 0.5f);
}

// No near-host phase may begin while shots are left, which also lets the volley reach the fade-out
// of its sound.
bool BossCopter::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

void BossCopter::PreAttack() {
    if (!attribute) return;
    // Both counters start equal, so the fired share is 0 at the first shot; afterwards only
    // mAttackTimes falls.
    mAttackTimes = mMaxAttackTimes =
        BossAttackCycle::RandomVolley(attribute->attackMinComb, attribute->attackMaxComb);
    if (mMaxAttackTimes <= 0) {
        // A row that allows no shots is no volley: wait for the next one
        // rather than aim at the share 0 / 0 of nothing.
        mAttackTimes = mMaxAttackTimes = 0;
        BossAttackCycle::SchedulePreAttack(*this);
        return;
    }
    // Starts the sweep at the player's present x rather than where the last volley left off.
    mShootTargetX = BossAttackCycle::PlayerPosition(*this).x;
    SampleSound2D::PlayEffect("1030");
    ExcuteAttack();
}

void BossCopter::ExcuteAttack() {
    // Fires before counting down: the aim depends on mAttackTimes, and the first shot has to see
    // the full volley to land 20 ahead.
    Strafe();
    --mAttackTimes;
    if (mAttackTimes > 0) {
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
        return;
    }
    BossAttackCycle::SchedulePreAttack(*this);
    // The sound is started once per volley, so it fades after the last shot and not between shots.
    BossShots::FadeOutSound("1030");
}

engine::Vector3 BossCopter::AimPoint() const {
    // The player's z is read anew for each shot, so the sweep moves with him: a volley of 4 lands
    // 20, 14.25, 8.5 and 2.75 ahead.
    const float z = BossAttackCycle::PlayerPosition(*this).z + BossAttackCycle::StrafeAhead(mAttackTimes, mMaxAttackTimes);
    return engine::Vector3(mShootTargetX, 0, z);
}

void BossCopter::Strafe() {
    const engine::Vector3 aim = AimPoint();
    engine::Transform* cannon = mCannon ? mCannon.get() : transform();
    // This offset is relative to the lunch node's parent but is used under the cannon, so the two
    // agree when the node sits directly below the cannon.
    const engine::Vector3 muzzle = mLunchNode ? mLunchNode->localPosition() : engine::Vector3(0, 0, 0);
    // Turned before the effect and the tracer are made, as both take their direction from the
    // cannon.
    cannon->LookAt(aim);
    if (engine::Transform* fx = BossShots::EffectUnder("weapon11", cannon, 0.5f, muzzle))
        GameManager::TranslateEffectSimulationWorldToCustom(fx, cannon);
    BossShots::Tracer(cannon, muzzle);
    BossShots::EffectAt("saoshedibiao", aim, 1.0f);
    BossShots::StrafeHit(*this, aim, mLastHitTime, kHitGap);
}
