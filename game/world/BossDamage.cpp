// Hits on the boss: the rider's weapon with its life steal, reflected damage,
// hit points with their flash and phase change, the burst into pieces, and
// the rebirth buffs of a challenge-boss revival.
#include <algorithm>

#include "data/config/BossTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "framework/MaterialTool.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/Boss.h"
#include "world/Driver.h"
#include "world/MotorcycleHost.h"

// Damage is the rider's attack times one plus hostATKMul, so an attack of 40 with hostATKMul at
// 0.5 deals 60. Life steal and the hit effect come before TakeDamage, because a killing blow there
// detaches the renderers and destroys this component. A hit without an aggressor or a rider does
// nothing.
void Boss::BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int) {
    if (!alive()) return;
    Driver* rider = aggressor ? aggressor->driver() : nullptr;
    if (!rider) return;
    const int damage = WholePart((hostATKMul + 1.0f) * static_cast<float>(rider->ATK()));
    if (rider->WeaponFeatureUnlocked(WeaponFeatures::absorbHP)) {
        int heal = 0;
        if (rider->GetAbsorbHP(damage, heal)) {
            aggressor->SuckBlood(heal);
            if (gameSceneLevelInfo) gameSceneLevelInfo->ShowAbsorbHP(aggressor, heal);
        }
    }
    if (rider->weapon() && !rider->weapon()->hitEffect.empty())
        if (engine::Transform* fx = GameManager::PlayITOEffect(rider->weapon()->hitEffect, transform(), 1.0f))
            fx->SetPosition(hitPoint);
    TakeDamage(damage, aggressor, false);
}

// Reflected damage goes in as given, without the hostATKMul scaling, life steal or hit effect of
// BeAttacked.
void Boss::BeReboundAttacked(int atk, Motorcycle* aggressor) { TakeDamage(atk, aggressor, false); }

// HP stops at 0 while the display gets the full hit: 50 against 30 HP shows 50 and leaves 0. A
// boss that is no longer alive returns before the display, so later hits do not raise the death
// again.
void Boss::TakeDamage(int atk, Motorcycle* aggressor, bool isRocket) {
    if (!alive()) return;
    HP = std::max(0, HP - atk);
    if (gameSceneLevelInfo) gameSceneLevelInfo->ShowAttackBoss(this, atk, isRocket);
    if (HP > 0) {
        RefreshAttribute();
        FlashRed();
        return;
    }
    // Listeners are told before the burst, while the renderers still hang under the boss.
    onDeath.Invoke();
    BurstIntoPieces(aggressor);
}

void Boss::FlashRed() {
    MaterialTool::ChangeToOneColor(renderers, engine::Color(1, 0, 0, 1));
    MaterialTool::ChangeColorAsync(this, renderers, originRendererColors, 0.3f);
}

void Boss::BurstIntoPieces(Motorcycle* aggressor) {
    // Only the direction of mVelocity counts, not its size: (3, 0, 4) has length 5 and gives a
    // fling of (19.2, 0, 25.6).
    const engine::Vector3 fling = mVelocity.normalized() * 32.0f;
    for (engine::MeshRenderer* piece : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        MaterialTool::ChangeToOneColor({engine::Ref<engine::MeshRenderer>(piece)}, engine::Color(0.1f, 0.1f, 0.1f, 1));
        engine::Transform* t = piece->transform();
        // Each piece leaves the boss's hierarchy so that its own body can carry it away.
        t->SetParent(nullptr, true);
        engine::Rigidbody* rb = piece->gameObject()->GetComponent<engine::Rigidbody>();
        if (!rb) rb = piece->gameObject()->AddComponent<engine::Rigidbody>();
        rb->SetMass(16);
        rb->drag = 0.3f;
        rb->interpolation = engine::RigidbodyInterpolation::Interpolate;
        rb->SetVelocity(fling);
        // The pieces fly off the road; they are not kept for the rest of the run.
        engine::Object::Destroy(piece->gameObject(), 5.0f);
    }
    if (aggressor) aggressor->KilledAttackTarget();
    // Pending timers such as the sway must not fire on a dead boss, and with isPlaying false
    // Update neither moves it nor lays pickups. Destroy then takes the component, not the game
    // object.
    CancelInvoke();
    isPlaying = false;
    engine::Object::Destroy(this);
}

// Buffs pile up over revivals. The attack and HP amounts add up, so 0.2 taken twice gives 0.4,
// while the rocket factor multiplies, so 0.5 taken twice gives 0.25.
void Boss::AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff buff) {
    switch (buff) {
        case ChallengeBoss_HostRebirthBuff::Host_ATK_Up: hostATKMul += rebirthAmount_hostATKUp; break;
        case ChallengeBoss_HostRebirthBuff::Host_HP_Up: hostHpUpMul += rebirthAmount_hostHpUp; break;
        case ChallengeBoss_HostRebirthBuff::Rocket_More: generateRocketIntervalMul *= rebirthAmount_rocketMore; break;
        case ChallengeBoss_HostRebirthBuff::Boss_ATK_Down: bossATKMul -= rebirthAmount_bossAtkDown; break;
        case ChallengeBoss_HostRebirthBuff::Boss_HP_Down: {
            // The share is of the HP left now, not of the maximum: 0.2 of 500 takes 100 and leaves
            // 400.
            const int damage = WholePart(rebirthAmount_bossHPDown * static_cast<float>(HP));
            if (gameSceneLevelInfo) gameSceneLevelInfo->ShowAttackBoss(this, damage, false);
            HP -= damage;
            RefreshAttribute();
            FlashRed();
            break;
        }
    }
    MotorcycleHost* motor = host.get();
    const MotorcycleAttributeTemplate* row = motor ? motor->attribute().get() : nullptr;
    if (row) motor->AddHPMax(WholePart(hostHpUpMul * static_cast<float>(row->maxHP)));
}
