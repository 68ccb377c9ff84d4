#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A gem over the road, collected by the player's motorcycle.
class MapUnitGem : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitGem>& d);
    MapUnitType type() const override { return MapUnitType::Gem; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Treasure/"; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
};
