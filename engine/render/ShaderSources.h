#pragma once

namespace engine::shaders {

// GLSL 330 sources of the built-in programs. Every vertex stage reads the
// same attributes (aPos, aNormal, aColor, aUV).
extern const char* const kMeshVertex;    // world meshes, lines, trails, particles (with the world bend)
extern const char* const kMeshFragment;  // colour x texture x vertex colour, light, shadows, fog, stamps
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kFlatVertex;    // 2D: UI, blits, pixel drawing
extern const char* const kFlatFragment;
extern const char* const kPostFragment;  // vignette, blur, chromatic aberration

}  // namespace engine::shaders
