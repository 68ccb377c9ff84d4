#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// Loads assets by resource path (relative to an asset root, no extension
// needed). A missing asset gives an empty result and one log line.
class Resources {
public:
    // Text assets: tried as given, then with .txt, .json, .bytes appended.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> LoadBytes(std::string_view path);

    // Typed assets through the registered loaders, cached until unloaded.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(std::type_index(typeid(T)), path));
    }
    // Prefabs: an inactive asset tree to instantiate.
    static Ref<GameObject> LoadPrefab(std::string_view path);

    static std::shared_ptr<Asset> LoadAsset(std::type_index type, std::string_view path, bool logMissing = true);
    // Drops cached assets nobody else holds.
    static void UnloadUnusedAssets();
};

}  // namespace engine
