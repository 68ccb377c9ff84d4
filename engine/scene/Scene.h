/*
 * Describes one scene by name and handle, with load flags that only its friends Engine and
 * SceneManager can change. It stores no objects, so rootCount runs a full search each time.
 */
#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the objects whose root belongs to it.
class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // Handle 0 is reserved for an invalid scene.
    bool IsValid() const { return handle_ != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace engine
