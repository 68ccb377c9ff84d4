#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// Components that decide whether a screen point may hit the graphics below
// them (masks let points through only inside their rectangle).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
