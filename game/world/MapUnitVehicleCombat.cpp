// The parts of a hit on a traffic vehicle that read the aggressor.
#include "world/MapUnitVehicle.h"

void MapUnitVehicle::PlayHitEffect(const Motorcycle*, engine::Transform*, const engine::Vector3&) {}

int MapUnitVehicle::AttackOf(const Motorcycle*) { return 0; }

void MapUnitVehicle::CreditKill(Motorcycle*) {}
