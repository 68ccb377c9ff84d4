#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

// Conversions between screen points (pixels, origin bottom-left) and
// rectangles. `camera` is the canvas's event camera: null for overlay
// canvases, whose world space is the screen itself.
class RectTransformUtility {
public:
    // The point where the screen ray meets the rectangle's plane; false when
    // the ray runs parallel to it or the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // Bounds of `child` (and everything below it) in the local space of `root`.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
};

}  // namespace engine
