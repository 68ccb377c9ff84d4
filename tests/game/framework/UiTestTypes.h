#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The UI component types the framework's layouts use, by prefab name.
inline void RegisterUiTypesForTests() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<engine::RectTransform>("RectTransform");
    registry.Register<engine::Canvas>("Canvas");
    registry.Register<engine::CanvasScaler>("CanvasScaler");
    registry.Register<engine::GraphicRaycaster>("GraphicRaycaster");
    registry.Register<engine::CanvasGroup>("CanvasGroup");
    registry.Register<engine::Image>("Image");
    registry.Register<engine::Text>("Text");
}
