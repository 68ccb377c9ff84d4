#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A traffic vehicle, placed with a turn about the vertical axis.
class MapUnitVehicle : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitVehicle>& d);
    MapUnitType type() const override { return MapUnitType::Vehicle; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Vehicle/"; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
};
