#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The enabled components of one kind in active objects (renderers, lights,
// cameras), kept as they are enabled and disabled so that drawing never
// searches the object tree. One list per kind per engine; the components add
// themselves in OnEnable and leave in OnDisable and OnDestroy.
template <class T>
class LiveList {
public:
    static void Add(T* c) {
        if (LiveList* list = Of()) list->Insert(c);
    }
    static void Remove(T* c) {
        if (Engine* e = Engine::Current())
            if (LiveList* list = e->FindService<LiveList>()) list->Erase(c);
    }
    // In the engine's object order (as FindObjectsOfType gives them), without
    // those whose object is being destroyed.
    static std::vector<T*> Snapshot() {
        std::vector<T*> out;
        Engine* e = Engine::Current();
        LiveList* list = e ? e->FindService<LiveList>() : nullptr;
        if (!list) return out;
        out.reserve(list->items_.size());
        for (const Entry& entry : list->items_)
            if (!entry.component->gameObject()->IsDestroying()) out.push_back(entry.component);
        return out;
    }

private:
    struct Entry {
        std::pair<int, int> order;  // object id, then component id: creation order
        T* component;
    };
    static LiveList* Of() {
        Engine* e = Engine::Current();
        return e ? &e->Service<LiveList>() : nullptr;
    }
    void Insert(T* c) {
        if (!c->gameObject()) return;
        Erase(c);
        const Entry entry{{c->gameObject()->GetInstanceID(), c->GetInstanceID()}, c};
        auto at = std::lower_bound(items_.begin(), items_.end(), entry,
                                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
        items_.insert(at, entry);
    }
    void Erase(T* c) {
        items_.erase(
            std::remove_if(items_.begin(), items_.end(), [c](const Entry& e) { return e.component == c; }),
            items_.end());
    }
    std::vector<Entry> items_;
};

}  // namespace engine
