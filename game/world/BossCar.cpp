#include "world/BossCar.h"

#include "data/config/BossAttributeTemplate.h"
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

void BossCar::Declare(engine::ComponentDecl<BossCar>& d) {
    d.Name("BossCar").Base<Boss>().Field("isLookAtTarget", &BossCar::isLookAtTarget);
}

void BossCar::Awake() {
    Boss::Awake();
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossCar::OnDestroy() {
    if (mFollowNode) engine::Object::Destroy(mFollowNode->gameObject());
    Boss::OnDestroy();
}

void BossCar::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "body");
    mWheelRoot = BossBodyMotion::DirectChild(transform(), "wheel");
    mCannon = BossBodyMotion::AnyChild(transform(), "cannon");
    if (!mFollowNode) mFollowNode = BossShots::MakeFollowNode("__BossCar__FollowNode")->transform();
    mLunchNode = BossBodyMotion::AnyChild(transform(), "lunch");
}

void BossCar::Update() {
    Boss::Update();
    BossShots::KeepFollowNode(mFollowNode.get(), transform()->position().z);
    const engine::Transform* player = target.get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    BossBodyMotion::Drive(mBodyRoot.get(), mWheelRoot.get(), mVelocity, dt, engine::Time::time());
    if (isLookAtTarget) BossBodyMotion::TurnCannon(mCannon.get(), player->position(), dt);
}

void BossCar::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossCar::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    if (mCannon) engine::tween::DORotateQuaternion(mCannon.get(), startCannonRotation, 0.8f);
}

void BossCar::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

bool BossCar::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

void BossCar::PreAttack() {
    if (!attribute) return;
    mAttackTimes = BossAttackCycle::RandomVolley(attribute->attackMinComb, attribute->attackMaxComb);
    ExcuteAttack();
}

void BossCar::ExcuteAttack() {
    FireGrenade();
    --mAttackTimes;
    if (mAttackTimes >= 1)
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
    else
        BossAttackCycle::SchedulePreAttack(*this);
}

void BossCar::FireGrenade() {
    SampleSound2D::PlayEffect("1028");
    engine::Transform* lunch = mLunchNode ? mLunchNode.get() : transform();
    engine::Transform* cannon = mCannon ? mCannon.get() : transform();
    BossShots::EffectUnder("weapon11", lunch, 1.0f);
    engine::GameObject* shot = BossShots::ShotObject("grenade01", mFollowNode.get());
    Grenade* grenade = shot->AddComponent<Grenade>();
    grenade->ATK = GetATK();
    grenade->boss = this;
    shot->transform()->SetPosition(lunch->position());
    engine::Rigidbody* rb = BossShots::AddBody(shot, true, engine::Vector3(0, 0, mVelocity.z));
    rb->AddForce(cannon->forward() * 32.0f, engine::ForceMode::Impulse);
}
