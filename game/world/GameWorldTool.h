#pragma once
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class Asset;
class GameObject;
}  // namespace engine

// Segment sizes from their renderers, and the shadow map the road shaders
// sample (a texture spread over the track's width and length from an offset).
class GameWorldTool {
public:
    // Size of the box around every active mesh renderer under `go` (zero
    // when there is none).
    static engine::Vector3 CalcMapSegmentSize(const engine::GameObject* go);
    // The whole part of the size's z + 0.1.
    static int CalcMapSegmentLength(const engine::GameObject* go);
    // Installs `tex` as "_Global_ShadowMap" with its world width, length and
    // start z; the texture held before is let go.
    static void SetShadowMap(std::shared_ptr<engine::Asset> tex, float width, float height, float offset);
    // The resource texture "DefaultShadowMap" over 1 x 1 from z 0.
    static void SetDefaultShadowMap();
    // Lets every scene's creation install the default shadow map.
    static void InstallSceneHook();
};
