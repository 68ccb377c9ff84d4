#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

namespace engine {
class Collider;
}

// A cliff edge: a rider who reaches it falls through the road, and the
// camera stops following the player who does. Never freed by the map.
class MapUnitCliff : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitCliff>& d);
    MapUnitType type() const override { return MapUnitType::Cliff; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Cliff/"; }
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr const char* kRoadName = "road";
};
