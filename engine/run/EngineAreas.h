#pragma once

namespace engine {

// Registers the component types and asset loaders of every engine area
// (ui, physics, graphics and audio through the renderer). Safe to call twice.
void RegisterEngineAreas();

}  // namespace engine
