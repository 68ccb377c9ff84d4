/*
 * Keeps the current engine's list of animators and evaluates them from one AfterUpdate hook. Add
 * creates the service and installs the hook on first use, Remove drops entries, and UpdateAll
 * walks a copy of the list.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

AnimatorSystem::~AnimatorSystem() = default;

void AnimatorSystem::Add(Animator* animator) {
    Engine* engine = Engine::Current();
    if (!engine || !animator) return;
    AnimatorSystem& system = engine->Service<AnimatorSystem>();
    if (!system.hook_)
        system.hook_ = engine->AddHook(Engine::HookPoint::AfterUpdate, [engine] {
            // Looks the service up at every call instead of capturing it, so the hook does nothing
            // once the service is gone.
            if (AnimatorSystem* s = engine->FindService<AnimatorSystem>()) s->UpdateAll();
        }, "animation");
    if (std::find(system.animators_.begin(), system.animators_.end(), animator) == system.animators_.end())
        system.animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    Engine* engine = Engine::Current();
    AnimatorSystem* system = engine ? engine->FindService<AnimatorSystem>() : nullptr;
    if (!system) return;
    auto& list = system->animators_;
    // Also sweeps out entries whose animator no longer exists.
    list.erase(std::remove_if(list.begin(), list.end(), [animator](const Ref<Animator>& a) { return !a || a == animator; }),
               list.end());
}

void AnimatorSystem::UpdateAll() {
    // A copy: events and IK callbacks may add, remove or destroy animators.
    const std::vector<Ref<Animator>> list = animators_;
    for (const Ref<Animator>& a : list) {
        Animator* animator = a.get();
        // An animator destroyed or disabled earlier in this pass is still in the copy, so each is
        // tested just before its turn.
        if (!animator || animator->IsDestroying() || !animator->isActiveAndEnabled()) continue;
        animator->Evaluate(animator->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                                   : Time::deltaTime());
    }
}

}  // namespace engine
