#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// The finish line; the map takes the finish distance from it.
class MapUnitTerminal : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitTerminal>& d);
    bool needLocalize = true;
    MapUnitType type() const override { return MapUnitType::Terminal; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Terminal/"; }
};
