/*
 * Finds an object's children by name and remembers them as Refs, so the tree is walked again only
 * when an entry is absent or dead. Misses are not remembered: asking for an absent name walks the
 * tree each time.
 */
#include "world/CachedChildren.h"

#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"

void CachedChildren::SetOwner(engine::GameObject* owner) {
    owner_ = owner;
    // Entries found under the previous owner would otherwise still be returned while those objects
    // live.
    objects_.clear();
    components_.clear();
}

engine::GameObject* CachedChildren::Get(std::string_view name) {
    engine::GameObject* owner = owner_.get();
    if (!owner) return nullptr;
    auto it = objects_.find(name);
    // Only the object's existence is checked, so a child renamed later is still returned under its
    // old name.
    if (it != objects_.end() && it->second.IsValid()) return it->second.get();
    ++lookups_;
    engine::GameObject* found = owner->name == name ? owner : OrukUtils::FindGameObjectByNameInAllChildren(owner, name);
    if (found)
        objects_[std::string(name)] = found;
    else if (it != objects_.end())
        objects_.erase(it);
    return found;
}

engine::Transform* CachedChildren::GetTransform(std::string_view name) {
    engine::GameObject* go = Get(name);
    return go ? go->transform() : nullptr;
}

void CachedChildren::SetActive(std::string_view name, bool active) {
    if (engine::GameObject* go = Get(name)) go->SetActive(active);
}

bool CachedChildren::IsActive(std::string_view name) {
    engine::GameObject* go = Get(name);
    return go && go->activeSelf();
}
