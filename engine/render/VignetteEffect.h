#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Camera image effect: darkened corners (intensity), a blur that grows
// toward the edges (blur amount, blurSpread in pixels) and colour fringes
// (chromaticAberration). Put it on the camera's object; while enabled the
// camera draws through it. All zero draws the picture unchanged.
class VignetteEffect : public Behaviour {
public:
    float intensity = 0.0f;
    float blur = 0.0f;
    float blurSpread = 0.0f;
    float chromaticAberration = 0.0f;

    static void Declare(ComponentDecl<VignetteEffect>& d);
};

}  // namespace engine
