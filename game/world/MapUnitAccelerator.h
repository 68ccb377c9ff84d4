#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A speed ribbon: its surface is on the acceleration layer, where a driving motorcycle rushes.
class MapUnitAccelerator : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitAccelerator>& d);
    MapUnitType type() const override { return MapUnitType::Accelerator; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Accelerator/"; }
};
