/*
 * Drives a wheeled body and runs the volley loop, leaving the projectile to FireShot. PreAttack
 * draws the volley and fires its first shot in the same call; ExcuteAttack then schedules either
 * the next shot or, after the last, the next PreAttack. While isLookAtTarget is set, Update keeps
 * turning the cannon to the player. A near-host phase stops both the loop and the aiming until it
 * is over.
 */
#include "world/BossCannonVehicle.h"

#include "data/config/BossAttributeTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"

// Sets no Name: FireShot is pure, so this class is never a component itself, and a concrete kind
// such as BossCar gives its own.
void BossCannonVehicle::Declare(engine::ComponentDecl<BossCannonVehicle>& d) {
    d.Base<Boss>().Field("isLookAtTarget", &BossCannonVehicle::isLookAtTarget);
}

void BossCannonVehicle::Awake() {
    Boss::Awake();
    // Play schedules PreAttack by name, so the names have to be registered by then.
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossCannonVehicle::OnDestroy() {
    if (mFollowNode) engine::Object::Destroy(mFollowNode->gameObject());
    Boss::OnDestroy();
}

void BossCannonVehicle::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "body");
    mWheelRoot = BossBodyMotion::DirectChild(transform(), "wheel");
    mCannon = BossBodyMotion::AnyChild(transform(), "cannon");
    // Made once and kept over a repeated Init, since OnDestroy destroys just the node held here.
    if (!mFollowNode) mFollowNode = BossShots::MakeFollowNode("__BossCar__FollowNode")->transform();
    mLunchNode = BossBodyMotion::AnyChild(transform(), "lunch");
}

void BossCannonVehicle::Update() {
    Boss::Update();
    BossShots::KeepFollowNode(mFollowNode.get(), transform()->position().z);
    const engine::Transform* player = target.get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    BossBodyMotion::Drive(mBodyRoot.get(), mWheelRoot.get(), mVelocity, dt, engine::Time::time());
    // With dt as the blend the cannon lags on purpose-sized steps: at 60 frames per second it
    // closes about 1.7% of the gap per frame.
    if (isLookAtTarget) BossBodyMotion::TurnCannon(mCannon.get(), player->position(), dt);
}

void BossCannonVehicle::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossCannonVehicle::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    // Tracking has to be off first, or TurnCannon would pull against this tween every frame.
    if (mCannon) engine::tween::DORotateQuaternion(mCannon.get(), startCannonRotation, 0.8f);
}

void BossCannonVehicle::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

// Refuses while shots of a volley are left, so a volley is not cut halfway.
bool BossCannonVehicle::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

void BossCannonVehicle::PreAttack() {
    if (!attribute) return;
    mAttackTimes = BossAttackCycle::RandomVolley(attribute->attackMinComb, attribute->attackMaxComb);
    ExcuteAttack();
}

void BossCannonVehicle::ExcuteAttack() {
    SampleSound2D::PlayEffect("1028");
    // A model without these nodes fires from the boss's own position and along its own forward.
    engine::Transform* lunch = mLunchNode ? mLunchNode.get() : transform();
    engine::Transform* cannon = mCannon ? mCannon.get() : transform();
    BossShots::EffectUnder("weapon11", lunch, 1.0f);
    FireShot(lunch, cannon);
    --mAttackTimes;
    // A volley of 3 fires at 0, 1 and 2 intervals, and the next PreAttack comes attackCD after the
    // third shot.
    if (mAttackTimes >= 1)
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
    else
        BossAttackCycle::SchedulePreAttack(*this);
}
