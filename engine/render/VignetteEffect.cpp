/*
 * Lists the four effect settings under their serialised names and chains to Behaviour, whose own
 * declaration adds the enabled switch.
 */
#include "engine/render/VignetteEffect.h"
#include "engine/scene/ComponentDecl.h"

namespace engine {

void VignetteEffect::Declare(ComponentDecl<VignetteEffect>& d) {
    d.Name("VignetteEffect")
        .Field("intensity", &VignetteEffect::intensity)
        .Field("blur", &VignetteEffect::blur)
        .Field("blurSpread", &VignetteEffect::blurSpread)
        .Field("chromaticAberration", &VignetteEffect::chromaticAberration)
        .Base<Behaviour>();
}

}  // namespace engine
