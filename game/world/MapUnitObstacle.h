#pragma once
#include "engine/scene/ComponentDecl.h"
#include "world/MapUnit.h"

// A barrel, cone or barrier on the road. Its bodies wait kinematic (and its
// colliders as triggers) until the map enters it; then it can be knocked
// about. It stays until the player is well past it, so that one knocked
// ahead is not freed in view.
class MapUnitObstacle : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitObstacle>& d);
    float mRefz = 0;

    MapUnitType type() const override { return MapUnitType::Obstacle; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Obstacle/"; }
    float refz() const override { return mRefz; }
    bool Serialize(const engine::Json& jsonData) override;
    void Enter() override;
    void Awake() override;

    static constexpr float kFreeDelay = 150.0f;
};
