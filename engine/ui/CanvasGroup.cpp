/*
 * Answers alpha, interactable and raycast queries by walking from a transform to the root on each
 * call, with nothing cached. The three queries share one walker and differ only in how they
 * combine a group's value.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Walks the enabled groups from `t` up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group neither adds its value nor stops the walk, even if it ignores its
            // parents.
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GetAlpha(const Transform* t) {
    float a = 1.0f;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        // Alpha 0.5 inside a parent of 0.5 gives 0.25; with no groups the result stays 1.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        ok = ok && g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

void CanvasGroup::Declare(ComponentDecl<CanvasGroup>& d) {
    d.Name("CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
