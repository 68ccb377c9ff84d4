/*
 * Hovers the drone and fires its two cannons together in waves. PreAttack fixes the centre of the
 * sweep and the wave and shot counts, then ExcuteAttack fires and schedules itself until the last
 * wave is done and the next PreAttack is due. AimPoint works from those same counters, so they
 * change only after the beams of a shot have been fired. The near-host phase cuts the schedule,
 * and the attack after it starts again from the first wave.
 */
#include "world/BossDrone.h"

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/BossAttackCycle.h"
#include "world/BossBodyMotion.h"
#include "world/BossShots.h"

void BossDrone::Declare(engine::ComponentDecl<BossDrone>& d) {
    d.Name("BossDrone")
        .Base<Boss>()
        .Field("isLookAtTarget", &BossDrone::isLookAtTarget)
        .Field("nearHeight", &BossDrone::nearHeight);
}

void BossDrone::Awake() {
    Boss::Awake();
    BossAttackCycle::Register(*this, [this] { PreAttack(); }, [this] { ExcuteAttack(); });
}

void BossDrone::OnDestroy() {
    // Init starts this sound, so it is stopped when the boss goes.
    BossShots::StopSound("1029");
    Boss::OnDestroy();
}

void BossDrone::Init() {
    Boss::Init();
    engine::Transform* self = transform();
    mBodyRoot = BossBodyMotion::DirectChild(self, "body");
    mCannon1 = BossBodyMotion::AnyChild(self, "cannon1");
    mCannon2 = BossBodyMotion::AnyChild(self, "cannon2");
    mLunchNode1 = BossBodyMotion::AnyChild(self, "lunch1");
    mLunchNode2 = BossBodyMotion::AnyChild(self, "lunch2");
    hitDirection1 = BossBodyMotion::AnyChild(self, "hitdirection1");
    hitDirection2 = BossBodyMotion::AnyChild(self, "hitdirection2");
    SampleSound2D::PlayEffect("1029");
}

void BossDrone::Update() {
    Boss::Update();
    const engine::Transform* player = target.get();
    if (!player) return;
    BossBodyMotion::Hover(mBodyRoot.get(), engine::Time::time());
    // Hovering goes on in the near-host phase but aiming does not, since a tween is then turning
    // the same body back to startBodyRotation.
    if (isLookAtTarget)
        BossBodyMotion::HoverAim(mBodyRoot.get(), player->position(), mVelocity.x, engine::Time::deltaTime());
}

void BossDrone::Play() {
    Boss::Play();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
}

void BossDrone::OnNearHostBegin() {
    Boss::OnNearHostBegin();
    BossAttackCycle::Cut(*this);
    isLookAtTarget = false;
    engine::tween::DOMoveY(transform(), nearHeight, 0.5f);
    if (mBodyRoot) engine::tween::DORotateQuaternion(mBodyRoot.get(), startBodyRotation, 1.0f);
}

void BossDrone::OnNearHostOver() {
    Boss::OnNearHostOver();
    BossAttackCycle::SchedulePreAttack(*this);
    isLookAtTarget = true;
    // Undoes the move to nearHeight; without a template row the boss goes to height 0.
    engine::tween::DOMoveY(transform(), templateRow ? templateRow->driveHeight : 0.0f, 0.5f);
}

bool BossDrone::HostCanUseWeapon() const { return true; }

void BossDrone::PreAttack() {
    if (!attribute) return;
    // attackMaxComb is the number of waves here, and together with attackMinComb it also decides
    // the shots in each wave.
    mAttackWaves = attribute->attackMaxComb;
    currentAttackWave = 1;
    mAttackTimes = mMaxAttackTimes =
        BossAttackCycle::DroneShotsPerWave(attribute->attackMinComb, attribute->attackMaxComb);
    // The x is taken once for the whole attack, so the sweep keeps its centre while the player
    // steers. A player at x 0 or to the right of it gives initialWave 1, one on the left gives 0.
    mShootTargetX = BossAttackCycle::PlayerPosition(*this).x;
    initialWave = mShootTargetX >= 0 ? 1 : 0;
    SampleSound2D::PlayEffect("1030");
    ExcuteAttack();
}

// With 2 waves of 3 shots this runs 6 times: the count goes 3, 2, 1, is refilled for the second
// wave and runs down again. The gap between waves is the same interval as between shots. The sound
// started in PreAttack is faded out only after the last wave.
void BossDrone::ExcuteAttack() {
    FireBeams();
    --mAttackTimes;
    const float interval = BossAttackCycle::CombInterval(*this);
    if (mAttackTimes > 0) {
        BossAttackCycle::ScheduleShot(*this, interval);
        return;
    }
    if (currentAttackWave < mAttackWaves) {
        ++currentAttackWave;
        mAttackTimes = mMaxAttackTimes;
        BossAttackCycle::ScheduleShot(*this, interval);
        return;
    }
    BossAttackCycle::SchedulePreAttack(*this);
    BossShots::FadeOutSound("1030");
}

engine::Vector3 BossDrone::AimPoint(int beam) const {
    // A wave of no shots fires its single shot at the wave's first offsets.
    const BossAttackCycle::Beams b =
        BossAttackCycle::DroneBeams(initialWave, currentAttackWave, mAttackTimes, mMaxAttackTimes);
    const float offset = beam == 0 ? b.first : b.second;
    // Unlike the x, the player's z is read at each shot, so the beams keep landing half a unit
    // ahead. With mShootTargetX 2, an offset of -1.5 and the player at z 100, the point is (0.5,
    // 0, 100.5).
    return engine::Vector3(mShootTargetX + offset, 0, BossAttackCycle::PlayerPosition(*this).z + 0.5f);
}

void BossDrone::FireBeam(engine::Transform* cannon, engine::Transform* lunch, engine::Transform* hitDirection,
                         const engine::Vector3& aim) {
    // This is a local position, passed on as the offset under the cannon and the hit direction;
    // without a launch node the offset is zero.
    const engine::Vector3 muzzle = lunch ? lunch->localPosition() : engine::Vector3(0, 0, 0);
    if (cannon) {
        // The cannon is turned first, so the muzzle effect starts under a cannon that already
        // points at the aim.
        cannon->LookAt(aim);
        if (engine::Transform* fx = BossShots::EffectUnder("weapon11", cannon, 0.5f, muzzle))
            GameManager::TranslateEffectSimulationWorldToCustom(fx, cannon);
    }
    if (hitDirection) {
        hitDirection->LookAt(aim);
        BossShots::Tracer(hitDirection, muzzle);
    }
}

void BossDrone::FireBeams() {
    const engine::Vector3 first = AimPoint(0);
    const engine::Vector3 second = AimPoint(1);
    FireBeam(mCannon1.get(), mLunchNode1.get(), hitDirection1.get(), first);
    FireBeam(mCannon2.get(), mLunchNode2.get(), hitDirection2.get(), second);
    BossShots::EffectAt("saoshedibiao", first, 1.0f);
    BossShots::EffectAt("saoshedibiao", second, 1.0f);
    // The second beam is tried only if the first reports no hit, so one shot hurts the player at
    // most once. Both share mLastHitTime, which makes kHitGap hold across the two beams.
    if (!BossShots::StrafeHit(*this, first, mLastHitTime, kHitGap))
        BossShots::StrafeHit(*this, second, mLastHitTime, kHitGap);
}
