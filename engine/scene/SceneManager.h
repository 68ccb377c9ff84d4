#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Scenes are registered by name with a builder that creates their objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Loads at the end of the current frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads in a later frame; an unknown scene fails the operation (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();

    // Raised after a scene's objects were created (name, mode).
    static Event<const std::string&, LoadSceneMode>& sceneLoaded();
    static Event<const std::string&>& sceneUnloaded();
};

}  // namespace engine
