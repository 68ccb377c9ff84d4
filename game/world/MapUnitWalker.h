#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A walker crossing or walking along the road, placed with a turn about the vertical axis.
class MapUnitWalker : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitWalker>& d);
    MapUnitType type() const override { return MapUnitType::Walker; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Walker/"; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
};
