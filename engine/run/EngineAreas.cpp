/*
 * Calls the interface, physics and renderer registrations in turn; Run does this before the game
 * registers its own types.
 */
#include "engine/run/EngineAreas.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void RegisterEngineAreas() {
    RegisterUiComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
}

}  // namespace engine
