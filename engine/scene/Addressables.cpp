/*
 * Turns keys into resource paths and loads what is there at a later frame start. The load
 * functions return an operation at once and queue the actual work in a service of the current
 * engine; a frame hook runs the queue, and each piece of work resolves its key, loads, and
 * completes or fails its operation. The catalogue is shared by the whole process and read on the
 * first lookup.
 */
#include "engine/scene/Addressables.h"

#include <map>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/scene/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const std::string kPrefix = "Assets/Game/Resources_moved/";

struct Catalogue {
    bool loaded = false;
    std::map<std::string, std::string> entries;
};

Catalogue& TheCatalogue() {
    static Catalogue c;
    return c;
}

void LoadCatalogue() {
    Catalogue& c = TheCatalogue();
    // Set before reading, so a missing or broken catalogue is not read again on every lookup; only
    // ReloadCatalogue tries again.
    c.loaded = true;
    c.entries.clear();
    auto file = AssetPaths::Resolve("catalog.json");
    if (!file) return;
    try {
        Json j = Json::parse(AssetPaths::ReadText(*file).value_or("{}"));
        for (auto& [k, v] : j.items())
            if (v.is_string()) c.entries[k] = v.get<std::string>();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Addressables: catalog.json is not valid JSON: ") + e.what());
    }
}

// Pending loads of the running engine, finished at the start of the next frame.
struct PendingLoads {
    std::vector<std::function<void()>> work;
    int hook = 0;
};

}  // namespace

void Addressables::ReloadCatalogue() { LoadCatalogue(); }

std::string Addressables::ResolveKey(const std::string& key) {
    if (!TheCatalogue().loaded) LoadCatalogue();
    // A catalogue entry wins over the prefix and extension rules below.
    if (auto it = TheCatalogue().entries.find(key); it != TheCatalogue().entries.end()) return it->second;
    std::string path = key;
    if (path.rfind(kPrefix, 0) == 0) path = path.substr(kPrefix.size());
    for (const char* ext : {".prefab", ".psd", ".png", ".asset", ".json", ".txt", ".mat", ".glb", ".gltf", ".fbx",
                            ".controller", ".anim"}) {
        std::string e(ext);
        // The strict size test keeps a name that is only an extension. At most one suffix goes:
        // "UI/a.txt.json" becomes "UI/a.txt".
        if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0) {
            path.resize(path.size() - e.size());
            break;
        }
    }
    if (!AssetPaths::IsSafeRelative(path)) return {};
    return path;
}

void Addressables::Schedule(const std::string& key, std::function<void()> work) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("Addressables: no running engine for \"" + key + "\"");
        return;
    }
    PendingLoads& pending = engine->Service<PendingLoads>();
    // The hook is added once per engine, with the first load; 0 stands for not added.
    if (pending.hook == 0) {
        pending.hook = engine->AddHook(Engine::HookPoint::FrameStart, [engine] {
            PendingLoads& p = engine->Service<PendingLoads>();
            // Work may schedule further loads; taking the list out first leaves those for the next
            // frame and keeps the vector walked here unchanged.
            auto work = std::move(p.work);
            p.work.clear();
            for (auto& w : work) w();
        });
    }
    pending.work.push_back(std::move(work));
}

std::shared_ptr<Asset> Addressables::LoadNow(std::type_index type, const std::string& key) {
    std::string path = ResolveKey(key);
    if (path.empty()) {
        Debug::LogError("Addressables: unusable key \"" + key + "\"");
        return nullptr;
    }
    auto asset = Resources::LoadAsset(type, path, false);
    if (!asset) Debug::LogError("Addressables: nothing at key \"" + key + "\"");
    return asset;
}

std::shared_ptr<PrefabLoad> Addressables::LoadPrefabAsync(const std::string& key) {
    auto op = std::make_shared<PrefabLoad>();
    // The lambda owns a share of the operation, so it survives until the load has run even if the
    // caller drops it.
    Schedule(key, [o = op, key] {
        std::string path = ResolveKey(key);
        if (!path.empty()) o->result = PrefabLibrary::Load(path);
        if (o->result)
            o->Complete();
        else {
            Debug::LogError("Addressables: no prefab at key \"" + key + "\"");
            o->Fail("prefab not found: " + key);
        }
    });
    return op;
}

}  // namespace engine
