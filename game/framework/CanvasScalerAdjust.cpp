/*
 * Sizes a canvas once, in Awake, from the screen's aspect ratio, then matches an orthographic
 * camera and the canvas scale to that size.
 */
#include "framework/CanvasScalerAdjust.h"

#include <algorithm>

#include "engine/scene/ComponentDecl.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void CanvasScalerAdjust::Awake() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    // Without a canvas or with a minimum of zero or less, everything stays as the scene set it.
    if (!canvas || MinWidth <= 0.0f || MinHeight <= 0.0f) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The canvas keeps the minimum size on its tighter side.
    const float height = std::max(MinHeight, MinWidth / aspect);
    // With the default minimum a 2400x1080 screen gives 1600x720, and a 1024x768 screen gives
    // 1280x960.
    const float width = height * aspect;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->SetSizeDelta(engine::Vector2(width, height));
    if (engine::Camera* camera = canvas->worldCamera.get(); camera && camera->orthographic) {
        // The orthographic size is half the visible height: 720 units at 100 pixels per unit and
        // Scale 1 give 3.6, which the scale of 0.01 below fills exactly.
        camera->orthographicSize = height * 0.5f / canvas->referencePixelsPerUnit * Scale;
        const float unit = Scale / canvas->referencePixelsPerUnit;
        transform()->SetLocalScale(engine::Vector3(unit, unit, unit));
    }
}

void CanvasScalerAdjust::Declare(engine::ComponentDecl<CanvasScalerAdjust>& d) {
    d.Name("CanvasScalerAdjust")
        .Base<engine::MonoBehaviour>()
        .Field("Scale", &CanvasScalerAdjust::Scale)
        .Field("MinWidth", &CanvasScalerAdjust::MinWidth)
        .Field("MinHeight", &CanvasScalerAdjust::MinHeight);
}
