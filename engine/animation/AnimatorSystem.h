#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Animator;

// The running engine's animators, updated together once a frame after the
// scripts' Update (and so before their LateUpdate).
class AnimatorSystem {
public:
    AnimatorSystem() = default;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;
    ~AnimatorSystem();

    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    void UpdateAll();

private:
    std::vector<Ref<Animator>> animators_;
    int hook_ = 0;
};

}  // namespace engine
