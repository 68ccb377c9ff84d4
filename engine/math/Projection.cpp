/*
 * Carries points between world, viewport and screen space, and turns viewport or screen points
 * into world rays. The screen functions only add the pixel rectangle step and defer to the
 * viewport ones. Going back to the world, both the point and the ray version first unproject a
 * near-to-far line in camera space, then apply the inverse view matrix.
 */
#include "engine/math/Projection.h"

#include <cmath>

namespace engine {

namespace {

// Ends of the line of sight through a viewport point, in camera space, at the
// near (ndc z = -1) and far (ndc z = +1) planes.
struct SightLine {
    Vector3 nearPoint;
    Vector3 farPoint;
};

// Maps 0..1 to -1..1, then unprojects with MultiplyPoint, since an inverse perspective matrix
// needs the divide. A singular projection inverts to zero, so both ends collapse to the
// camera-space origin.
SightLine SightLineInCamera(const Vector3& viewportPoint, const Matrix4x4& projection) {
    const Matrix4x4 inv = projection.inverse();
    const float nx = viewportPoint.x * 2.0f - 1.0f;
    const float ny = viewportPoint.y * 2.0f - 1.0f;
    return {inv.MultiplyPoint({nx, ny, -1.0f}), inv.MultiplyPoint({nx, ny, 1.0f})};
}

}  // namespace

Vector3 WorldToViewportPoint(const Vector3& worldPoint, const Matrix4x4& worldToCamera,
                             const Matrix4x4& projection) {
    const Vector3 cameraPoint = worldToCamera.MultiplyPoint3x4(worldPoint);
    const Vector4 clip = projection * Vector4(cameraPoint, 1.0f);
    // View space looks down -z, so the sign turns: positive is ahead of the camera, negative
    // behind it.
    const float depth = -cameraPoint.z;
    if (clip.w == 0.0f) return {0.5f, 0.5f, depth};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth};
}

Vector3 ViewportToWorldPoint(const Vector3& viewportPoint, const Matrix4x4& worldToCamera,
                             const Matrix4x4& projection) {
    const SightLine line = SightLineInCamera(viewportPoint, projection);
    // Point on the line of sight at camera-space z = -distance.
    const float dz = line.farPoint.z - line.nearPoint.z;
    // With planes at 1 and 3 and a distance of 2, t = (-2 + 1) / -2 = 0.5. The lerp is unclamped
    // so that distances outside the near-far range work too.
    const float t = dz != 0.0f ? (-viewportPoint.z - line.nearPoint.z) / dz : 0.0f;
    const Vector3 cameraPoint = Vector3::LerpUnclamped(line.nearPoint, line.farPoint, t);
    return worldToCamera.inverse().MultiplyPoint3x4(cameraPoint);
}

Vector3 ViewportToScreenPoint(const Vector3& viewportPoint, const Rect& pixelRect) {
    return {pixelRect.x + viewportPoint.x * pixelRect.width, pixelRect.y + viewportPoint.y * pixelRect.height,
            viewportPoint.z};
}

Vector3 ScreenToViewportPoint(const Vector3& screenPoint, const Rect& pixelRect) {
    const float vx = pixelRect.width != 0.0f ? (screenPoint.x - pixelRect.x) / pixelRect.width : 0.0f;
    const float vy = pixelRect.height != 0.0f ? (screenPoint.y - pixelRect.y) / pixelRect.height : 0.0f;
    return {vx, vy, screenPoint.z};
}

Vector3 WorldToScreenPoint(const Vector3& worldPoint, const Matrix4x4& worldToCamera,
                           const Matrix4x4& projection, const Rect& pixelRect) {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint, worldToCamera, projection), pixelRect);
}

Vector3 ScreenToWorldPoint(const Vector3& screenPoint, const Matrix4x4& worldToCamera,
                           const Matrix4x4& projection, const Rect& pixelRect) {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint, pixelRect), worldToCamera, projection);
}

Ray ViewportPointToRay(const Vector3& viewportPoint, const Matrix4x4& worldToCamera,
                       const Matrix4x4& projection) {
    const SightLine line = SightLineInCamera(viewportPoint, projection);
    const Matrix4x4 cameraToWorld = worldToCamera.inverse();
    const Vector3 nearWorld = cameraToWorld.MultiplyPoint3x4(line.nearPoint);
    const Vector3 farWorld = cameraToWorld.MultiplyPoint3x4(line.farPoint);
    // Using both ends instead of the camera position also suits orthographic projections, whose
    // sight lines are parallel and do not meet at the camera.
    return Ray(nearWorld, farWorld - nearWorld);
}

Ray ScreenPointToRay(const Vector3& screenPoint, const Matrix4x4& worldToCamera, const Matrix4x4& projection,
                     const Rect& pixelRect) {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint, pixelRect), worldToCamera, projection);
}

}  // namespace engine
