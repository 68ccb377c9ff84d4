#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Asset.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// The outcome of an asynchronous load: await it, poll it, or give it a callback.
template <class R>
class AssetLoadOperation : public AsyncOperation {
public:
    R result{};
    // Runs on completion unless `owner` (when given) was freed by then.
    void Completed(std::function<void(AssetLoadOperation&)> fn, std::weak_ptr<const void> owner = {}) {
        bool guarded = !owner.expired();
        auto self = std::static_pointer_cast<AssetLoadOperation>(shared_from_this());
        OnCompleted([self, fn = std::move(fn), owner, guarded] {
            if (guarded && owner.expired()) return;
            fn(*self);
        });
    }
};

using PrefabLoad = AssetLoadOperation<Ref<GameObject>>;

// Loads by addressable key ("Assets/Game/Resources_moved/UI/Prefabs/RedeemBox.prefab").
// Keys map to resource paths through the catalogue (assets/catalog.json, an
// object of key -> path) or, without an entry, by dropping the
// "Assets/Game/Resources_moved/" prefix and the extension. Loads complete in a
// later frame; a missing asset completes as failed with one log line.
class Addressables {
public:
    static std::shared_ptr<PrefabLoad> LoadPrefabAsync(const std::string& key);
    template <class T>
    static std::shared_ptr<AssetLoadOperation<std::shared_ptr<T>>> LoadAssetAsync(const std::string& key) {
        auto op = std::make_shared<AssetLoadOperation<std::shared_ptr<T>>>();
        Schedule(key, [o = op, key] {
            o->result = std::dynamic_pointer_cast<T>(LoadNow(std::type_index(typeid(T)), key));
            if (o->result)
                o->Complete();
            else
                o->Fail("asset not found: " + key);
        });
        return op;
    }
    // Resource path for a key (empty when the key is unusable).
    static std::string ResolveKey(const std::string& key);
    static void ReloadCatalogue();

private:
    static void Schedule(const std::string& key, std::function<void()> work);
    static std::shared_ptr<Asset> LoadNow(std::type_index type, const std::string& key);
};

}  // namespace engine
