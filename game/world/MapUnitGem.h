#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "world/MapUnit.h"

namespace engine {
class Collider;
}

// A gem over the road, spinning and bobbing once entered; the player's
// motorcycle collects it (once), AI riders pass through it.
class MapUnitGem : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitGem>& d);
    // Shared by every gem: the player took one.
    static engine::Event<>& hostGetted();

    MapUnitType type() const override { return MapUnitType::Gem; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Treasure/"; }
    void Enter() override;
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
    void OnTriggerEnter(engine::Collider* other) override;

    static constexpr const char* kCollectEffect = "Explode";
    static constexpr const char* kCollectSound = "1010";
};
