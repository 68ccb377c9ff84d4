#pragma once

namespace engine {

// Lets ".glb" and ".gltf" models load as ModelAsset through Resources, as
// prefabs through PrefabLibrary, addressable keys and nested prefabs, and
// their clips by "model#clip"; registers the animation components too.
// Idempotent.
void RegisterModelFormats();

}  // namespace engine
