#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;
class Scene;
class Engine;

// A node of the scene: a name, a tag, a layer, an active switch, a transform
// and the components attached to it. Create with GameObject::Create.
class GameObject : public Object {
public:
    // New object in the active scene (or under `parent`).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string tag = "Untagged";
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // Null when the component's own Awake or OnEnable destroyed it at once.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        return Attach(std::move(c)) ? raw : nullptr;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    // Replaces the plain transform by a derived kind (a UI rect transform).
    template <class T>
    T* ReplaceTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        SwapTransform(std::move(t));
        return raw;
    }
    Transform* ReplaceTransform(std::unique_ptr<Transform> t) {
        Transform* raw = t.get();
        if (raw) SwapTransform(std::move(t));
        return raw;
    }
    // A new object of a prefab being built, last child of `parent`: it lives
    // with the loaded prefabs and runs no callbacks (instantiate it to use it).
    static GameObject* CreateAsset(const std::string& name, Transform* parent = nullptr);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // `c` as a T, or null. The exact type is checked first (a type id compare,
    // the common case in look-ups); only other types pay for a dynamic_cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (typeid(*c) == typeid(T)) return static_cast<T*>(c);
            if constexpr (std::is_final_v<T>) return nullptr;
        }
        return dynamic_cast<T*>(c);
    }

    // Calls the method registered under `method` on every script of the
    // object; an unknown name is logged.
    void SendMessage(const std::string& method, const std::string& value = "");

    // Active objects by name or by path ("GameScene/SceneCanvas").
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);

    // Internal.
    void UpdateActiveInHierarchy();
    void RemoveComponent(Component* component);
    bool isPrefabAsset() const { return prefabAsset_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Instantiator;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> t);
    void Activate(bool awakeOnly = false);
    void Deactivate();
    // After a move: the tree follows its new parent into (or out of) destruction.
    void RefreshDestroying();
    template <class T>
    static void Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool prefabAsset_ = false;
    bool freeing_ = false;  // its destroy callbacks are running; freed right after
    size_t orderIndex_ = 0;  // its slot in the engine's object order
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
