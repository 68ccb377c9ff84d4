/*
 * Loads prefab files into asset trees and remembers them for the running engine. A path is looked
 * up in the cache, then resolved to a file, which goes either to the builder registered for its
 * ending or through the JSON parser to PrefabReader; that reader calls Load again for nested
 * prefabs. The cache is a service of the current engine, while the format list is static and
 * outlives it.
 */
#include "engine/scene/PrefabLibrary.h"

#include <map>

#include "engine/core/AssetPaths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"

namespace engine {
namespace {
struct Cache {
    std::map<std::string, Ref<GameObject>, std::less<>> prefabs;
    int loading = 0;
};
struct Format {
    std::vector<std::string> extensions;
    PrefabLibrary::Builder build;
};
std::vector<Format>& Formats() {
    static std::vector<Format> formats;
    return formats;
}
const Format* FormatOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The first registered format with a matching ending wins. The pointer leads into the vector,
    // so it must not be kept across a RegisterFormat call.
    for (const Format& f : Formats())
        for (const std::string& e : f.extensions)
            if (name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) return &f;
    return nullptr;
}
std::vector<std::string> Extensions() {
    std::vector<std::string> all{".prefab", ".prefab.json"};
    for (const Format& f : Formats()) all.insert(all.end(), f.extensions.begin(), f.extensions.end());
    return all;
}
}  // namespace

void PrefabLibrary::RegisterFormat(std::vector<std::string> extensions, Builder build) {
    // A builder counts once: registering the same function again is ignored, even with other
    // extensions.
    for (const Format& f : Formats())
        if (f.build == build) return;
    Formats().push_back({std::move(extensions), build});
}

static Cache& TheCache() { return Engine::Current()->Service<Cache>(); }

bool PrefabLibrary::Exists(std::string_view path) {
    return AssetPaths::Resolve(path, Extensions()).has_value();
}

Ref<GameObject> PrefabLibrary::Load(std::string_view path) {
    if (!Engine::Current()) return {};
    Cache& cache = TheCache();
    // An entry whose build failed or whose object was freed reads as empty, so the file is loaded
    // again.
    if (auto it = cache.prefabs.find(path); it != cache.prefabs.end() && it->second) return it->second;
    auto file = AssetPaths::Resolve(path, Extensions());
    if (!file) {
        Debug::LogError("Prefab not found: \"" + std::string(path) + "\"");
        return {};
    }
    // A prefab that nests itself also ends here: it is not cached until built, so each level loads
    // it again until 17 builds are open.
    if (cache.loading > 16) {
        Debug::LogError("Prefab nesting too deep at \"" + std::string(path) + "\"");
        return {};
    }
    if (const Format* format = FormatOf(*file)) {
        Ref<GameObject> built(format->build(*file, std::string(path)));
        if (built) cache.prefabs[std::string(path)] = built;
        return built;
    }
    auto text = AssetPaths::ReadText(*file);
    // The depth cap keeps a deeply nested file from overflowing the stack.
    std::optional<Json> json = JsonUtils::Parse(text.value_or(""), std::string("prefab ") + std::string(path));
    if (!json) return {};
    ++cache.loading;
    GameObject* go = PrefabReader::BuildAsset(*json, std::string(path));
    --cache.loading;
    Ref<GameObject> ref(go);
    cache.prefabs[std::string(path)] = ref;
    return ref;
}

void PrefabLibrary::UnloadAll() {
    if (!Engine::Current()) return;
    Cache& cache = TheCache();
    // The cache holds weak handles, so clearing the map alone would not destroy the trees.
    for (auto& [k, v] : cache.prefabs)
        if (v) Engine::Current()->DestroyNow(v.get());
    cache.prefabs.clear();
}

}  // namespace engine
