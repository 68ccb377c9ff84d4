#include "world/BossTank.h"

#include "data/config/BossAttributeTemplate.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"
#include "world/BounceBomb.h"

void BossTank::Declare(engine::ComponentDecl<BossTank>& d) {
    d.Name("BossTank").Base<Boss>().Field("isLookAtTarget", &BossTank::isLookAtTarget);
}

void BossTank::Awake() {
    Boss::Awake();
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossTank::OnDestroy() {
    if (mFollowNode) engine::Object::Destroy(mFollowNode->gameObject());
    Boss::OnDestroy();
}

void BossTank::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "body");
    mWheelRoot = BossBodyMotion::DirectChild(transform(), "wheel");
    mCannon = BossBodyMotion::AnyChild(transform(), "cannon");
    if (!mFollowNode) mFollowNode = BossShots::MakeFollowNode("__BossCar__FollowNode")->transform();
    mLunchNode = BossBodyMotion::AnyChild(transform(), "lunch");
}

void BossTank::Update() {
    Boss::Update();
    BossShots::KeepFollowNode(mFollowNode.get(), transform()->position().z);
    const engine::Transform* player = target.get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    BossBodyMotion::Drive(mBodyRoot.get(), mWheelRoot.get(), mVelocity, dt, engine::Time::time());
    if (isLookAtTarget) BossBodyMotion::TurnCannon(mCannon.get(), player->position(), dt);
}

void BossTank::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossTank::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    if (mCannon) engine::tween::DORotateQuaternion(mCannon.get(), startCannonRotation, 0.8f);
}

void BossTank::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

bool BossTank::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

bool BossTank::HostCanUseWeapon() const { return true; }

void BossTank::PreAttack() {
    if (!attribute) return;
    mAttackTimes = BossAttackCycle::RandomVolley(attribute->attackMinComb, attribute->attackMaxComb);
    ExcuteAttack();
}

void BossTank::ExcuteAttack() {
    FireBomb();
    --mAttackTimes;
    if (mAttackTimes >= 1)
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
    else
        BossAttackCycle::SchedulePreAttack(*this);
}

void BossTank::FireBomb() {
    SampleSound2D::PlayEffect("1028");
    engine::Transform* lunch = mLunchNode ? mLunchNode.get() : transform();
    engine::Transform* cannon = mCannon ? mCannon.get() : transform();
    BossShots::EffectUnder("weapon11", lunch, 1.0f);
    engine::GameObject* shot = BossShots::ShotObject("grenade", mFollowNode.get());
    BounceBomb* bomb = shot->AddComponent<BounceBomb>();
    bomb->ATK = GetATK();
    bomb->boss = this;
    shot->transform()->SetPosition(lunch->position());
    engine::Rigidbody* rb = BossShots::AddBody(shot, true, engine::Vector3(0, 0, mVelocity.z));
    // Each bomb lands at its own distance and drifts a little to one side.
    const float strength = 10.0f + engine::Random::Range(-5.0f, 10.0f);
    const engine::Vector3 drift(engine::Random::Range(-2.5f, 2.5f), 0, 0);
    rb->AddForce(cannon->forward() * strength + drift, engine::ForceMode::Impulse);
}
