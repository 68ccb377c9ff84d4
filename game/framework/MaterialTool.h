#pragma once
#include <vector>

#include "engine/scene/Coroutine.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class MonoBehaviour;
}

// Colours of every material of a set of renderers at once: set instantly or
// faded over time (the hit flash of bosses and traffic). Works on "_Color",
// or "_TintColor" for shaders without it; other materials are skipped.
class MaterialTool {
public:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;
    using Colors = std::vector<std::vector<engine::Color>>;  // per renderer, per material

    static void ChangeToOneColor(const Renderers& renderers, const engine::Color& color);
    // A skipped material reads (0, 0, 0, 0).
    static Colors GetRenderersColors(const Renderers& renderers);
    // Fades to `newColors` over `duration` s of game time as a routine of
    // `owner`, stopping a fade the same owner still runs.
    static void ChangeColorAsync(engine::MonoBehaviour* owner, const Renderers& renderers, Colors newColors,
                                 float duration);
    static engine::Coroutine LerpChangeColorAsyncE(Renderers renderers, Colors newColors, float duration);
};
