/*
 * Converts a world point into a position for a widget on the root canvas, going through the main
 * camera's screen pixels.
 */
#include "hud/CanvasPoint.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/OrukUtils.h"

std::optional<engine::Vector3> CanvasPoint::Of(const engine::Vector3& world, float depth) {
    engine::Camera* main = engine::Camera::main();
    engine::Canvas* canvas = OrukUtils::RootCanvas();
    if (!main || !canvas) return std::nullopt;
    engine::Vector3 screen = main->WorldToScreenPoint(world);
    engine::Camera* uiCamera = canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr
                                                                                             : canvas->worldCamera.get();
    if (!uiCamera) return engine::Vector3(screen.x, screen.y, 0.0f);  // an overlay canvas works in pixels
    // The z from the main camera is a distance from that camera, so it is replaced: a depth of 5
    // means 5 units before the canvas camera.
    screen.z = depth > 0.0f ? depth : canvas->planeDistance;
    return uiCamera->ScreenToWorldPoint(screen);
}
