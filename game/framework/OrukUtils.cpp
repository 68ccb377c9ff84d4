/*
 * Stateless helpers shared by the framework. There are two ways to a layout: GetTempHandle turns a
 * path into a full addressable key and loads it asynchronously, while Instantiate hands the path
 * as given to the resources folder and returns the new object directly. Lookups and loads that
 * find nothing return null or an empty optional, so callers must test the result. Safe-area insets
 * and layer masks are worked out anew on each call.
 */
#include "framework/OrukUtils.h"

#include "engine/core/Application.h"
#include "engine/core/AssetPaths.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"

using engine::GameObject;
using engine::Transform;

std::string OrukUtils::GetPrefabAAName(const std::string& name) { return std::string(kAssetKeyRoot) + name + ".prefab"; }

std::string OrukUtils::GetTexturePsdAAName(const std::string& name) {
    return std::string(kAssetKeyRoot) + name + ".psd";
}

// For example, "UI/Prefabs/Shop" loads "Assets/Game/Resources_moved/UI/Prefabs/Shop.prefab", so
// the path must carry neither the root nor the extension.
std::shared_ptr<engine::PrefabLoad> OrukUtils::GetTempHandle(const std::string& path) {
    return engine::Addressables::LoadPrefabAsync(GetPrefabAAName(path));
}

GameObject* OrukUtils::Instantiate(const std::string& path) { return Instantiate(path, nullptr); }

GameObject* OrukUtils::Instantiate(const std::string& path, Transform* parent) {
    const engine::Ref<GameObject> prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) {
        engine::Debug::LogError("OrukUtils.Instantiate: no layout at \"" + path + "\"");
        return nullptr;
    }
    return engine::Instantiate(prefab, parent);
}

GameObject* OrukUtils::Instantiate(const std::string& path, Transform* parent, const engine::Vector3& localPos,
                                   const engine::Quaternion& localRotation, const engine::Vector3& localScale) {
    GameObject* go = Instantiate(path);
    return go ? AddChild(go, parent, localPos, localRotation, localScale) : nullptr;
}

GameObject* OrukUtils::AddChild(GameObject* child, Transform* parent, const engine::Vector3& localPos,
                                const engine::Quaternion& localRotation, const engine::Vector3& localScale) {
    if (!child) return nullptr;
    Transform* t = child->transform();
    // Parented first, because the local values set next are relative to the new parent.
    t->SetParent(parent, false);
    t->SetLocalPosition(localPos);
    t->SetLocalRotation(localRotation);
    t->SetLocalScale(localScale);
    return child;
}

GameObject* OrukUtils::AddChild(GameObject* child, Transform* parent) {
    return AddChild(child, parent, engine::Vector3::zero(), engine::Quaternion::identity(), engine::Vector3::one());
}

GameObject* OrukUtils::FindGameObjectByName(const GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (Transform* child : parent->transform()->children())
        if (child->gameObject()->name == name) return child->gameObject();
    return nullptr;
}

GameObject* OrukUtils::FindGameObjectByNameInAllChildren(const GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    // A direct child wins over a deeper match in an earlier sibling's subtree; the parent itself
    // is never tested.
    if (GameObject* direct = FindGameObjectByName(parent, name)) return direct;
    for (Transform* child : parent->transform()->children())
        if (GameObject* deep = FindGameObjectByNameInAllChildren(child->gameObject(), name)) return deep;
    return nullptr;
}

engine::Canvas* OrukUtils::RootCanvas() {
    GameObject* go = GameObject::Find("Canvas");
    // Also null when the object found carries no Canvas component.
    return go ? go->GetComponent<engine::Canvas>() : nullptr;
}

std::optional<std::string> OrukUtils::ReadStreamingAssets(const std::string& path) {
    // Tested before the join, since joining an absolute path would replace the streaming-assets
    // root.
    if (!engine::AssetPaths::IsSafeRelative(path)) {
        engine::Debug::LogError("OrukUtils.ReadStreamingAssets: unusable path \"" + path + "\"");
        return std::nullopt;
    }
    const std::filesystem::path file = std::filesystem::path(engine::Application::streamingAssetsPath()) / path;
    std::optional<std::string> text = engine::AssetPaths::ReadText(file);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

float OrukUtils::safeAreaLeft() {
    return engine::Screen::safeArea().x / static_cast<float>(engine::Screen::width());
}

float OrukUtils::safeAreaBottom() {
    return engine::Screen::safeArea().y / static_cast<float>(engine::Screen::height());
}

float OrukUtils::safeAreaRight() {
    const engine::Rect area = engine::Screen::safeArea();
    // On a screen 2000 wide with an area at x 100 and 1800 wide, this is 1 - 1900 / 2000 = 0.05.
    return 1.0f - (area.x + area.width) / static_cast<float>(engine::Screen::width());
}

float OrukUtils::safeAreaTop() {
    const engine::Rect area = engine::Screen::safeArea();
    // The area's y is its bottom edge, so the top inset is what remains above y + height.
    return 1.0f - (area.y + area.height) / static_cast<float>(engine::Screen::height());
}

int OrukUtils::NameToLayer(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    // Layers 3 and 8 give 8 + 256 = 264. The & 31 keeps the shift within the 32 bits of the mask
    // and turns a -1 into 31.
    for (std::string_view name : layerNames) mask |= 1u << (engine::LayerMask::NameToLayer(name) & 31);
    return static_cast<int>(mask);
}

int OrukUtils::NameToLayer(const std::vector<std::string>& layerNames) {
    unsigned mask = 0;
    for (const std::string& name : layerNames) mask |= 1u << (engine::LayerMask::NameToLayer(name) & 31);
    // The result is negative when bit 31 is set, so test its bits rather than its sign or size.
    return static_cast<int>(mask);
}
