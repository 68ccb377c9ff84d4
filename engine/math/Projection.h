#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Camera space conversions that need no live camera: each takes the camera's
// view matrix (world to camera, z flipped as Matrix4x4::WorldToCamera makes
// it), its projection matrix and, for screen points, its pixel rectangle.
//
// Viewport: (0, 0) bottom-left, (1, 1) top-right of the camera's rect.
// Screen: pixels, origin at the bottom-left of the screen.
// In both, z is the distance in front of the camera (world units along the
// camera's forward axis).

Vector3 WorldToViewportPoint(const Vector3& worldPoint, const Matrix4x4& worldToCamera,
                             const Matrix4x4& projection);
Vector3 ViewportToWorldPoint(const Vector3& viewportPoint, const Matrix4x4& worldToCamera,
                             const Matrix4x4& projection);

Vector3 WorldToScreenPoint(const Vector3& worldPoint, const Matrix4x4& worldToCamera,
                           const Matrix4x4& projection, const Rect& pixelRect);
Vector3 ScreenToWorldPoint(const Vector3& screenPoint, const Matrix4x4& worldToCamera,
                           const Matrix4x4& projection, const Rect& pixelRect);

Vector3 ViewportToScreenPoint(const Vector3& viewportPoint, const Rect& pixelRect);
Vector3 ScreenToViewportPoint(const Vector3& screenPoint, const Rect& pixelRect);

// Ray from the near plane through the point (z ignored), in world space.
Ray ViewportPointToRay(const Vector3& viewportPoint, const Matrix4x4& worldToCamera,
                       const Matrix4x4& projection);
Ray ScreenPointToRay(const Vector3& screenPoint, const Matrix4x4& worldToCamera, const Matrix4x4& projection,
                     const Rect& pixelRect);

}  // namespace engine
