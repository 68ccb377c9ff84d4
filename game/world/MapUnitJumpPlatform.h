#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A jump platform: a motorcycle whose front wheel lands on it jumps from it.
class MapUnitJumpPlatform : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitJumpPlatform>& d);
    MapUnitType type() const override { return MapUnitType::JumpingPlatform; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Accelerator/"; }
};
