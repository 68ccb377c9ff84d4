#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A death zone: whatever rides into it while it runs is lost.
class MapUnitDeathZone : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitDeathZone>& d);
    MapUnitType type() const override { return MapUnitType::DeathZone; }
    std::string resPathPrefix() const override { return "Entities/MapElement/DeathZone/"; }
};
