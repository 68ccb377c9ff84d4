#pragma once

namespace engine {

// Registers the physics components for prefabs and Instantiate, and the
// physic material asset loader. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
