#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentDecl.h"

namespace engine {

// Component types by name, for prefabs, copies in Instantiate and the object
// dump. Each type declares its name and fields once (its static Declare, see
// ComponentDecl); every area registers its types in one function
// (RegisterUiComponents and friends) and the game registers its scripts at
// start-up.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    void Register() {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        auto decl = std::make_shared<ComponentDecl<T>>();
        T::Declare(*decl);
        Entry e;
        e.name = decl->name();
        e.fields = decl;
        if constexpr (std::is_default_constructible_v<T>) e.create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>) {
            e.clone = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        } else if constexpr (std::is_default_constructible_v<T>) {
            // No copy constructor: a new one with the declared plain fields copied.
            e.clone = [decl](const Component& c) -> std::unique_ptr<Component> {
                auto copy = std::make_unique<T>();
                decl->Copy(*copy, c);
                return copy;
            };
        }
        e.find = [](const GameObject* go) -> Component* { return FindOn<T>(go); };
        Add(std::type_index(typeid(T)), std::move(e));
    }
    template <class T>
    bool IsRegistered() const {
        return byType_.count(std::type_index(typeid(T))) > 0;
    }

    std::unique_ptr<Component> Create(const std::string& name) const;
    // Copy of `c` through its registered type; empty (logged) when unknown.
    std::unique_ptr<Component> Clone(const Component& c) const;
    // First component on `go` of the registered type `name`.
    Component* Find(const GameObject* go, const std::string& name) const;
    bool IsRegistered(const std::string& name) const { return byName_.count(name) > 0; }
    std::string NameOf(const Component& c) const;
    // The declared fields of `c`'s own type (null when it is not registered).
    const ComponentFields* FieldsOf(const Component& c) const;

private:
    template <class T>
    static Component* FindOn(const GameObject* go);
    struct Entry {
        std::string name;
        std::shared_ptr<const ComponentFields> fields;
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
        std::function<Component*(const GameObject*)> find;
    };
    void Add(std::type_index type, Entry entry);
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
