/*
 * Makes the animation components known to the component registry and installs the loaders for
 * clips and controllers. The work sits in a static initialiser, so further calls do nothing.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/LoopMotion.h"
#include "engine/animation/PathFollower.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    static const bool done = [] {
        auto& r = ComponentRegistry::Instance();
        r.Register<Animator>();
        r.Register<LoopMotion>();
        r.Register<PathFollower>();
        // Load also calls this; whichever comes first does the registering.
        AnimationClip::RegisterLoader();
        AnimatorController::RegisterLoader();
        return true;
    }();
    (void)done;
}

}  // namespace engine
