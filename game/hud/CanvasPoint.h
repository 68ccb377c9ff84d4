#pragma once
#include <optional>

#include "engine/math/Vector3.h"

// Where a world point shows on the root canvas: the main camera's screen
// point of it, turned back into a world point by the canvas's own camera at
// `depth` in front of that camera. On a camera canvas a depth of 0 (or less)
// means the canvas plane itself, so a widget never collapses onto the camera.
class CanvasPoint {
public:
    // None without a main camera or a root canvas.
    static std::optional<engine::Vector3> Of(const engine::Vector3& world, float depth);
};
