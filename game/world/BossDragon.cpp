/*
 * Runs the dragon's fireball volleys as a loop of scheduled steps. Play schedules PreAttack, which
 * loads the shot count and goes straight into ExcuteAttack; that fires one ball and schedules
 * either itself or, after the last shot, the next PreAttack with the other attackMode. The
 * near-host phase cuts the loop and a new volley is scheduled when it ends. The follow node handed
 * to each shot is made in Init, kept up with the boss in Update and destroyed with it.
 */
#include "world/BossDragon.h"

#include "data/config/BossAttributeTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"
#include "world/Fireball1.h"
#include "world/Fireball2.h"

void BossDragon::Declare(engine::ComponentDecl<BossDragon>& d) {
    d.Name("BossDragon")
        .Base<Boss>()
        .Field("attackMode", &BossDragon::attackMode)
        .Field("isLookAtTarget", &BossDragon::isLookAtTarget);
}

void BossDragon::Awake() {
    Boss::Awake();
    // Both steps are registered before Play, so the later Schedule calls have something to run.
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
    mAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
}

void BossDragon::OnDestroy() {
    // Init makes the node without naming a parent, so it is destroyed here explicitly.
    if (mFollowNode) engine::Object::Destroy(mFollowNode->gameObject());
    Boss::OnDestroy();
}

void BossDragon::Init() {
    Boss::Init();
    mBodyRoot = BossBodyMotion::DirectChild(transform(), "body");
    mWheelRoot = BossBodyMotion::DirectChild(transform(), "wheel");
    mCannon = BossBodyMotion::AnyChild(transform(), "cannon");
    // A repeated Init keeps the node it already has instead of leaving a second one behind.
    if (!mFollowNode) mFollowNode = BossShots::MakeFollowNode("__BossCar__FollowNode")->transform();
    mLunchNode = BossBodyMotion::AnyChild(transform(), "lunch");
    if (!mAnimator) mAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
    // The kill removes this component in the same call that raises the
    // death, so the death animation is started right there.
    onDeath.Add(this, &BossDragon::PlayDie);
}

void BossDragon::Update() {
    Boss::Update();
    BossShots::KeepFollowNode(mFollowNode.get(), transform()->position().z);
    if (const engine::Transform* player = target.get()) {
        BossBodyMotion::Drive(mBodyRoot.get(), mWheelRoot.get(), mVelocity, engine::Time::deltaTime(),
                              engine::Time::time());
        if (isLookAtTarget && mCannon) mCannon->LookAt(player->position());
    }
    if (!alive()) PlayDie();
}

void BossDragon::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossDragon::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    // attackMode changes only at the end of a volley, so one cut short here is started again in
    // the same mode, with a full count from PreAttack.
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
}

void BossDragon::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossDragon::PreAttack() {
    if (!attribute) return;
    // For the dragon attackMinComb is the number of shots in a volley; attackMaxComb is read in
    // FireFireball as the speed of the ball.
    mAttackTimes = attribute->attackMinComb;
    ExcuteAttack();
}

// The shot goes off before the count drops, so a count of 0 still fires once. A count of 3 fires
// with 3, 2 and 1 to go and then ends the volley. The attack animation is raised only while more
// shots are to come, so a volley of one does not raise it.
void BossDragon::ExcuteAttack() {
    FireFireball();
    --mAttackTimes;
    if (mAttackTimes > 0) {
        BossAttackCycle::ScheduleShot(*this, BossAttackCycle::CombInterval(*this));
        SetAttacking(true);
        return;
    }
    SetAttacking(false);
    attackMode = attackMode == 0 ? 1 : 0;
    BossAttackCycle::SchedulePreAttack(*this);
}

void BossDragon::SetAttacking(bool attacking) {
    // The animator is told only about changes. Without an animator isAttacking stays as it is, so
    // it keeps matching what was last sent.
    if (!mAnimator || isAttacking == attacking) return;
    mAnimator->SetBool("Attack", attacking);
    isAttacking = attacking;
}

void BossDragon::PlayDie() {
    if (mAnimator) mAnimator->SetTrigger("Die");
}

void BossDragon::FireFireball() {
    SampleSound2D::PlayEffect("1028");
    // A model without a "lunch" node fires from the boss's own position.
    engine::Transform* lunch = mLunchNode ? mLunchNode.get() : transform();
    BossShots::EffectUnder("weapon11", lunch, 1.0f);
    engine::GameObject* shot = BossShots::ShotObject("fireball", mFollowNode.get());
    const engine::Vector3 from = lunch->position();
    const float speed = attribute ? static_cast<float>(attribute->attackMaxComb) : 0.0f;
    // Fireballs keep the row's damage: the rebirth buff that weakens the boss
    // does not reach them.
    const int atk = attribute ? attribute->ATK : 0;
    if (attackMode == 0) {
        Fireball1* ball = shot->AddComponent<Fireball1>();
        ball->ATK = atk;
        ball->boss = this;
        // The player's x is read once, at the shot; height and z come from the launch point. With
        // attackMaxComb at 10 the ball starts at (0, 0, -10).
        shot->transform()->SetPosition(engine::Vector3(BossAttackCycle::PlayerPosition(*this).x, from.y, from.z));
        BossShots::AddBody(shot, false, engine::Vector3(0, 0, -speed));
    } else {
        Fireball2* ball = shot->AddComponent<Fireball2>();
        ball->ATK = atk;
        ball->boss = this;
        shot->transform()->SetPosition(engine::Vector3(0, from.y, from.z));
        // The crossing ball starts in the middle, at x 0, and goes to either side with even odds.
        const float side = engine::Random::value() < 0.5f ? -speed : speed;
        BossShots::AddBody(shot, false, engine::Vector3(side, 0, 0));
    }
}
