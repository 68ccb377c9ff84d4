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
    static const bool done = [] {
        auto& r = ComponentRegistry::Instance();
        r.Register<MeshFilter>("MeshFilter");
        r.Register<MeshRenderer>("MeshRenderer");
        r.Register<Light>("Light");
        r.Register<LineRenderer>("LineRenderer");
        r.Register<TrailRenderer>("TrailRenderer");
        r.Register<ParticleSystem>("ParticleSystem");
        r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
        Material::RegisterLoader();
        RegisterModelFormats();
        r.Register<AudioSource>("AudioSource");
        r.Register<VignetteEffect>("VignetteEffect");
        AudioClip::RegisterLoader();
        return true;
    }();
    (void)done;
}

}  // namespace engine
