#pragma once
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Named children of one object, found on first use (direct children first,
// then each child's subtree depth first) and found again only when the
// stored reference is missing or destroyed. Components fetched from them are
// cached the same way.
class CachedChildren {
public:
    CachedChildren() = default;
    explicit CachedChildren(engine::GameObject* owner) : owner_(owner) {}

    void SetOwner(engine::GameObject* owner);
    engine::GameObject* owner() const { return owner_.get(); }

    // The child of that name; the owner itself for its own name; null when absent.
    engine::GameObject* Get(std::string_view name);
    engine::Transform* GetTransform(std::string_view name);

    template <class T>
    T* Get(std::string_view name) {
        const Key key{std::string(name), std::type_index(typeid(T))};
        auto it = components_.find(key);
        if (it != components_.end() && it->second.IsValid()) return static_cast<T*>(it->second.get());
        engine::GameObject* go = Get(name);
        T* found = go ? go->GetComponent<T>() : nullptr;
        if (found)
            components_[key] = engine::Ref<engine::Component>(found);
        else
            components_.erase(key);
        return found;
    }

    // Activates or deactivates a child when it exists.
    void SetActive(std::string_view name, bool active);
    bool IsActive(std::string_view name);

    // How many look-ups walked the tree (tests).
    int lookups() const { return lookups_; }

private:
    using Key = std::pair<std::string, std::type_index>;
    engine::Ref<engine::GameObject> owner_;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> objects_;
    std::map<Key, engine::Ref<engine::Component>> components_;
    int lookups_ = 0;
};
