#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

// The framework's helpers: asset keys, instantiating and attaching objects,
// finding children by name, the root canvas, streaming-asset files, the
// safe-area insets and layer masks.
class OrukUtils {
public:
    static constexpr std::string_view kAssetKeyRoot = "Assets/Game/Resources_moved/";

    // "Assets/Game/Resources_moved/" + path + ".prefab" (".psd"); the path is used unchanged.
    static std::string GetPrefabAAName(const std::string& name);
    static std::string GetTexturePsdAAName(const std::string& name);
    // Starts the asynchronous load of a layout by path.
    static std::shared_ptr<engine::PrefabLoad> GetTempHandle(const std::string& path);

    // Loads the layout at `path` from the resources folder and instantiates
    // it (under `parent`); null (logged) when there is none.
    static engine::GameObject* Instantiate(const std::string& path);
    static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent);
    static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent,
                                           const engine::Vector3& localPos, const engine::Quaternion& localRotation,
                                           const engine::Vector3& localScale);
    // Makes `child` a child of `parent`, then sets its local placement.
    static engine::GameObject* AddChild(engine::GameObject* child, engine::Transform* parent,
                                        const engine::Vector3& localPos, const engine::Quaternion& localRotation,
                                        const engine::Vector3& localScale);
    static engine::GameObject* AddChild(engine::GameObject* child, engine::Transform* parent);

    // The first direct child named `name` (exact match).
    static engine::GameObject* FindGameObjectByName(const engine::GameObject* parent, std::string_view name);
    // Direct children first, then each child's subtree in order, depth first.
    static engine::GameObject* FindGameObjectByNameInAllChildren(const engine::GameObject* parent,
                                                                 std::string_view name);
    template <class T>
    static T* FindComponent(const engine::GameObject* go, std::string_view name) {
        engine::GameObject* found = FindGameObjectByNameInAllChildren(go, name);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // The canvas of the scene object named "Canvas".
    static engine::Canvas* RootCanvas();

    // The text of a file under the streaming assets; none for a missing,
    // unreadable or empty file.
    static std::optional<std::string> ReadStreamingAssets(const std::string& path);

    // Safe-area insets as fractions of the screen size.
    static float safeAreaLeft();
    static float safeAreaTop();
    static float safeAreaRight();
    static float safeAreaBottom();

    // One bit per named layer; a name that is no layer sets bit 31.
    static int NameToLayer(std::initializer_list<std::string_view> layerNames);
    static int NameToLayer(const std::vector<std::string>& layerNames);
};
