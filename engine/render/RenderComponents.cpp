/*
 * Registers component types, asset loaders and model formats with their registries, in a single
 * pass however often it is called. Code that creates these components or loads these assets
 * through the registries has to run after it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/model/ModelFormats.h"
#include "engine/render/VignetteEffect.h"

namespace engine {

void RegisterRenderComponents() {
    // A static local is initialised once, even when threads race to it, so repeated calls skip the
    // lambda and nothing is registered twice.
    static const bool done = [] {
        auto& r = ComponentRegistry::Instance();
        r.Register<MeshFilter>();
        r.Register<MeshRenderer>();
        r.Register<Light>();
        r.Register<LineRenderer>();
        r.Register<TrailRenderer>();
        r.Register<ParticleSystem>();
        r.Register<SkinnedMeshRenderer>();
        r.Register<AudioSource>();
        r.Register<VignetteEffect>();
        AudioClip::RegisterLoader();
        Material::RegisterLoader();
        RegisterModelFormats();
        return true;
    }();
    (void)done;
}

}  // namespace engine
