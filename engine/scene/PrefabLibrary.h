#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// Loaded prefab assets of the running engine, by resource path
// ("UI/Prefabs/RedeemBox" reads "UI/Prefabs/RedeemBox.prefab", a JSON file,
// or a file of a registered format such as a ".glb" model).
class PrefabLibrary {
public:
    static Ref<GameObject> Load(std::string_view path);
    static bool Exists(std::string_view path);
    static void UnloadAll();

    // Other files that can be prefabs (models): `build` makes the asset tree
    // of `file` (the resolved file of resource path `path`), null on failure.
    using Builder = GameObject* (*)(const std::filesystem::path& file, const std::string& path);
    static void RegisterFormat(std::vector<std::string> extensions, Builder build);
};

}  // namespace engine
