#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class Transform;

// Fades, locks or lets clicks through a whole branch. Alphas multiply down
// the tree; a group with ignoreParentGroups starts a new chain.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined values of the enabled groups on `t` and its parents.
    static float GetAlpha(const Transform* t);
    static bool IsInteractable(const Transform* t);
    static bool BlocksRaycasts(const Transform* t);

    static void Declare(ComponentDecl<CanvasGroup>& d);
};

}  // namespace engine
