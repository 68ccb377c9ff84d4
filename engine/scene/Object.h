#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;
class GameObject;
class Component;

namespace detail {
// Shared by an object and every weak handle to it; the object owns it.
struct Tracker {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything the engine can look up and destroy: game objects,
// components and assets. Copying an object gives a new identity.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // True once Destroy was called; the object still exists until the frame ends.
    bool IsDestroying() const { return destroying_; }

    // Expires when the object is freed: hand it to services whose callbacks
    // must not run after their owner is gone.
    std::weak_ptr<const void> LifetimeToken() const { return tracker_; }
    const std::shared_ptr<detail::Tracker>& tracker() const { return tracker_; }

    // Destroys at the end of the frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    friend class Engine;
    friend class GameObject;
    bool destroying_ = false;         // asked for, itself or through a parent being destroyed
    bool destroyRequested_ = false;  // Destroy was called on this object itself

private:
    std::shared_ptr<detail::Tracker> tracker_;
    int instanceId_;
};

}  // namespace engine
