#pragma once

namespace engine {

// Registers the rendering and sound components (MeshFilter, MeshRenderer,
// Light, LineRenderer, TrailRenderer, ParticleSystem, AudioSource,
// VignetteEffect, SkinnedMeshRenderer) for prefabs and copying, the audio
// clip and material loaders, and the model formats with the animation
// components.
// Idempotent.
void RegisterRenderComponents();

}  // namespace engine
