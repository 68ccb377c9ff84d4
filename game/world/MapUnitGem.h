#pragma once
#include "world/MapUnit.h"

// A gem over the road, collected by the player's motorcycle.
class MapUnitGem : public MapUnit {
public:
    MapUnitType type() const override { return MapUnitType::Gem; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Treasure/"; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
};
