#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

// Flips the main texture of its renderer through `textures`, one every
// `changeTime` seconds: the running arrows of a speed ribbon.
class MapUnitAccelerator_TexAnim : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MapUnitAccelerator_TexAnim>& d);

    std::vector<std::shared_ptr<engine::Asset>> textures;
    float changeTime = 0.1f;
    float changeTimer = 0.0f;
    engine::Ref<engine::Renderer> render;
    int index = 0;
    bool isInit = false;

    void Awake() override;
    void Update() override;
    // One frame's worth of the animation (Update calls it with the frame time).
    void Advance(float deltaTime);
};
