#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
class ComponentDecl;
class Collider;
class Rigidbody;
struct Collision;

// Something attached to a game object. The engine calls the virtual
// callbacks below in its frame order.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Serialised fields: none (each type declares its own, see ComponentDecl).
    static void Declare(ComponentDecl<Component>&) {}

    // Creation and lifetime callbacks.
    virtual void Awake() {}
    virtual void OnDestroy() {}

    // Physics callbacks (raised by the physics area).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // Internal state, used by the engine.
    bool awoken() const { return awoken_; }

protected:
    friend class GameObject;
    friend class Engine;
    friend class Instantiator;
    virtual bool IsBehaviour() const { return false; }

private:
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool freeing_ = false;        // being freed on its own (DestroyImmediate or end of frame)
    bool destroyCalled_ = false;  // OnDestroy has run (or is running)
};

}  // namespace engine
