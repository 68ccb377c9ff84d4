#pragma once

namespace engine {

// Registers the animation components (Animator, LoopMotion, PathFollower)
// and the clip and controller asset loaders. Idempotent.
void RegisterAnimationComponents();

}  // namespace engine
