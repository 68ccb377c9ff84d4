#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "world/MapUnit.h"

namespace engine {
struct Collision;
}

// A death zone: whatever rides into it while it runs is reported, and the
// game scene kills the motorcycle among its parents. Never freed by the map.
class MapUnitDeathZone : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitDeathZone>& d);
    // Shared by every death zone: (zone, the collision).
    static engine::Event<MapUnitDeathZone*, const engine::Collision&>& beStriked();

    MapUnitType type() const override { return MapUnitType::DeathZone; }
    std::string resPathPrefix() const override { return "Entities/MapElement/DeathZone/"; }
    void OnCollisionEnter(const engine::Collision& collision) override;
};
