#include "framework/FrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"

void RegisterFrameworkComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
}

void RegisterFrameworkScenes() {}
