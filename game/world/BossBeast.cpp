/*
 * Runs a beast that tracks the player with its head and lobs grenades in a self-renewing loop.
 * Play schedules PreAttack, which sizes the volley and starts the attack animation; ExcuteAttack
 * then fires and reschedules itself until mAttackTimes runs out, and hands back to PreAttack. A
 * near-host phase cuts that loop and stops the head tracking, and its end restarts both. Init
 * finds the nodes that the other methods use, and those that may be missing are checked or
 * replaced by the boss's own transform.
 */
#include "world/BossBeast.h"

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"
#include "world/Grenade.h"

namespace {
constexpr float kFirstShotDelay = 0.75f;  // the jaws open before the first grenade
constexpr float kCrossFade = 0.15f;
// World y held during a near-host phase; OnNearHostOver returns to the template's driveHeight.
constexpr float kNearHeight = 3.0f;
}  // namespace

void BossBeast::Declare(engine::ComponentDecl<BossBeast>& d) {
    d.Name("BossBeast").Base<Boss>().Field("isLookAtTarget", &BossBeast::isLookAtTarget);
}

void BossBeast::Awake() {
    Boss::Awake();
    // Must happen before Play, whose first scheduled call looks PreAttack up by name.
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossBeast::OnDestroy() {
    // Init made this node, so this component also has to destroy it.
    if (mFollowNode) engine::Object::Destroy(mFollowNode->gameObject());
    Boss::OnDestroy();
}

void BossBeast::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "root");
    // A repeated Init keeps the existing node; making another would lose the reference OnDestroy
    // needs.
    if (!mFollowNode) mFollowNode = BossShots::MakeFollowNode("__BossBeast__FollowNode")->transform();
    mLookAtNode = BossBodyMotion::AnyChild(transform(), "LookAt");
    mAnimator = gameObject()->GetComponent<engine::Animator>();
    transform()->SetLocalRotation(engine::Quaternion::Euler(-15, 0, 0));
    onDeath.Add(this, &BossBeast::Fall);
}

void BossBeast::Update() {
    Boss::Update();
    // Comes before the target check, so the follow node gets the boss's z even when there is no
    // player.
    BossShots::KeepFollowNode(mFollowNode.get(), transform()->position().z);
    if (!target) return;
    BossBodyMotion::Stride(mBodyRoot.get(), mVelocity, engine::Time::deltaTime(), engine::Time::time());
}

// The head closes a share of the remaining angle each frame: at 60 frames per second 4 x dt is
// about 0.067, so it trails a swerving player.
void BossBeast::LateUpdate() {
    const engine::Transform* player = target.get();
    if (!player || !isLookAtTarget) return;
    // The mouth aims below the player, so grenades lobbed from it come down on the road.
    BossBodyMotion::TurnLookAt(mLookAtNode.get(), player->position() - engine::Vector3(0, 16, 0),
                               4.0f * engine::Time::deltaTime());
}

void BossBeast::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossBeast::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    engine::tween::DOMoveY(transform(), kNearHeight, 0.5f);
}

void BossBeast::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
    // Undoes the height change of OnNearHostBegin; without a template row the beast goes to height
    // 0.
    engine::tween::DOMoveY(transform(), templateRow ? templateRow->driveHeight : 0.0f, 0.5f);
}

// mAttackTimes stays above 0 from PreAttack to the last grenade, so the answer is no during a
// volley, including the wait for the first shot. Cut does not reset this counter.
bool BossBeast::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

// Without a phase row nothing is scheduled, and the cycle rests until Play or OnNearHostOver
// starts it again.
void BossBeast::PreAttack() {
    if (!attribute) return;
    mAttackTimes = BossAttackCycle::RandomVolley(attribute->attackMinComb, attribute->attackMaxComb);
    if (mAnimator) mAnimator->CrossFadeInFixedTime("attack01", kCrossFade);
    BossAttackCycle::ScheduleShot(*this, kFirstShotDelay);
}

void BossBeast::ExcuteAttack() {
    FireGrenade();
    --mAttackTimes;
    // A volley of 3 fires 0.75 s after PreAttack and then twice more at attackCombInterval;
    // attackCD counts from the last grenade, not from the start of the volley.
    if (mAttackTimes > 0) {
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
        return;
    }
    if (mAnimator) mAnimator->CrossFadeInFixedTime("attack03", kCrossFade);
    BossAttackCycle::SchedulePreAttack(*this);
}

void BossBeast::FireGrenade() {
    SampleSound2D::PlayEffect("1028");
    engine::Transform* mouth = mLookAtNode ? mLookAtNode.get() : transform();
    BossShots::EffectUnder("boss03_fire", mouth, 1.0f, engine::Vector3(0, 0, 2));
    engine::GameObject* shot = BossShots::ShotObject("grenade01", mFollowNode.get());
    Grenade* grenade = shot->AddComponent<Grenade>();
    grenade->ATK = GetATK();
    grenade->boss = this;
    shot->transform()->SetPosition(mouth->position() + mouth->forward() * 2.0f);
    // The body gets the boss's forward speed, so the impulse below throws the grenade relative to
    // the running beast.
    engine::Rigidbody* rb = BossShots::AddBody(shot, true, engine::Vector3(0, 0, mVelocity.z));
    rb->AddForce(mouth->forward() * 32.0f, engine::ForceMode::Impulse);
}

void BossBeast::Fall() {
    // Runs while the boss dies, before its component goes: the tweens and the
    // animator outlive it on the object.
    using engine::tween::Ease;
    // The same pose as StrideLean at zero side speed, so any lean is straightened out.
    if (mBodyRoot)
        engine::tween::DOLocalRotate(mBodyRoot.get(), engine::Vector3(0, 180, 0), 0.3f).SetEase(Ease::Linear);
    engine::Transform* self = transform();
    // The distance equals one second of travel. With OutSine over 1.5 s the slide starts at about
    // 1.05 times the running speed and brakes to a stop: at 30 it covers 30 units, starting near
    // 31 per second.
    engine::tween::DOMoveZ(self, self->position().z + mVelocity.z, 1.5f).SetEase(Ease::OutSine);
    engine::tween::DOLocalRotate(self, engine::Vector3(0, 0, 0), 0.3f).SetEase(Ease::Linear);
    if (mAnimator) mAnimator->CrossFadeInFixedTime("dead", kCrossFade);
}
