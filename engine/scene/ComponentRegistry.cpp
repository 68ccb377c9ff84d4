/*
 * Keeps an Entry for each registered component type in two maps, by declared name and by C++ type,
 * and answers creation, copying and lookup from them. The header's Register builds the Entry and
 * passes it to Add, so a type must be registered before the other calls can serve it. Create and
 * Find start from a name; Clone, NameOf and FieldsOf start from the object's own type.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry = [] {
        ComponentRegistry r;
        // Registers on the local `r`: calling Instance() here would re-enter the initialisation of
        // the static.
        r.Register<Transform>();
        return r;
    }();
    return registry;
}

void ComponentRegistry::Add(std::type_index type, Entry entry) {
    if (entry.name.empty()) {
        Debug::LogError(std::string("Component type ") + type.name() + " declares no name; not registered");
        return;
    }
    // Copied before the move below empties `entry`. A later type with the same name replaces this
    // one for Create and Find.
    byName_[entry.name] = entry;
    // Copies go by the object's own type, even if a later type takes the name.
    byType_[type] = std::move(entry);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = byName_.find(name);
    // `create` is empty for a type with no default constructor, which is reported like an unknown
    // name.
    if (it == byName_.end() || !it->second.create) {
        Debug::LogError("Unknown component type \"" + name + "\"");
        return nullptr;
    }
    return it->second.create();
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& c) const {
    // typeid on a reference gives the dynamic type, so an unregistered subclass is refused instead
    // of being cut down to its registered base.
    auto t = byType_.find(std::type_index(typeid(c)));
    if (t == byType_.end()) {
        Debug::LogError(std::string("Cannot copy component of unregistered type ") + typeid(c).name() + " on " +
                        c.name);
        return nullptr;
    }
    const Entry& e = t->second;
    if (!e.clone) {
        Debug::LogError("Component type " + e.name + " cannot be copied");
        return nullptr;
    }
    return e.clone(c);
}

Component* ComponentRegistry::Find(const GameObject* go, const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    return it->second.find(go);
}

std::string ComponentRegistry::NameOf(const Component& c) const {
    auto t = byType_.find(std::type_index(typeid(c)));
    return t == byType_.end() ? std::string() : t->second.name;
}

const ComponentFields* ComponentRegistry::FieldsOf(const Component& c) const {
    auto t = byType_.find(std::type_index(typeid(c)));
    return t == byType_.end() ? nullptr : t->second.fields.get();
}

}  // namespace engine
