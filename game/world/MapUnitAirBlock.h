#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A block hanging over the road, scaled in place; the player's motorcycle
// that flies into it takes an obstacle hit.
class MapUnitAirBlock : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitAirBlock>& d);
    MapUnitType type() const override { return MapUnitType::AirBlock; }
    std::string resPathPrefix() const override { return "Entities/MapElement/AirBlock/"; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
};
