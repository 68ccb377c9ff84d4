#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Deep copies of object trees. Each component copies its own fields; weak
// handles inside the copied tree point at the copies. The copy's creation
// steps (Awake, OnEnable) run before Instantiate returns.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
inline GameObject* Instantiate(const Ref<GameObject>& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Instantiate(original.get(), parent, worldPositionStays);
}

template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!component) return nullptr;
    const GameObject* src = component->gameObject();
    // Which of the source object's components of this type it is.
    auto all = src->template GetComponents<T>();
    size_t index = 0;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == component) index = i;
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    if (!copy) return nullptr;
    auto copies = copy->template GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
}

class Instantiator {
public:
    // Copies `source` under `parent`. As an asset copy, no callbacks run and
    // the copy lives with the loaded prefabs.
    // `position`/`rotation` (world space, both or neither) place the copy
    // before its creation steps run.
    static GameObject* CloneTree(const GameObject* source, Transform* parent, bool worldPositionStays, bool asAsset,
                                 const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
};

}  // namespace engine
