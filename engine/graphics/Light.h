#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// The scene's sun: the renderer lights with the first enabled directional
// light (its forward is the light's direction) and, when `shadows` is not
// None, draws a shadow map from it.
class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 0.6f;

    // The first enabled directional light of the active objects (null when none).
    static Light* main();

    // {"lightType": "Directional", "color": ..., "intensity": 1, "shadows": "Hard"|"Soft"|"None", "shadowStrength": 0.6}
    static void Declare(ComponentDecl<Light>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
