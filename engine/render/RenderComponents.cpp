#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Light.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/TrailRenderer.h"
#include "engine/core/audio/AudioClip.h"
#include "engine/core/audio/AudioSource.h"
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
        r.Register<AudioSource>("AudioSource");
        r.Register<VignetteEffect>("VignetteEffect");
        AudioClip::RegisterLoader();
        return true;
    }();
    (void)done;
}

}  // namespace engine
