#pragma once
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiRegistration.h"

// The engine component types the framework's layouts use, by prefab name.
inline void RegisterUiTypesForTests() {
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
}
