#pragma once

namespace engine {

// Registers every UI component type (and the camera) for prefabs and
// Instantiate, and the Sprite and Texture2D loaders for Resources::Load.
// Safe to call any number of times.
void RegisterUiComponents();

}  // namespace engine
