// The parts of a hit on a traffic vehicle that read the aggressor.
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/scene/Transform.h"
#include "world/Driver.h"
#include "world/MapUnitVehicle.h"
#include "world/Motorcycle.h"

// Shows nothing when the aggressor, its driver, the weapon or the effect name is absent. The
// effect is created under the vehicle and then moved to the point of the hit.
void MapUnitVehicle::PlayHitEffect(const Motorcycle* aggressor, engine::Transform* under,
                                   const engine::Vector3& hitPoint) {
    Driver* rider = aggressor ? aggressor->driver() : nullptr;
    const auto& weapon = rider ? rider->weapon() : nullptr;
    if (!weapon || weapon->hitEffect.empty()) return;
    if (engine::Transform* fx = GameManager::PlayITOEffect(weapon->hitEffect, under, 1.0f)) fx->SetPosition(hitPoint);
}

// Without a driver the attack is 0: the hit still raises beAttacked and flashes the vehicle, but
// costs it no hit points.
int MapUnitVehicle::AttackOf(const Motorcycle* aggressor) {
    Driver* rider = aggressor ? aggressor->driver() : nullptr;
    return rider ? rider->ATK() : 0;
}

void MapUnitVehicle::CreditKill(Motorcycle* aggressor) {
    if (aggressor) aggressor->KilledAttackTarget();
}
