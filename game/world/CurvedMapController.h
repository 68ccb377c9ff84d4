#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine
class GameWorldMap;

// Bends the straight track for the world shaders: every frame it samples
// the level's curve texture at the camera's place along the track (red:
// sideways, green: up and down, 0.5 is straight) and publishes the two
// bend globals.
class CurvedMapController : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<CurvedMapController>& d);

    std::shared_ptr<engine::Texture2D> curvedMapTex;
    int globalWorldCurvedX_ID = -1;
    int globalWorldCurvedZ_ID = -1;
    engine::Ref<engine::Transform> selfTrans;
    float sampleFactor = 1.0f;

    // Adds the controller to `node` when the texture at `curvedMap` exists
    // (null otherwise: the scene's bend values stay).
    static CurvedMapController* Append(engine::GameObject* node, const std::string& curvedMap, float mapLength);
    void Init(std::shared_ptr<engine::Texture2D> tex2d, float mapLength);

    // The bend (sideways, vertical) at world z: the texture sampled at
    // (0.5, z × factor), each channel less 0.5.
    static engine::Vector2 SampleBend(const engine::Texture2D& tex, float z, float factor);
    static float SampleFactorFor(float mapLength);

    void LateUpdate() override;

private:
    // The track's length is still 0 when the scene sets the bend up; once
    // its road has loaded the bend is spread over the real length.
    void FollowTrackLength();

    engine::Ref<GameWorldMap> mTrack;
    bool mTrackLengthApplied = false;
};
