#include "engine/scene/Engine.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

template <class F>
void Guarded(const char* what, const std::string& who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + " of " + who + " failed: " + e.what());
    }
}

// A callback of `who`, which may free itself before it fails: its name is
// read only while it still exists.
template <class F>
void Guarded(const char* what, const Object* who, F&& f) {
    std::weak_ptr<const void> alive = who->LifetimeToken();
    try {
        f();
    } catch (const std::exception& e) {
        std::string name = alive.expired() ? std::string("a freed object") : who->name;
        Debug::LogException(std::string(what) + " of " + name + " failed: " + e.what());
    }
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(options), previous_(gCurrent) {
    gCurrent = this;
    Time::Reset();
    if (options_.randomSeed != 0) Random::InitState(options_.randomSeed);
    dontDestroyScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    dontDestroyScene_->loaded_ = true;
    assetScene_ = std::make_unique<Scene>("__assets__", -2);
    auto first = std::make_unique<Scene>("Untitled", nextSceneHandle_++);
    first->loaded_ = true;
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

Engine::~Engine() {
    tearingDown_ = true;
    FreeEverything();
    delayed_.clear();
    destroyQueue_.clear();
    coroutines_.Clear();
    invokes_.Clear();
    FreeServices();
    gCurrent = previous_;
}

void Engine::FreeEverything() {
    // Every object goes the way a scene unload takes it (OnDisable, then
    // OnDestroy, parents before children): the loaded scenes in load order,
    // then the objects kept across loads, then whatever is left (prefab
    // assets, objects made by those callbacks elsewhere).
    std::vector<Scene*> order;
    for (const auto& s : scenes_) order.push_back(s.get());
    order.push_back(dontDestroyScene_.get());
    for (Scene* s : order) {
        // Objects made by a scene's callbacks join that scene.
        activeScene_ = s;
        FreeObjectsOf(s);
    }
    FreeObjectsOf(nullptr);
    // Left only when callbacks kept making objects: freed without callbacks,
    // each tree from its root so no transform outlives its children.
    const std::vector<GameObject*> rest = order_;
    for (GameObject* go : rest)
        if (owned_.count(go) && !go->transform()->parent()) FreeGameObject(go);
    owned_.clear();
    order_.clear();
}

void Engine::FreeServices() {
    // Later services may use earlier ones while they go.
    while (!serviceOrder_.empty()) {
        const std::type_index key = serviceOrder_.back();
        serviceOrder_.pop_back();
        auto it = services_.find(key);
        if (it == services_.end()) continue;
        std::shared_ptr<void> service = std::move(it->second);
        services_.erase(it);
        service.reset();
    }
    services_.clear();
}

Engine* Engine::Current() { return gCurrent; }

int Engine::AddHook(HookPoint point, std::function<void()> fn, const char* label) {
    hooks_.push_back(Hook{nextHook_, point, std::move(fn), label});
    return nextHook_++;
}

void Engine::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
    SweepRemovedHooks();
}

void Engine::SweepRemovedHooks() {
    // A running hook (or one below it on the stack) may be among the removed:
    // they are erased only once no hook runs.
    if (hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Engine::RunHooks(HookPoint point) {
    // A hook may add hooks, remove itself or others, or run other hooks (Quit
    // from a frame hook). Each runs in place: additions do not move it, and
    // removed ones stay until the outermost run ends. Hooks added here run
    // in this pass.
    ++hookDepth_;
    for (size_t i = 0; i < hooks_.size(); ++i) {
        Hook& hook = hooks_[i];
        if (hook.point != point || hook.removed) continue;
        FrameProfiler::Scope timed(profiler_, hook.label);
        Guarded("engine hook", "engine", hook.fn);
    }
    --hookDepth_;
    SweepRemovedHooks();
}

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = go.get();
    raw->scene_ = activeScene_;
    AdoptGameObject(std::move(go));
    if (parent) {
        raw->transform()->SetParent(parent, false);
    } else {
        raw->UpdateActiveInHierarchy();
    }
    return raw;
}

void Engine::AdoptGameObject(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    owned_[raw] = std::move(go);
    raw->orderIndex_ = order_.size();
    order_.push_back(raw);
}

std::vector<GameObject*> Engine::AllGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(order_.size());
    for (GameObject* go : order_)
        if (go && !go->isPrefabAsset()) out.push_back(go);
    return out;
}

void Engine::RegisterBehaviour(Behaviour* b) {
    if (b->registered_) return;
    b->registered_ = true;
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    ++liveBehaviours_;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    if (!b->registered_) return;
    b->registered_ = false;
    if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b)
        behaviours_[b->registryIndex_] = nullptr;
    --liveBehaviours_;
}

void Engine::QueueStart(Behaviour* b) {
    if (b->started_ || b->startQueued_ || !b->registered_) return;
    b->startQueued_ = true;
    pendingStarts_.push_back(b->registryIndex_);
}

void Engine::Destroy(Object* object, float delay) {
    // Asked before, or the object is freeing now (its tree's destroy callbacks run).
    if (!object || object->destroyRequested_) return;
    if (auto* go = dynamic_cast<GameObject*>(object); go && go->freeing_) return;
    if (dynamic_cast<Transform*>(object)) {
        Debug::LogError("Destroying a transform is not allowed: destroy its game object (" + object->name + ")");
        return;
    }
    if (delay > 0.0f) {
        delayed_.push_back(DelayedDestroy{Ref<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    // Already marked with a parent being destroyed: asked for itself too, so
    // that it still goes if it is moved out of that tree.
    const bool markedWithParent = object->destroying_;
    object->destroyRequested_ = true;
    object->destroying_ = true;
    auto* go = dynamic_cast<GameObject*>(object);
    if (go && !markedWithParent) {
        // Children count as destroyed with their parent.
        std::vector<Transform*> stack{go->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->destroying_ = true;
            for (auto& c : t->gameObject()->components_) c->destroying_ = true;
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    destroyQueue_.push_back(Ref<Object>(object));
}

void Engine::DestroyNow(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Already on its way out (asked again from one of its own destroy callbacks).
        if (!owned_.count(go) || go->freeing_) return;
        go->destroying_ = true;
        FreeTree(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a transform is not allowed: destroy its game object (" + c->name + ")");
            return;
        }
        if (c->freeing_ || (c->gameObject() && c->gameObject()->freeing_)) return;
        c->destroying_ = true;
        FreeComponent(c);
        return;
    }
    Debug::LogWarning("DestroyImmediate: " + object->name + " is not a game object or component");
}

void Engine::FreeTree(GameObject* go) {
    std::weak_ptr<const void> alive = go->LifetimeToken();
    RunDestroyCallbacks(go);
    // A callback may have freed an ancestor, and with it this tree.
    if (!alive.expired() && owned_.count(go)) FreeGameObject(go);
}

void Engine::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    Transform* root = go->transform()->root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = dontDestroyScene_.get();
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

void Engine::RunDestroyCallbacks(GameObject* go) {
    // OnDisable then OnDestroy, parent before children. Callbacks may destroy
    // parts of this tree or other objects: the tree is marked first (asking to
    // destroy it again does nothing) and everything is held by weak handles.
    std::vector<Ref<GameObject>> all;
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        all.emplace_back(t->gameObject());
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    for (const Ref<GameObject>& g : all) {
        g->destroying_ = true;
        g->freeing_ = true;
    }
    for (const Ref<GameObject>& g : all) {
        if (g && g->activeInHierarchy_) {
            g->activeInHierarchy_ = false;
            g->Deactivate();
        }
    }
    for (const Ref<GameObject>& g : all) {
        if (!g) continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : g->components_) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->awoken_ && !c->destroyCalled_) {
                c->destroyCalled_ = true;
                Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
                if (!ref) continue;
            }
            if (c->IsBehaviour()) UnregisterBehaviour(static_cast<Behaviour*>(c));
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
                coroutines_.StopAll(mb);
                invokes_.CancelAll(mb);
            }
        }
    }
}

void Engine::FreeGameObject(GameObject* go, bool withParent) {
    // Children first. They leave the child list all at once: unlinking one
    // by one from a parent that goes too would cost a scan each.
    Transform* t = go->transform();
    std::vector<Transform*> children = std::move(t->children_);
    t->children_.clear();
    for (Transform* c : children) {
        if (!c) continue;
        if (c->gameObject() && owned_.count(c->gameObject())) {
            FreeGameObject(c->gameObject(), true);
        } else {
            c->parent_ = nullptr;
        }
    }
    for (auto& c : go->components_)
        if (c->IsBehaviour()) UnregisterBehaviour(static_cast<Behaviour*>(c.get()));
    // Unlink without SetParent: that would recompute activeInHierarchy and
    // wake (Awake, OnEnable) an object that is on its way out.
    if (t->parent_ && !withParent) t->parent_->RemoveChild(t);
    t->parent_ = nullptr;
    auto it = owned_.find(go);
    if (it == owned_.end()) return;
    if (go->orderIndex_ < order_.size() && order_[go->orderIndex_] == go) order_[go->orderIndex_] = nullptr;
    std::unique_ptr<GameObject> holder = std::move(it->second);
    owned_.erase(it);
    holder.reset();
}

void Engine::FreeComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || c->freeing_) return;
    c->freeing_ = true;
    // Its callbacks may free it (or its object) at once.
    Ref<Component> alive(c);
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            Guarded("OnDisable", c, [b] { b->OnDisable(); });
            if (!alive) return;
        }
        UnregisterBehaviour(b);
    }
    if (c->awoken_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        if (!alive) return;
    }
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        coroutines_.StopAll(mb);
        invokes_.CancelAll(mb);
    }
    go = c->gameObject();
    if (go) go->RemoveComponent(c);
}

void Engine::ProcessDelayedDestroys() {
    double now = Time::timeAsDouble();
    std::vector<Object*> due;
    for (auto& d : delayed_)
        if (d.due <= now && d.target) due.push_back(d.target.get());
    std::erase_if(delayed_, [now](const DelayedDestroy& d) { return d.due <= now || !d.target; });
    for (Object* o : due) Destroy(o, 0.0f);
}

void Engine::ProcessDestroyQueue() {
    // Destroy callbacks may destroy more: keep going until the queue is empty.
    for (int guard = 0; guard < 16 && !destroyQueue_.empty(); ++guard) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                if (!owned_.count(go) || go->freeing_) continue;
                FreeTree(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                if (dynamic_cast<Transform*>(c)) continue;
                if (c->gameObject() && c->gameObject()->freeing_) continue;
                FreeComponent(c);
            }
        }
    }
    CompactRegistries();
}

void Engine::CompactRegistries() {
    if (liveBehaviours_ * 2 < behaviours_.size()) {
        // Queued starts name registry slots: carry them over to the new slots.
        std::vector<Behaviour*> queued;
        for (size_t index : pendingStarts_)
            if (index < behaviours_.size() && behaviours_[index]) queued.push_back(behaviours_[index]);
        std::erase(behaviours_, nullptr);
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = i;
        pendingStarts_.clear();
        for (Behaviour* b : queued) pendingStarts_.push_back(b->registryIndex_);
    }
    if (order_.size() > 64 && owned_.size() * 2 < order_.size()) {
        std::erase(order_, nullptr);
        for (size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
    }
}

void Engine::RunStarts() {
    // Only behaviours that were enabled since the last pass are looked at,
    // in registry order, as a walk over the whole registry would take them:
    // one queued by a Start runs in this pass when it sits later in the
    // registry than the one that queued it and was registered before the
    // pass began; otherwise it waits for the next pass.
    if (pendingStarts_.empty()) return;
    const size_t bound = behaviours_.size();
    std::vector<size_t>& heap = startHeap_;
    heap.clear();
    std::swap(heap, pendingStarts_);
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    size_t deferred = 0;  // pendingStarts_[0, deferred) wait for the next pass
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        const size_t index = heap.back();
        heap.pop_back();
        Behaviour* b = index < behaviours_.size() ? behaviours_[index] : nullptr;
        if (!b || b->started_) {
            if (b) b->startQueued_ = false;
            continue;
        }
        if (!b->IsDestroying() && b->isActiveAndEnabled()) {
            b->startQueued_ = false;
            b->started_ = true;
            Guarded("Start", b, [b] { b->Start(); });
            TakeQueuedStarts(index, bound, heap, deferred);
        } else {
            // Queued again by its next OnEnable, or when it is moved out of a
            // tree being destroyed.
            b->startQueued_ = false;
        }
    }
}

void Engine::TakeQueuedStarts(size_t after, size_t bound, std::vector<size_t>& heap, size_t& deferred) {
    size_t kept = deferred;
    for (size_t i = deferred; i < pendingStarts_.size(); ++i) {
        const size_t index = pendingStarts_[i];
        if (index > after && index < bound) {
            heap.push_back(index);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        } else {
            pendingStarts_[kept++] = index;
        }
    }
    pendingStarts_.resize(kept);
    deferred = kept;
}

namespace {

// Behaviour::isActiveAndEnabled, read in place: the frame loop asks it of
// every registered script in every pass.
bool Runs(const Behaviour* b) {
    const GameObject* go = b->gameObject();
    return b->started() && b->enabled() && go && go->activeInHierarchy() && !go->isPrefabAsset() && !b->IsDestroying();
}

// The frame loop's call of script `b` at registry slot `i`. A script may
// free itself before it fails: it is named only while its slot still holds
// it (a freed script leaves its slot empty), which spares every call the
// lifetime token the general guard takes.
template <class Call>
void GuardedScript(const char* what, const std::vector<Behaviour*>& registry, size_t i, Behaviour* b, Call& call) {
    try {
        call(b);
    } catch (const std::exception& e) {
        const bool alive = i < registry.size() && registry[i] == b;
        std::string name = alive ? b->name : std::string("a freed object");
        Debug::LogException(std::string(what) + " of " + name + " failed: " + e.what());
    }
}

}  // namespace

template <class Call>
void Engine::RunBehaviours(const char* what, FrameProfiler::Pass pass, Call call) {
    const size_t n = behaviours_.size();
    if (!profiler_.enabled()) {
        for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (b && Runs(b)) GuardedScript(what, behaviours_, i, b, call);
        }
        return;
    }
    for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !Runs(b)) continue;
        const std::type_index type(typeid(*b));  // read while `b` surely exists
        const auto start = FrameProfiler::Clock::now();
        GuardedScript(what, behaviours_, i, b, call);
        profiler_.Add(type, pass, FrameProfiler::Clock::now() - start);
    }
}

void Engine::Step() { Step(options_.frameDelta); }

void Engine::Step(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    TimeState& t = Time::state();
    t.frameCount += 1;
    t.realtime += unscaledDelta;
    t.unscaledDeltaTime = unscaledDelta;
    t.unscaledTime += unscaledDelta;
    float clamped = std::min(unscaledDelta, t.maximumDeltaTime);
    t.deltaTime = clamped * t.timeScale;
    double frameEndTime = t.time + t.deltaTime;

    ProcessSceneRequests(false);
    RunHooks(HookPoint::FrameStart);
    {
        FrameProfiler::Scope timed(profiler_, "starts");
        RunStarts();
    }

    // Fixed steps up to the new time, at most as many as maximumDeltaTime allows.
    if (t.timeScale > 0.0f) {
        int maxSteps = std::max(1, static_cast<int>(t.maximumDeltaTime / t.fixedDeltaTime) + 1);
        int steps = 0;
        while (t.fixedTime + t.fixedDeltaTime <= frameEndTime + 1e-9 && steps < maxSteps) {
            t.fixedTime += t.fixedDeltaTime;
            double saveTime = t.time;
            float saveDelta = t.deltaTime;
            t.time = t.fixedTime;
            t.deltaTime = t.fixedDeltaTime;
            t.inFixedStep = true;
            RunBehaviours("FixedUpdate", FrameProfiler::Pass::FixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
            RunHooks(HookPoint::FixedStep);
            {
                FrameProfiler::Scope timed(profiler_, "coroutines");
                coroutines_.Resume(CoroutineScheduler::Phase::Fixed, t.frameCount, t.time, t.realtime);
            }
            t.inFixedStep = false;
            t.time = saveTime;
            t.deltaTime = saveDelta;
            ++steps;
        }
        if (steps == maxSteps && t.fixedTime + t.fixedDeltaTime <= frameEndTime) t.fixedTime = frameEndTime;
    }
    t.time = frameEndTime;

    {
        FrameProfiler::Scope timed(profiler_, "starts");
        RunStarts();
    }
    RunBehaviours("Update", FrameProfiler::Pass::Update, [](Behaviour* b) { b->Update(); });
    RunHooks(HookPoint::AfterUpdate);
    {
        FrameProfiler::Scope timed(profiler_, "coroutines");
        coroutines_.Resume(CoroutineScheduler::Phase::Frame, t.frameCount, t.time, t.realtime);
    }
    {
        FrameProfiler::Scope timed(profiler_, "delayed calls");
        invokes_.Run(t.time);
    }
    RunHooks(HookPoint::BeforeLateUpdate);
    RunBehaviours("LateUpdate", FrameProfiler::Pass::LateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    RunHooks(HookPoint::AfterLateUpdate);
    {
        FrameProfiler::Scope timed(profiler_, "coroutines");
        coroutines_.Resume(CoroutineScheduler::Phase::EndOfFrame, t.frameCount, t.time, t.realtime);
    }
    RunHooks(HookPoint::EndOfFrame);
    {
        FrameProfiler::Scope timed(profiler_, "destroys");
        ProcessDelayedDestroys();
        ProcessDestroyQueue();
    }
    ProcessSceneRequests(true);
    if (Application::quitRequested() && !quitting_) Quit();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitting_; ++i) Step();
}

void Engine::RunSeconds(float seconds) {
    double end = Time::unscaledTimeAsDouble() + seconds;
    while (Time::unscaledTimeAsDouble() + 1e-9 < end && !quitting_) Step();
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->IsDestroying()) Guarded("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    }
    RunHooks(HookPoint::Quit);
}

void Engine::SendApplicationFocus(bool focus) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled())
            Guarded("OnApplicationFocus", b, [b, focus] { b->OnApplicationFocus(focus); });
    }
}

void Engine::SendApplicationPause(bool pause) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->isActiveAndEnabled())
            Guarded("OnApplicationPause", b, [b, pause] { b->OnApplicationPause(pause); });
    }
}

// ---- scenes -------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneManager::Builder builder) {
    builders_[name] = std::move(builder);
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name && s->loaded_) return s.get();
    return nullptr;
}

bool Engine::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_) return false;
    activeScene_ = scene;
    return true;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoad(const std::string& name, LoadSceneMode mode, bool nextFrame) {
    auto op = std::make_shared<AsyncOperation>();
    if (!builders_.count(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        op->Fail("unknown scene " + name);
        return op;
    }
    sceneRequests_.push_back(SceneRequest{name, mode, false, !nextFrame, op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::RequestUnload(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!FindScene(name)) {
        Debug::LogError("Scene to unload is not loaded: " + name);
        op->Fail("scene not loaded " + name);
        return op;
    }
    sceneRequests_.push_back(SceneRequest{name, LoadSceneMode::Additive, true, false, op});
    return op;
}

void Engine::ProcessSceneRequests(bool endOfFrame) {
    // Plain loads run at the end of the frame that asked; asynchronous ones at
    // the start of the next frame.
    std::vector<SceneRequest> now;
    std::vector<SceneRequest> later;
    for (auto& r : sceneRequests_) (r.endOfFrame == endOfFrame ? now : later).push_back(r);
    sceneRequests_ = std::move(later);
    for (auto& r : now) {
        if (r.unload) {
            Scene* s = FindScene(r.name);
            size_t loaded = std::count_if(scenes_.begin(), scenes_.end(), [](const auto& x) { return x->loaded_; });
            if (s && loaded <= 1) {
                // Something must stay loaded: new objects need a scene to go to.
                Debug::LogError("Scene '" + r.name + "' is the last loaded scene and cannot be unloaded");
                r.op->Fail("last loaded scene " + r.name);
                continue;
            }
            if (s) DoUnload(s);
            r.op->Complete();
        } else {
            DoLoad(r.name, r.mode, r.op);
        }
    }
}

void Engine::FreeObjectsOf(const Scene* scene) {
    // Destroy callbacks may create objects in this scene: they go with it.
    for (int pass = 0;; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : order_)
            if (go && (!scene || go->scene_ == scene) && !go->transform()->parent() && !go->freeing_)
                roots.emplace_back(go);
        if (roots.empty()) break;
        if (pass == 16) {
            if (scene)
                Debug::LogError("Unloading scene " + scene->name() + ": objects keep being created while it unloads");
            else
                Debug::LogError("Shutting down: objects keep being created while the engine frees them");
            for (const Ref<GameObject>& go : roots)
                if (go && owned_.count(go.get())) FreeGameObject(go.get());
            break;
        }
        for (const Ref<GameObject>& go : roots)
            if (go && owned_.count(go.get()) && !go->freeing_) FreeTree(go.get());
    }
}

void Engine::DoUnload(Scene* scene) {
    FreeObjectsOf(scene);
    scene->loaded_ = false;
    std::string name = scene->name();
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        for (auto& s : scenes_)
            if (s.get() != scene && s->loaded_) activeScene_ = s.get();
    }
    std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    sceneUnloaded_.Invoke(name);
}

void Engine::DoLoad(const std::string& name, LoadSceneMode mode, const std::shared_ptr<AsyncOperation>& op) {
    std::vector<Scene*> old;
    if (mode == LoadSceneMode::Single)
        for (auto& s : scenes_) old.push_back(s.get());
    // The new scene exists (empty) while the old ones unload. Objects made by
    // an old scene's destroy callbacks go with that scene (it is the active one
    // while it unloads); objects made once it is gone (sceneUnloaded handlers)
    // go to the new scene.
    auto scene = std::make_unique<Scene>(name, nextSceneHandle_++);
    scene->loaded_ = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    for (Scene* s : old) {
        activeScene_ = s;
        DoUnload(s);
    }
    Scene* previousActive = activeScene_;
    activeScene_ = raw;
    auto builder = builders_[name];
    Guarded("scene builder", name, [&] { builder(*raw); });
    if (mode == LoadSceneMode::Additive && previousActive) activeScene_ = previousActive;
    sceneLoaded_.Invoke(name, mode);
    op->Complete();
}

// ---- SceneManager facade ------------------------------------------------------

namespace {
// The running engine, or null after one log line.
Engine* Require(const char* what) {
    Engine* e = Engine::Current();
    if (!e) Debug::LogError(std::string("SceneManager::") + what + " used with no running engine");
    return e;
}
std::shared_ptr<AsyncOperation> FailedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->Fail("no running engine");
    return op;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    if (Engine* e = Require("RegisterScene")) e->RegisterScene(name, std::move(builder));
}
bool SceneManager::IsRegistered(const std::string& name) {
    Engine* e = Require("IsRegistered");
    return e && e->IsSceneRegistered(name);
}
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (Engine* e = Require("LoadScene")) e->RequestLoad(name, mode, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Engine* e = Require("LoadSceneAsync");
    return e ? e->RequestLoad(name, mode, true) : FailedOperation();
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Engine* e = Require("UnloadSceneAsync");
    return e ? e->RequestUnload(name) : FailedOperation();
}
Scene* SceneManager::GetActiveScene() {
    Engine* e = Require("GetActiveScene");
    return e ? e->activeScene() : nullptr;
}
bool SceneManager::SetActiveScene(Scene* scene) {
    Engine* e = Require("SetActiveScene");
    return e && e->SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
    Engine* e = Require("GetSceneByName");
    return e ? e->FindScene(name) : nullptr;
}
int SceneManager::sceneCount() {
    Engine* e = Require("sceneCount");
    return e ? static_cast<int>(e->scenes().size()) : 0;
}
Event<const std::string&, LoadSceneMode>& SceneManager::sceneLoaded() {
    if (Engine* e = Require("sceneLoaded")) return e->sceneLoaded();
    static Event<const std::string&, LoadSceneMode> detached;  // handlers added here never run
    detached.Clear();
    return detached;
}
Event<const std::string&>& SceneManager::sceneUnloaded() {
    if (Engine* e = Require("sceneUnloaded")) return e->sceneUnloaded();
    static Event<const std::string&> detached;
    detached.Clear();
    return detached;
}

}  // namespace engine
