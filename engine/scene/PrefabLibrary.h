#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// Loaded prefab assets of the running engine, by resource path
// ("UI/Prefabs/RedeemBox" reads "UI/Prefabs/RedeemBox.prefab", a JSON file).
class PrefabLibrary {
public:
    static Ref<GameObject> Load(std::string_view path);
    static bool Exists(std::string_view path);
    static void UnloadAll();
};

}  // namespace engine
