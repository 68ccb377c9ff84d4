#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

// Lets the pointer hit the graphics of a canvas. Put it on a root canvas;
// nested canvases with their own draw order use their own raycaster, or the
// nearest one above them when they have none.
class GraphicRaycaster : public Behaviour {
public:
    bool ignoreReversedGraphics = true;

    // Adds the graphics of `canvas` (not of nested canvases with their own
    // order) under the screen point to `results`, unsorted.
    static void RaycastCanvas(const Canvas* canvas, const Vector2& screenPoint, bool ignoreReversed,
                              std::vector<RaycastResult>& results);
    // The raycaster serving a canvas (null when none).
    static GraphicRaycaster* For(const Canvas* canvas);
    // Every hit under a screen point over all canvases, top-most first.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

    static void Declare(ComponentDecl<GraphicRaycaster>& d);
};

}  // namespace engine
