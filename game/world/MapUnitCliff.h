#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A cliff edge: riders who reach it fall through the road.
class MapUnitCliff : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitCliff>& d);
    MapUnitType type() const override { return MapUnitType::Cliff; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Cliff/"; }
};
