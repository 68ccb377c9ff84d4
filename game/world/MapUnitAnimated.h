#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Ref.h"
#include "world/MapUnit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Scenery that plays an animation when the player comes by (a falling rock,
// a plane overhead). Never freed by the map.
class MapUnitAnimated : public MapUnit {
public:
    static void Declare(engine::ComponentDecl<MapUnitAnimated>& d);
    enum class LaunchMode { immediate = 0, offscreen = 1, none = 2 };

    LaunchMode launchMode = LaunchMode::offscreen;
    bool initialVisible = false;
    engine::Ref<engine::Transform> cameraTrans;
    engine::Ref<engine::GameObject> rootNode;

    MapUnitType type() const override { return MapUnitType::Animated; }
    std::string resPathPrefix() const override { return "Entities/MapElement/Animated/"; }
    float refz() const override { return 999999.0f; }
    bool Serialize(const engine::Json& jsonData) override;
    engine::Json ToJson() const override;
    // immediate: launches now; offscreen: checks every second, the first
    // check a second after entering, until the main camera is past the unit.
    void Enter() override;
    // Shows the root node and plays the path animation found under it.
    void Launch();

    static constexpr float kCheckInterval = 1.0f;

private:
    void CheckCameraPassed();
};
