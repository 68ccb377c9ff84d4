#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/CoroutineScheduler.h"
#include "engine/scene/FrameProfiler.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {

class GameObject;
class Behaviour;
class Scene;
class Transform;

struct EngineOptions {
    // Virtual clock: every Step() advances this many seconds.
    float frameDelta = 1.0f / 60.0f;
    uint32_t randomSeed = 0;  // 0: not seeded here
};

// The running engine: owns every object and scene and runs the frame loop.
// One exists at a time; tests make a fresh one per case.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // One frame on the virtual clock (or of `unscaledDelta` seconds).
    void Step();
    void Step(float unscaledDelta);
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    void SetFrameDelta(float seconds) { options_.frameDelta = seconds; }
    float frameDelta() const { return options_.frameDelta; }

    // Quit: OnApplicationQuit on every script, then the quit hooks (the store
    // saves there); the loop owner stops stepping.
    void Quit();
    bool quitting() const { return quitting_; }
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool pause);

    // Objects.
    GameObject* CreateGameObject(const std::string& name, Transform* parent);
    void Destroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void DontDestroyOnLoad(Object* object);
    std::vector<GameObject*> AllGameObjects() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Scenes.
    Scene* activeScene() const { return activeScene_; }
    Scene* dontDestroyScene() const { return dontDestroyScene_.get(); }
    Scene* assetScene() const { return assetScene_.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    void RegisterScene(const std::string& name, SceneManager::Builder builder);
    bool IsSceneRegistered(const std::string& name) const { return builders_.count(name) > 0; }
    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, LoadSceneMode mode, bool nextFrame);
    std::shared_ptr<AsyncOperation> RequestUnload(const std::string& name);
    bool SetActiveScene(Scene* scene);
    Scene* FindScene(const std::string& name) const;
    Event<const std::string&, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    Event<const std::string&>& sceneUnloaded() { return sceneUnloaded_; }

    // Schedulers and hooks for the other areas (physics, tweens, services).
    CoroutineScheduler& coroutines() { return coroutines_; }
    InvokeScheduler& invokes() { return invokes_; }
    enum class HookPoint { FrameStart, FixedStep, AfterUpdate, BeforeLateUpdate, AfterLateUpdate, EndOfFrame, Quit };
    // `label` names the hook's time in the frame profile.
    int AddHook(HookPoint point, std::function<void()> fn, const char* label = "engine hooks");
    void RemoveHook(int id);
    // Per-engine services other areas attach (a physics world, a tween manager).
    // Made on first use; freed in the reverse order they were made.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;
    // Where the frame loop's time goes, when switched on.
    FrameProfiler& profiler() { return profiler_; }

    // Internal, for GameObject and Behaviour.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    // An enabled behaviour that has not started: it starts at the next start pass.
    void QueueStart(Behaviour* b);
    void AdoptGameObject(std::unique_ptr<GameObject> go);

private:
    void RunHooks(HookPoint point);
    // Calls `call` on every started, live and active behaviour registered
    // when the pass begins.
    template <class Call>
    void RunBehaviours(const char* what, FrameProfiler::Pass pass, Call call);
    void SweepRemovedHooks();
    void RunStarts();
    void TakeQueuedStarts(size_t after, size_t bound, std::vector<size_t>& heap, size_t& deferred);
    void CompactRegistries();
    void ProcessDelayedDestroys();
    void ProcessDestroyQueue();
    void FreeGameObject(GameObject* go, bool withParent = false);
    void FreeTree(GameObject* go);  // destroy callbacks, then free
    void FreeComponent(Component* c);
    void RunDestroyCallbacks(GameObject* go);
    void ProcessSceneRequests(bool endOfFrame);
    void DoLoad(const std::string& name, LoadSceneMode mode, const std::shared_ptr<AsyncOperation>& op);
    void DoUnload(Scene* scene);
    // Destroy callbacks then free for every root of `scene` (every root when
    // null), again for objects those callbacks create.
    void FreeObjectsOf(const Scene* scene);
    void FreeEverything();
    void FreeServices();

    EngineOptions options_;
    Engine* previous_ = nullptr;
    bool quitting_ = false;
    bool tearingDown_ = false;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    std::vector<Behaviour*> behaviours_;
    size_t liveBehaviours_ = 0;
    std::vector<size_t> pendingStarts_;  // registry indices of behaviours waiting for Start
    std::vector<size_t> startHeap_;      // the pass being run (kept for its storage)

    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroyScene_;
    std::unique_ptr<Scene> assetScene_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, SceneManager::Builder> builders_;
    struct SceneRequest {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        bool endOfFrame;
        std::shared_ptr<AsyncOperation> op;
    };
    std::vector<SceneRequest> sceneRequests_;
    Event<const std::string&, LoadSceneMode> sceneLoaded_;
    Event<const std::string&> sceneUnloaded_;

    CoroutineScheduler coroutines_;
    InvokeScheduler invokes_;
    struct Hook {
        int id;
        HookPoint point;
        std::function<void()> fn;
        const char* label;
        bool removed = false;  // kept (not run) until no hook is running
    };
    // A deque: hooks added while one runs do not move the running one.
    std::deque<Hook> hooks_;
    int nextHook_ = 1;
    int hookDepth_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::type_index> serviceOrder_;  // as made
    FrameProfiler profiler_;
};

template <class T>
T& Engine::Service() {
    const std::type_index key(typeid(T));
    if (auto it = services_.find(key); it != services_.end()) return *static_cast<T*>(it->second.get());
    // A service's constructor may ask for the services it needs.
    auto made = std::make_shared<T>();
    T* raw = made.get();
    services_.emplace(key, std::move(made));
    serviceOrder_.push_back(key);
    return *raw;
}

template <class T>
T* Engine::FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Finds objects of a type among live game objects.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (GameObject* go : order_) {
        if (!go || go->isPrefabAsset() || go->IsDestroying()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : order_) {
        if (!go || go->isPrefabAsset() || go->IsDestroying()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace engine
