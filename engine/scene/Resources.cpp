/*
 * Finds resource files by path and hands back their contents, with one shared cache for typed
 * assets. LoadAsset picks the loader registered for the type, tries the cache, then resolves and
 * loads the file. Text and bytes are read anew on each call, and prefabs go to PrefabLibrary,
 * which has its own cache.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <mutex>

#include "engine/scene/AssetLoaders.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabLibrary.h"

namespace engine {
namespace {

struct AssetCache {
    std::mutex mutex;
    // Keyed by type name and the path as given, so one file asked for as two types, or with and
    // without its extension, has separate entries.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> assets;
};

AssetCache& Cache() {
    static AssetCache cache;
    return cache;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = AssetPaths::Resolve(path, {".txt", ".json", ".bytes"});
    if (!file) {
        Debug::LogWarning("Resources: no text asset at \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    auto text = AssetPaths::ReadText(*file);
    if (!text) Debug::LogError("Resources: cannot read \"" + file->string() + "\"");
    return text;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view path) {
    auto file = AssetPaths::Resolve(path, {".bytes", ".bin"});
    if (!file) {
        Debug::LogWarning("Resources: no binary asset at \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    return Files::ReadBytes(*file);
}

Ref<GameObject> Resources::LoadPrefab(std::string_view path) { return PrefabLibrary::Load(path); }

std::shared_ptr<Asset> Resources::LoadAsset(std::type_index type, std::string_view path, bool logMissing) {
    const AssetLoaders::Entry* entry = AssetLoaders::Instance().Find(type);
    if (!entry) {
        Debug::LogError("Resources: no loader for the asset type of \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto key = std::make_pair(std::string(type.name()), std::string(path));
    {
        // The lock covers only the lookup. It is not held during entry->load, so a loader may call
        // LoadAsset for other assets without locking the mutex twice.
        std::lock_guard lock(Cache().mutex);
        if (auto it = Cache().assets.find(key); it != Cache().assets.end()) return it->second;
    }
    auto file = AssetPaths::Resolve(path, entry->extensions);
    if (!file) {
        // The flag silences only a missing file; a missing loader or a failed load is still
        // logged. Failures are not cached, so the next call tries again.
        if (logMissing) Debug::LogWarning("Resources: asset not found: \"" + std::string(path) + "\"");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = entry->load(*file, std::string(path));
    if (!asset) {
        Debug::LogError("Resources: cannot load \"" + file->string() + "\"");
        return nullptr;
    }
    std::lock_guard lock(Cache().mutex);
    Cache().assets[key] = asset;
    return asset;
}

void Resources::UnloadUnusedAssets() {
    std::lock_guard lock(Cache().mutex);
    for (auto it = Cache().assets.begin(); it != Cache().assets.end();) {
        // A count of 1 means only the cache holds the asset. One kept alive by another cached
        // asset may need a second call, if it is visited before its holder is dropped.
        if (it->second.use_count() == 1)
            it = Cache().assets.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
