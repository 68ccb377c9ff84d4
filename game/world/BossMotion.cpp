// The boss on the road: following the player, keeping its lead, swaying
// across the road, the near-host phase and the player's attacks on it.
#include <algorithm>
#include <cmath>

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "dialogs/Tips.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/SampleSound2D.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/MotorcycleHost.h"

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The speed a boss pulls away at while closer than its distance.
constexpr float kPullAwaySpeed = 80.0f;
}  // namespace

// Moves vz towards a wanted speed by the share dt, held to 1 so that a long frame cannot
// overshoot: from 20 towards 80 with dt 0.1 it gives 26.
float Boss::NextForwardSpeed(float vz, float zDistance, float keepDistance, bool nearHost, float hostVz,
                             float cruise, float dt) {
    const float c = Clamp01(dt);
    // A boss more than 2 behind the player catches up at twice the player's speed, but at least
    // 80. This is tested first, so it also holds in the near-host phase.
    if (zDistance < -2.0f) return vz + c * (std::max(2.0f * hostVz, kPullAwaySpeed) - vz);
    // Inside its distance during the phase, the boss takes the player's speed at once, without
    // easing, so the gap stays as it is.
    if (zDistance < keepDistance && nearHost) return hostVz;
    const float wanted = zDistance < keepDistance ? kPullAwaySpeed : cruise;
    return vz + c * (wanted - vz);
}

void Boss::Update() {
    if (!isPlaying) return;
    const float dt = engine::Time::deltaTime();
    if (target) StepMotion(dt);
    // The drops come after the move, so they measure from the boss's new position.
    UpdateRocketDrop();
    UpdateHealDrop();
}

void Boss::StepMotion(float dt) {
    engine::Transform* self = transform();
    engine::Vector3 position = self->position();
    const float zDistance = position.z - target->position().z;
    // Goes before the speed is chosen, because it can change isNearHost and keepDistance, which
    // are both used below.
    UpdateNearHost(zDistance, dt);

    float cruise = 0.0f;
    MotorcycleHost* motor = host.get();
    if (motor && motor->alive()) {
        if (const engine::Rigidbody* rb = motor->mainRigidbody()) hostVelocityZ = rb->velocity().z;
        // A boss beyond its distance cruises at a tenth of the player's speed and so drops back.
        // Once keepDistance is below 5 in the near-host phase it takes nine tenths and closes in
        // gently: with the player at 40 that is 36 instead of 4.
        cruise = hostVelocityZ * 0.1f;
        if (isNearHost && zDistance > keepDistance && keepDistance < 5.0f) cruise = hostVelocityZ * 0.9f;
    }
    followLerp = Clamp01(followLerp + dt);
    mVelocity.z = NextForwardSpeed(mVelocity.z, zDistance, keepDistance, isNearHost, hostVelocityZ, cruise, dt);
    // The square of followLerp eases the boss into a new side over one second. With a forward
    // speed of 40, followLerp 0.5 and 3 units to go, the sideways speed is 3.
    mVelocity.x = mVelocity.z * followLerp * followLerp * (followTargetX - position.x) * 0.1f;
    position += mVelocity * dt;
    self->SetPosition(position);
    HostAttack();
}

// Changes side only when the boss is within 0.3 of its target x, and then on one call in two.
// Resetting followLerp makes the sideways speed start again from zero.
void Boss::OnRandomFollow() {
    if (std::abs(transform()->position().x - followTargetX) > 0.3f) return;
    if (engine::Random::Range(0, 2) != 0) return;
    followLerp = 0;
    followTargetX = -followTargetX;
}

void Boss::PostponeSway() {
    // The old repeat is cancelled first; otherwise each pickup would add another timer.
    CancelInvoke("OnRandomFollow");
    InvokeRepeating("OnRandomFollow", 2.0f, 1.0f);
}

// ---- near-host phase -----------------------------------------------------------------

bool Boss::CanBeginNearHost() const { return attribute && nearHostTimer > attribute->nearInterval; }
bool Boss::HostCanUseWeapon() const { return true; }

void Boss::OnNearHostBegin() {
    isNearHost = true;
    nearHostTimer = 0;
}

void Boss::OnNearHostOver() {
    isNearHost = false;
    nearHostTimer = 0;
    // UpdateNearHost has been pulling keepDistance down, so the row's value is put back and the
    // boss draws away again.
    keepDistance = attribute ? attribute->keepDistance : keepDistance;
}

// nearHostTimer measures both the wait and the phase itself, which is why OnNearHostBegin and
// OnNearHostOver each set it to 0.
void Boss::UpdateNearHost(float zDistance, float dt) {
    if (!isNeedNearHost) return;
    if (!isNearHost) {
        nearHostTimer += dt;
        if (CanBeginNearHost()) OnNearHostBegin();
        return;
    }
    // Sets the distance just inside the present gap, so the boss drops back little by little: with
    // a gap of 20, nearHostDistance 4 and dt 0.1 it becomes 18.4.
    if (zDistance > nearHostDistance) keepDistance = zDistance + Clamp01(dt) * (nearHostDistance - zDistance);
    nearHostTimer += dt;
    if (attribute && nearHostTimer > attribute->nearDuration) OnNearHostOver();
    if (zDistance < 5.0f && isBossFirstNeatHost) ShowFirstNearHost();
}

void Boss::ShowFirstNearHost() {
    // Cleared and stored before the tip, so the slow motion is not started again on the next
    // frame.
    isBossFirstNeatHost = false;
    engine::PlayerPrefs::SetInt("isBossFirstNeatHost", 0);
    Tips::Show(GameManager::GetText("@30008"), 500, 32, 2);
    const auto config = GameManager::config();
    const float scale = config && config->constant ? config->constant->BulletTime_timeScale : 0.3f;
    GameManager::SetTimeScale(scale, 0.3f, 0);
    // OverFirstNearHost brings the time scale back to 1; without it the game would stay slowed.
    Invoke("OverFirstNearHost", 0.3f);
}

void Boss::OverFirstNearHost() { GameManager::SetTimeScale(1, 0.3f, 0); }

// ---- the player's attacks ----------------------------------------------------------------

void Boss::HostAttack() {
    MotorcycleHost* motor = host.get();
    if (!motor || !motor->alive() || !HostCanUseWeapon()) return;
    Driver* rider = motor->driver();
    if (!rider || !rider->CanAttack() || !rider->weapon()) return;
    // A gun has no distance check here. Other weapons need a gap along z below their reach,
    // whatever the sideways gap, and a missing row means reach 0, which rules out the attack.
    if (rider->weapon()->type == WeaponType::gun) {
        motor->Attack(this);
        return;
    }
    const WeaponAttributeTemplate* row = rider->weaponAttribute().get();
    const float reach = row ? row->attackDistance : 0.0f;
    if (std::abs(transform()->position().z - motor->transform()->position().z) >= reach) return;
    motor->Attack(this);
    SampleSound2D::PlayEffect("1036");
}
