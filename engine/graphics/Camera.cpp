/*
 * Selects cameras and converts points between world, viewport and screen space. A camera joins a
 * LiveList when enabled and leaves it when disabled or destroyed; the two static lookups read
 * snapshots of that list. The conversions are built from shared pieces: the pixel rectangle gives
 * the aspect, the aspect feeds the projection, and the transform gives the view matrix. These are
 * worked out again on each call, so a changed field, transform or screen size takes effect at
 * once.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>

#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/math/Projection.h"

namespace engine {

Camera* Camera::main() {
    // The snapshot is ordered by object id, so among several tagged cameras the lowest id wins,
    // whatever their depth.
    for (Camera* c : LiveList<Camera>::Snapshot())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : LiveList<Camera>::Snapshot())
        if (c->enabled()) out.push_back(c);
    // A stable sort keeps cameras of equal depth in list order, so their order does not vary
    // between calls.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The edges are clamped, not the size, so a part hanging off the screen is cut away. On a
    // screen 800 wide, x from -0.25 to 0.25 becomes pixels 0 to 200.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // The max turns a rect with a negative size into an empty one instead of a flipped one.
    return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty rect, such as one wholly off the screen, would divide by zero here; 1 keeps the
    // projection finite.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    if (!t) return Matrix4x4::WorldToCamera(Vector3::zero(), Quaternion::identity());
    return Matrix4x4::WorldToCamera(t->position(), t->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // The size is half the height, and the aspect widens it: size 5 at aspect 2 shows x from -10
    // to 10 and y from -5 to 5.
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    // The engine:: prefix is needed in these wrappers: without it the name would find the member
    // itself, which takes only the point.
    return engine::WorldToScreenPoint(world, worldToCameraMatrix(), projectionMatrix(), pixelRect());
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return engine::ScreenToWorldPoint(screen, worldToCameraMatrix(), projectionMatrix(), pixelRect());
}
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return engine::WorldToViewportPoint(world, worldToCameraMatrix(), projectionMatrix());
}
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return engine::ViewportToWorldPoint(viewport, worldToCameraMatrix(), projectionMatrix());
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return engine::ViewportToScreenPoint(viewport, pixelRect());
}
Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return engine::ScreenToViewportPoint(screen, pixelRect());
}
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return engine::ScreenPointToRay(screen, worldToCameraMatrix(), projectionMatrix(), pixelRect());
}
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    return engine::ViewportPointToRay(viewport, worldToCameraMatrix(), projectionMatrix());
}

void Camera::Declare(ComponentDecl<Camera>& d) {
    static const EnumNames<CameraClearFlags> clearFlagNames = {{"Skybox", CameraClearFlags::Skybox},
                                                               {"SolidColor", CameraClearFlags::SolidColor},
                                                               {"Depth", CameraClearFlags::Depth},
                                                               {"Nothing", CameraClearFlags::Nothing}};
    d.Name("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Enum("clearFlags", &Camera::clearFlags, clearFlagNames);
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(this); }
// Removing a camera that has already left the list does nothing, so running after OnDisable is
// fine.
void Camera::OnDestroy() { LiveList<Camera>::Remove(this); }

}  // namespace engine
