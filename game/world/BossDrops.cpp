// What the boss lays on the road: rocket pickups at a fixed spacing and,
// while the player is hurt, heal pickups.
#include <algorithm>

#include "data/config/BossAttributeTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "world/Boss.h"
#include "world/HealProp.h"
#include "world/MotorcycleHost.h"

namespace {
constexpr const char* kRocketPickup = "Entities/Boss/rocket";
constexpr const char* kHealPickup = "Entities/Boss/XueBao";
// A drop point is requested once it is this close ahead of the boss.
constexpr float kDropLookAhead = 50.0f;
}  // namespace

// Pickups lie on the other side of the middle from the boss's target x, at half its distance: a
// followTargetX of 3 gives x -1.5.
engine::Vector3 Boss::DropPoint(float z) const { return engine::Vector3(-0.5f * followTargetX, 0, z); }

void Boss::UpdateRocketDrop() {
    // One request is out at a time. With the boss at z 200, a drop point at 240 is requested now,
    // while one at 260 waits until the boss has passed 210.
    if (rocketRequestPending_ || nextWeaponGenerateZ >= transform()->position().z + kDropLookAhead) return;
    // Raised before the load starts, so that a load completing at once still leaves the flag down.
    rocketRequestPending_ = true;
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(kRocketPickup));
    load->Completed([this](engine::PrefabLoad& op) { OnRocketPickupLoaded(op.result.get()); }, LifetimeToken());
}

void Boss::OnRocketPickupLoaded(engine::GameObject* prefab) {
    rocketRequestPending_ = false;
    // Keeps the spot this load was made for, since the next line moves the counter on.
    const float z = nextWeaponGenerateZ;
    nextWeaponGenerateZ += GetGenerateRocketInterval();
    if (!prefab) {
        // Without the pickup the drop point is passed over, not asked for again.
        engine::Debug::LogError(std::string("Boss: the rocket pickup \"") + kRocketPickup + "\" is missing");
        return;
    }
    engine::GameObject* pickup = engine::Instantiate(prefab);
    if (!pickup) return;
    pickup->SetActive(true);
    GameManager::PlayITOEffect("daoju", pickup->transform(), 0.0f);
    pickup->transform()->SetPosition(DropPoint(z));
    engine::Object::Destroy(pickup, 20.0f);
    // Holds off a change of side for two seconds after a drop.
    PostponeSway();
}

// Heals start below the threshold and stop above it, so a value exactly on it changes nothing:
// with a threshold of 0.5, 0.49 starts them, 0.5 lets them go on and 0.51 ends them.
void Boss::UpdateHealDrop() {
    MotorcycleHost* motor = host.get();
    if (!motor || !attribute) return;
    const float hp = motor->HPProgress();
    const float threshold = attribute->generateXueBaoPercentage;
    const float z = transform()->position().z;
    if (!isXueBaoGenerating) {
        if (hp < threshold) {
            isXueBaoGenerating = true;
            // The first heal lies a full interval ahead. From z 100 with an interval of 80 the
            // spot is 180, requested once the boss has passed 130.
            nextXueBaoGenerateZ = z + attribute->generateXueBaoInterval;
        }
        return;
    }
    const bool recovered = hp > threshold;
    if (!healRequestPending_ && nextXueBaoGenerateZ < z + kDropLookAhead) {
        healRequestPending_ = true;
        auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(kHealPickup));
        load->Completed([this](engine::PrefabLoad& op) { OnHealPickupLoaded(op.result.get()); }, LifetimeToken());
    }
    // Cleared after the request above, so the frame that sees the recovery can still ask for one
    // last heal.
    if (recovered) isXueBaoGenerating = false;
}

void Boss::OnHealPickupLoaded(engine::GameObject* prefab) {
    healRequestPending_ = false;
    const float z = nextXueBaoGenerateZ;
    // A row without a spacing would lay every pickup on the same spot; one
    // metre apart at least.
    const float interval = attribute ? std::max(attribute->generateXueBaoInterval, 1.0f) : 1.0f;
    nextXueBaoGenerateZ += interval;
    if (!prefab) {
        engine::Debug::LogError(std::string("Boss: the heal pickup \"") + kHealPickup + "\" is missing");
        return;
    }
    engine::GameObject* pickup = engine::Instantiate(prefab);
    if (!pickup) return;
    pickup->SetActive(true);
    HealProp* heal = pickup->GetComponent<HealProp>();
    // A pickup prefab without the component gets one here, so the percentage below has somewhere
    // to go.
    if (!heal) heal = pickup->AddComponent<HealProp>();
    heal->healPercentage = attribute ? attribute->xueBaoHealPercentage : 0.0f;
    GameManager::PlayITOEffect("daoju_xuebao", pickup->transform(), 0.0f);
    pickup->transform()->SetPosition(DropPoint(z));
    engine::Object::Destroy(pickup, 10.0f);
    PostponeSway();
}
