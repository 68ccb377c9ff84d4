#pragma once
#include "engine/scene/ComponentDecl.h"
#include <string>

#include "world/MapUnit.h"

// Mud or sand on the road: a motorcycle rolling on it takes its drag. Never
// freed by the map.
class MapUnitSlowZone : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitSlowZone>& d);
    std::string ITOEffectName;
    std::string TriggerSoundKey;
    float drag = 0.5f;

    MapUnitType type() const override { return MapUnitType::SlowZone; }
    std::string resPathPrefix() const override { return "Entities/MapElement/SlowZone/"; }
    float refz() const override { return 999999.0f; }
};
