#pragma once

namespace engine {

// Registers the rendering and sound components (MeshFilter, MeshRenderer,
// Light, LineRenderer, TrailRenderer, ParticleSystem, AudioSource,
// VignetteEffect) for prefabs and copying, and the audio clip loader.
// Idempotent.
void RegisterRenderComponents();

}  // namespace engine
