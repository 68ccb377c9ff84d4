/*
 * Copies an object tree in passes over one list of sources: gather them, build bare objects with
 * their transforms, link the parents, clone the components, then place the root and wake the tree.
 * A CloneContext pairs each source with its copy along the way, and the hierarchy pass looks
 * copied parents up in it. The public overloads go through CloneTree, which keeps the copies
 * flagged as prefab assets until the tree is complete and placed.
 */
#include "engine/scene/Instantiate.h"

#include <optional>

#include "engine/scene/CloneContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return Instantiator::CloneTree(original, parent, worldPositionStays, false);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Instantiator::CloneTree(original, parent, false, false, &position, &rotation);
}

namespace {

// Lists a parent before its children, so the root is at index 0. CloneTree fills its copies in the
// same order, and index i means the same object in both lists.
void CollectSources(const GameObject* go, CloneContext& ctx, std::vector<const GameObject*>& order) {
    order.push_back(go);
    ctx.AddSource(go);
    for (const auto& c : go->components()) ctx.AddSource(c.get());
    for (Transform* child : go->transform()->children()) CollectSources(child->gameObject(), ctx, order);
}

}  // namespace

GameObject* Instantiator::CloneTree(const GameObject* source, Transform* parent, bool worldPositionStays,
                                    bool asAsset, const Vector3* position, const Quaternion* rotation) {
    Engine* engine = Engine::Current();
    if (!source) {
        Debug::LogError("Instantiate: the object to copy is missing");
        return nullptr;
    }
    if (!engine) return nullptr;
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // Handles are remapped only while the tree is being copied, not in the
    // copy's Awake/OnEnable below.
    std::optional<CloneContext> context;
    context.emplace();
    CloneContext& ctx = *context;
    std::vector<const GameObject*> order;
    CollectSources(source, ctx, order);

    // Objects and transforms first, inactive while being built.
    std::vector<GameObject*> copies;
    copies.reserve(order.size());
    for (const GameObject* src : order) {
        auto go = std::unique_ptr<GameObject>(new GameObject(src->name));
        GameObject* raw = go.get();
        raw->tag = src->tag;
        raw->layer_ = src->layer_;
        raw->activeSelf_ = src->activeSelf_;
        raw->prefabAsset_ = true;  // no callbacks until the whole tree is there
        raw->scene_ = asAsset ? engine->assetScene() : engine->activeScene();
        const Transform* st = src->transform();
        if (typeid(*st) != typeid(Transform)) {
            auto t = registry.Clone(*st);
            // Ownership is released only once the cast has succeeded; otherwise `t` still frees
            // the clone.
            if (auto* tt = dynamic_cast<Transform*>(t.get())) {
                t.release();
                // SwapTransform carries the old transform's local values over: give it the source's.
                raw->transform_->localPosition_ = st->localPosition_;
                raw->transform_->localRotation_ = st->localRotation_;
                raw->transform_->localScale_ = st->localScale_;
                raw->SwapTransform(std::unique_ptr<Transform>(tt));
            }
        } else {
            raw->transform_->localPosition_ = st->localPosition_;
            raw->transform_->localRotation_ = st->localRotation_;
            raw->transform_->localScale_ = st->localScale_;
        }
        // Mapped after the possible swap, so that the transform recorded is the one the copy
        // keeps.
        ctx.Map(src, raw);
        ctx.Map(st, raw->transform_);
        engine->AdoptGameObject(std::move(go));
        copies.push_back(raw);
    }
    // Hierarchy.
    for (size_t i = 0; i < order.size(); ++i) {
        const Transform* sp = order[i]->transform()->parent();
        // The root's source parent lies outside the copied tree; the root gets its parent from
        // SetParent further down.
        if (i == 0 || !sp) continue;
        auto* parentCopy = dynamic_cast<GameObject*>(ctx.Lookup(sp->gameObject()));
        if (parentCopy) {
            copies[i]->transform_->parent_ = parentCopy->transform_;
            // Both ends of the link are written by hand. Going through the list in order keeps
            // siblings in source order: for A with children B and C, and D under B, the list is A,
            // B, D, C, and A receives B, then C.
            parentCopy->transform_->children_.push_back(copies[i]->transform_);
        }
    }
    // Components, in source order.
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& comps = order[i]->components();
        // Starts at 1 because the transform was already copied in the first pass.
        for (size_t k = 1; k < comps.size(); ++k) {
            const Component* sc = comps[k].get();
            if (sc->IsDestroying()) continue;
            auto copy = registry.Clone(*sc);
            if (!copy) continue;
            Component* raw = copy.get();
            raw->name = copies[i]->name;
            ctx.Map(sc, raw);
            raw->gameObject_ = copies[i];
            copies[i]->components_.push_back(std::move(copy));
        }
    }
    ctx.Finish();
    context.reset();

    // Placed before any callback runs: the copy wakes where it was put. The
    // whole tree still counts as an asset here, so SetParent wakes nothing.
    GameObject* root = copies.front();
    Transform* rt = root->transform_;
    // The root has no parent yet, so world values written as local ones put it where the source
    // stands, and SetParent can then keep that place. With plain offsets, a source at world x 6
    // moved under a parent at x 2 ends with local x 4.
    if (worldPositionStays && parent) {
        const Transform* st = source->transform();
        rt->localPosition_ = st->position();
        rt->localRotation_ = st->rotation();
        rt->localScale_ = st->lossyScale();
    }
    if (parent) rt->SetParent(parent, worldPositionStays);
    // Comes after SetParent, so that the given world pose holds under the new parent.
    if (position && rotation) rt->SetPositionAndRotation(*position, *rotation);
    if (!asAsset) {
        // The flag is cleared on the whole tree before the root is activated, since callbacks may
        // reach any copy. An asset copy keeps the flag and is not activated.
        for (GameObject* go : copies) go->prefabAsset_ = false;
        root->UpdateActiveInHierarchy();
    }
    return root;
}

}  // namespace engine
