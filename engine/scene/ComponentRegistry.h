#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

// Component types by name, for prefabs and for copying in Instantiate.
// Every area registers its types (RegisterCoreComponents and friends) and the
// game registers its scripts at start-up.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register(const std::string& name) {
        Entry e;
        e.name = name;
        if constexpr (std::is_default_constructible_v<T>) e.create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            e.clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        e.find = [](const GameObject* go) -> Component* { return FindOn<T>(go); };
        byName_[name] = e;
        // Copies go by the object's own type, even if a later type takes the name.
        byType_[std::type_index(typeid(T))] = e;
    }

    std::unique_ptr<Component> Create(const std::string& name) const;
    // Copy of `c` through its registered type; empty (logged) when unknown.
    std::unique_ptr<Component> Clone(const Component& c) const;
    // First component on `go` of the registered type `name`.
    Component* Find(const GameObject* go, const std::string& name) const;
    bool IsRegistered(const std::string& name) const { return byName_.count(name) > 0; }
    std::string NameOf(const Component& c) const;

private:
    template <class T>
    static Component* FindOn(const GameObject* go);
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
        std::function<Component*(const GameObject*)> find;
    };
    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, Entry> byType_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
Component* ComponentRegistry::FindOn(const GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace engine
