/*
 * Builds game objects, owns their components and carries the active and destroying states down the
 * transform tree. Attach wakes a component at once when its object is active; otherwise Activate
 * does it when the object first becomes active. SetActive feeds UpdateActiveInHierarchy, which
 * runs the callbacks on this object before going on to its children. Script callbacks may free
 * almost anything here, so code after one checks a lifetime token or a Ref before touching
 * members.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LayerChanges.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform is placed at components_[0] from the start; the destructor and SwapTransform rely
// on that position.
GameObject::GameObject(std::string n) : Object(std::move(n)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->name = name;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order; the transform (first) goes last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

// The engine creates the object; with no engine the result is null, so callers must check it.
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) {
        Debug::LogError("GameObject::Create with no running engine: " + name);
        return nullptr;
    }
    return e->CreateGameObject(name, parent);
}

// Makes an object that stays inactive: prefabAsset_ holds activeInHierarchy_ at false in
// UpdateActiveInHierarchy and makes Attach skip Awake and OnEnable.
GameObject* GameObject::CreateAsset(const std::string& name, Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    // Taken before the move below, which leaves `owned` empty.
    GameObject* go = owned.get();
    go->prefabAsset_ = true;
    go->scene_ = e->assetScene();
    e->AdoptGameObject(std::move(owned));
    if (parent) {
        // Parent and child each hold a link to the other, so both sides are set together.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    return go;
}

Scene* GameObject::scene() const { return scene_; }

// Accepts 0 to 31; anything else is logged and leaves the layer as it was. The change counter goes
// up even when the same layer is set again.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("GameObject::SetLayer: layer " + std::to_string(layer) + " out of range on " + name);
        return;
    }
    layer_ = layer;
    if (Engine* e = Engine::Current()) ++e->Service<LayerChanges>().count;
}

// Takes ownership and returns the component, or null if its own Awake or OnEnable got it freed. On
// an inactive object or a prefab asset no callback runs here.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (raw->name.empty()) raw->name = name;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !prefabAsset_) {
        // Awake or OnEnable may destroy the component or its whole object at once.
        std::weak_ptr<const void> alive = raw->LifetimeToken();
        // Set before Awake, so that if Awake switches the object off and on again, Activate does
        // not call it a second time.
        raw->awoken_ = true;
        if (raw->IsBehaviour()) {
            if (Engine* e = Engine::Current()) e->RegisterBehaviour(static_cast<Behaviour*>(raw));
        }
        raw->Awake();
        if (alive.expired()) return nullptr;
        // Awake may have deactivated or destroyed the object.
        if (raw->IsBehaviour() && activeInHierarchy_ && !raw->IsDestroying()) {
            auto* b = static_cast<Behaviour*>(raw);
            // Awake may have toggled the object and had OnEnable run already; enabledCalled_
            // guards against a repeat.
            if (b->enabled_ && !b->enabledCalled_) {
                b->MarkEnabled();
                b->OnEnable();
                if (alive.expired()) return nullptr;
            }
        }
    }
    return raw;
}

// Replaces the transform with `t`, keeping local position, rotation, scale, parent, place among
// siblings and children. The old transform is freed, so raw pointers to it must not be used
// afterwards.
void GameObject::SwapTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->name = name;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    Transform* parent = old->parent_;
    // Read while `old` is still in its parent's list. With siblings [A, old, B] the index is 1;
    // removal leaves [A, B], and inserting at 1 gives [A, t, B].
    int index = old->GetSiblingIndex();
    // Copied because the original list is cleared before the children are handed over.
    auto children = old->children_;
    old->children_.clear();
    if (parent) parent->RemoveChild(old);
    old->parent_ = nullptr;
    t->parent_ = parent;
    if (parent) {
        auto& list = parent->children_;
        list.insert(list.begin() + std::min<size_t>(static_cast<size_t>(index), list.size()), t.get());
    }
    for (Transform* c : children) {
        c->parent_ = t.get();
        t->children_.push_back(c);
    }
    transform_ = t.get();
    // This frees the old transform, so it comes after everything has been taken from it and
    // transform_ points to the new one.
    components_[0] = std::move(t);
    transform_->MarkChanged();
}

// Erasing the entry frees the component, as the list owns it. A pointer that is not in the list
// changes nothing.
void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) components_.erase(it);
}

// Sets only the object's own switch. Under an inactive parent, SetActive(true) runs no callbacks
// until the parent becomes active too.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    // Callbacks below may destroy this object, its children or its siblings at
    // once: work from snapshots and stop as soon as this object is gone.
    std::weak_ptr<const void> self = LifetimeToken();
    Transform* p = transform_->parent();
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    // All three must hold: an object switched on under an inactive parent gives false. An object
    // without a parent counts as having an active one.
    bool now = activeSelf_ && parentActive && !prefabAsset_;
    if (now != activeInHierarchy_) {
        // Stored before the callbacks, so they see the new state and a nested SetActive compares
        // against it.
        activeInHierarchy_ = now;
        if (now)
            Activate();
        else
            Deactivate();
        if (self.expired()) return;
    }
    std::vector<Ref<Transform>> children(transform_->children_.begin(), transform_->children_.end());
    for (const Ref<Transform>& c : children) {
        // An earlier sibling's callbacks may have freed this child or moved it to another parent;
        // a moved one no longer takes its state from here.
        if (!c || c->parent_ != transform_ || !c->gameObject()) continue;
        c->gameObject()->UpdateActiveInHierarchy();
        if (self.expired()) return;
    }
}

// Works out destroying_ afresh for this object and those below it, from each one's own request and
// its parent's state. An object doomed only through its old parent is thus spared once it sits
// under a living one.
void GameObject::RefreshDestroying() {
    if (freeing_) return;
    Transform* p = transform_->parent();
    const bool parentGoing = p && p->gameObject() && p->gameObject()->destroying_;
    // Nothing under this object changes when neither it nor its new parent is going.
    if (!destroying_ && !parentGoing) return;
    Engine* engine = Engine::Current();
    // A parent is taken off the stack before its children are pushed, so its flag is settled by
    // the time they read it.
    std::vector<Transform*> stack{transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Skips the whole subtree as well, since its children are never pushed.
        if (!go || go->freeing_) continue;
        Transform* up = t->parent();
        const bool inherited = up && up->gameObject() && up->gameObject()->destroying_;
        go->destroying_ = go->destroyRequested_ || inherited;
        for (auto& c : go->components_) {
            if (c->freeing_) continue;
            const bool was = c->destroying_;
            c->destroying_ = c->destroyRequested_ || go->destroying_;
            // Spared before its first frame: it still has its Start to come.
            if (was && !c->destroying_ && c->IsBehaviour()) {
                auto* b = static_cast<Behaviour*>(c.get());
                if (b->enabledCalled_ && engine) engine->QueueStart(b);
            }
        }
        stack.insert(stack.end(), t->children_.begin(), t->children_.end());
    }
}

namespace {
// The components of an object as they are now, as weak handles.
std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
    std::vector<Ref<Component>> out;
    out.reserve(components.size());
    for (const auto& c : components) out.emplace_back(c.get());
    return out;
}
}  // namespace

// Handles components one at a time: the first gets Awake and OnEnable before the second gets its
// Awake. A component woken earlier gets only OnEnable.
void GameObject::Activate(bool) {
    Engine* e = Engine::Current();
    std::weak_ptr<const void> self = LifetimeToken();
    // Components added by these callbacks run their own creation steps in Attach.
    for (const Ref<Component>& ref : Snapshot(components_)) {
        // A callback of the previous component may have freed the object or switched it off; the
        // rest then wait for the next activation.
        if (self.expired() || !activeInHierarchy_) return;
        Component* c = ref.get();
        if (!c || c->IsDestroying()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            if (c->IsBehaviour() && e) e->RegisterBehaviour(static_cast<Behaviour*>(c));
            c->Awake();
            if (self.expired()) return;
            // Awake freed the component, so `c` dangles; only the Ref can tell.
            if (!ref) continue;
        }
        if (c->IsBehaviour() && activeInHierarchy_) {
            auto* b = static_cast<Behaviour*>(c);
            if (b->enabled_ && !b->enabledCalled_) {
                b->MarkEnabled();
                b->OnEnable();
            }
        }
    }
}

void GameObject::Deactivate() {
    std::weak_ptr<const void> self = LifetimeToken();
    for (const Ref<Component>& ref : Snapshot(components_)) {
        if (self.expired()) return;
        Component* c = ref.get();
        if (!c || !c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (b->enabledCalled_) {
            // Cleared before the call so that a nested deactivation does not run OnDisable twice,
            // and so that the next Activate runs OnEnable again.
            b->enabledCalled_ = false;
            b->OnDisable();
            if (!ref) continue;
        }
        // Runs for disabled scripts too, whose coroutines may still be going.
        if (auto* mb = dynamic_cast<MonoBehaviour*>(b)) mb->StopAllCoroutines();
    }
}

// Calls the method on each script of this object that has it, not on children. With no receiver it
// only logs a warning.
void GameObject::SendMessage(const std::string& method, const std::string& value) {
    bool handled = false;
    // A receiver may destroy a later one, or this whole object, at once.
    std::weak_ptr<const void> self = LifetimeToken();
    for (const Ref<Component>& ref : Snapshot(components_)) {
        // A component freed meanwhile gives a null Ref, and the cast of null is null, so it is
        // skipped.
        auto* mb = dynamic_cast<MonoBehaviour*>(ref.get());
        if (mb && mb->HasMessage(method)) {
            mb->CallMessage(method, value);
            handled = true;
            // handled is a local, but `name` below belongs to the object, so nothing more may be
            // read.
            if (self.expired()) return;
        }
    }
    if (!handled) Debug::LogWarning("SendMessage " + method + " has no receiver on " + name);
}

// Without a slash, returns the first active object of that name. With one, the first part names a
// starting object and the rest is looked up below it; a leading slash limits the start to objects
// without a parent.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    auto objects = e->AllGameObjects();
    size_t slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (GameObject* go : objects)
            if (go->activeInHierarchy_ && !go->destroying_ && go->name == nameOrPath) return go;
        return nullptr;
    }
    std::string path = nameOrPath;
    bool rooted = !path.empty() && path[0] == '/';
    if (rooted) path = path.substr(1);
    slash = path.find('/');
    std::string first = path.substr(0, slash);
    // "/A/B/C" gives first "A" and rest "B/C"; "/A" leaves rest empty, so A itself is the match.
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (GameObject* go : objects) {
        if (go->destroying_ || go->name != first) continue;
        if (rooted && go->transform_->parent()) continue;
        Transform* t = rest.empty() ? go->transform_ : go->transform_->Find(rest);
        // Only the object found must be active, not the starting one. If the path fails under one
        // "A", the search goes on to the next.
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

// Returns the first match in the engine's order, skipping inactive objects and those being
// destroyed; null when there is none or no engine runs.
GameObject* GameObject::FindWithTag(const std::string& t) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (GameObject* go : e->AllGameObjects())
        if (go->activeInHierarchy_ && !go->destroying_ && go->tag == t) return go;
    return nullptr;
}

}  // namespace engine
