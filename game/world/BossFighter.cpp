/*
 * Hovers the fighter and lays plasma bullets one at a time, in volleys run by scheduled steps.
 * PreAttack takes the shot count and the chance of an accelerating bullet from the attribute row,
 * and ExcuteAttack fires and schedules itself until the count is used up, then schedules the next
 * PreAttack. The same count holds back the near-host phase, which therefore begins between
 * volleys. Aiming at the player is on from Play and pauses while that phase lasts.
 */
#include "world/BossFighter.h"

#include "data/config/BossAttributeTemplate.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/AccBullet.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"
#include "world/Bullet.h"

namespace {
constexpr float kBulletSpeed = 12.0f;
constexpr float kAimedShare = 0.1f;  // bullets laid right on the player's line
constexpr float kFieldHalfWidth = 6.0f;
}  // namespace

void BossFighter::Declare(engine::ComponentDecl<BossFighter>& d) {
    d.Name("BossFighter")
        .Base<Boss>()
        .Field("nearHeight", &BossFighter::nearHeight)
        .Field("isLookAtTarget", &BossFighter::isLookAtTarget);
}

void BossFighter::Awake() {
    Boss::Awake();
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossFighter::OnDestroy() {
    // Ends the sound that Init started.
    BossShots::StopSound("1029");
    Boss::OnDestroy();
}

void BossFighter::Init() {
    Boss::Init();
    engine::Transform* self = transform();
    mBodyRoot = BossBodyMotion::DirectChild(self, "body");
    firepoint1 = BossBodyMotion::AnyChild(self, "c1");
    firepoint2 = BossBodyMotion::AnyChild(self, "c2");
    firepoint3 = BossBodyMotion::AnyChild(self, "c3");
    firepoint4 = BossBodyMotion::AnyChild(self, "c4");
    mLunchNode = BossBodyMotion::AnyChild(self, "lunch");
    SampleSound2D::PlayEffect("1029");
}

void BossFighter::Update() {
    Boss::Update();
    const engine::Transform* player = target.get();
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    BossBodyMotion::Hover(mBodyRoot.get(), engine::Time::time());
    // The hover above goes on in the near-host phase, but the aim must rest while a tween turns
    // the body back to startBodyRotation.
    if (!isLookAtTarget) return;
    BossBodyMotion::HoverAim(mBodyRoot.get(), player->position(), mVelocity.x, 3.0f * dt);
    mShootTargetX = engine::Mathf::Lerp(mShootTargetX, player->position().x, engine::Mathf::Clamp01(3.0f * dt));
}

void BossFighter::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossFighter::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    if (mBodyRoot) engine::tween::DORotateQuaternion(mBodyRoot.get(), startBodyRotation, 0.8f);
}

void BossFighter::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

// The count reaches 0 only with the last shot of a volley, so the phase waits for it: with the
// base condition met at 10 seconds and the volley ending at 12, it begins at 12. The Cut in
// OnNearHostBegin then meets a waiting PreAttack, not a half-fired volley.
bool BossFighter::CanBeginNearHost() const { return Boss::CanBeginNearHost() && mAttackTimes <= 0; }

void BossFighter::PreAttack() {
    if (!attribute) return;
    mAttackTimes = mMaxAttackTimes = attribute->attackMinComb;
    // attackMaxComb serves here as a percentage, not as a number of shots.
    accelerateProbability = attribute->attackMaxComb;
    mShootTargetX = BossAttackCycle::PlayerPosition(*this).x;
    SampleSound2D::PlayEffect("1030");
    ExcuteAttack();
}

// The shot goes off before the count drops, so a count of 0 still fires once. The sound started in
// PreAttack lasts through the volley and fades after its last shot.
void BossFighter::ExcuteAttack() {
    FireBullet();
    --mAttackTimes;
    if (mAttackTimes > 0) {
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
        return;
    }
    BossAttackCycle::SchedulePreAttack(*this);
    BossShots::FadeOutSound("1030");
}

void BossFighter::FireBullet() {
    // The flash shows at each fire point the model has, though a call lays just one bullet.
    for (const engine::Ref<engine::Transform>& point : {firepoint1, firepoint2, firepoint3, firepoint4})
        if (point) BossShots::EffectUnder("weapon15", point.get(), 0.5f);
    // A whole number from 0 to 99 against the row's percentage.
    const bool accelerating = engine::Random::Range(0, 100) < accelerateProbability;
    engine::GameObject* shot = BossShots::ShotObject(accelerating ? "HuanPi/bulletBlue/PlasmaRed_Big_Projectile"
                                                                  : "HuanPi/bulletBlue/PlasmaOceanBlue_Big_Projectile",
                                                     nullptr);
    BossShots::AddBody(shot, false, engine::Vector3(0, 0, kBulletSpeed));
    // Both kinds are handled as a Bullet from here on, so position, owner and damage are set in
    // one place.
    Bullet* bullet = accelerating ? shot->AddComponent<AccBullet>() : shot->AddComponent<Bullet>();
    const engine::Vector3 lunch = mLunchNode ? mLunchNode->position() : transform()->position();
    // About one bullet in ten takes the player's x at this moment; the others are spread evenly
    // between -6 and 6. The launch node gives only height and z, so bullets do not start at its x.
    const float x = engine::Random::value() < kAimedShare ? BossAttackCycle::PlayerPosition(*this).x
                                                          : engine::Random::Range(-kFieldHalfWidth, kFieldHalfWidth);
    shot->transform()->SetPosition(engine::Vector3(x, lunch.y, lunch.z));
    bullet->boss = this;
    // The plasma keeps the row's damage: the rebirth buff that weakens the boss
    // does not reach it.
    bullet->ATK = attribute ? attribute->ATK : 0;
}
