/*
 * Turns screen points into points on rectangles and back, and measures how far a subtree of
 * rectangles reaches. The hit tests build on each other: a screen point becomes a ray, the ray
 * meets the rectangle's plane, the hit is brought into local space and compared there with rect().
 * A null camera is a case of its own, in which world x and y are taken directly as screen pixels.
 * The point conversions reset their output first, so it holds zero when they return false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/math/Plane.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& sp) {
    if (camera) return camera->ScreenPointToRay(Vector3(sp.x, sp.y, 0.0f));
    return Ray(Vector3(sp.x, sp.y, -10000.0f), Vector3::forward());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& sp,
                                                              const Camera* camera, Vector3& world) {
    world = Vector3::zero();
    if (!rect) return false;
    const std::array<Vector3, 4> c = rect->GetWorldCorners();
    Vector3 normal = rect->rotation() * Vector3::back();
    Ray ray = ScreenPointToRay(camera, sp);
    // Without a camera the ray starts relative to the rectangle's own depth: a fixed start at z
    // -10000 would already be past a rectangle lying at z -20000.
    if (!camera) ray = Ray(Vector3(sp.x, sp.y, c[0].z - 10000.0f), Vector3::forward());
    const Plane plane(normal, rect->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        // The plane faces away: try from the other side.
        Plane flipped = plane.flipped();
        if (!flipped.Raycast(ray, enter)) return false;
    }
    world = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& sp,
                                                              const Camera* camera, Vector2& local) {
    local = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, sp, camera, world)) return false;
    const Vector3 p = rect->InverseTransformPoint(world);
    local = Vector2(p.x, p.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& sp,
                                                        const Camera* camera) {
    if (!rect) return false;
    if (!camera) {
        // Overlay: world is the screen, so the corners' box rules most points out cheaply.
        const std::array<Vector3, 4> c = rect->GetWorldCorners();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vector3& v : c) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        // The slack keeps rounding in the world corners from dropping a point on the very edge.
        // The local test below decides exactly, also for rotated rectangles, whose box is larger
        // than they are.
        const float eps = 1e-3f;
        if (sp.x < x0 - eps || sp.x > x1 + eps || sp.y < y0 - eps || sp.y > y1 + eps) return false;
    }
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, sp, camera, local)) return false;
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return Vector2(world.x, world.y);
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
}

namespace {
// Grows mn and mx by the corners of t and its descendants, converted by toRoot. An inactive object
// returns before the recursion, so its whole subtree is left out, unless it belongs to a prefab
// asset. A plain Transform adds no corners, but its children are still visited.
void Collect(const Transform* t, const Matrix4x4& toRoot, Vector3& mn, Vector3& mx, bool& any) {
    if (!t->gameObject() || (!t->gameObject()->activeInHierarchy() && !t->gameObject()->isPrefabAsset())) return;
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) {
        std::array<Vector3, 4> c;
        rt->GetWorldCorners(c);
        for (const Vector3& w : c) {
            const Vector3 p = toRoot.MultiplyPoint3x4(w);
            mn = Vector3::Min(mn, p);
            mx = Vector3::Max(mx, p);
            any = true;
        }
    }
    for (const Transform* ch : t->children()) Collect(ch, toRoot, mn, mx, any);
}
}  // namespace

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child) {
    if (!root || !child) return Bounds();
    const float inf = std::numeric_limits<float>::infinity();
    Vector3 mn(inf, inf, inf), mx(-inf, -inf, -inf);
    bool any = false;
    Collect(child, root->worldToLocalMatrix(), mn, mx, any);
    // With no rectangle found, mn and mx are still the inverted infinities and must not reach
    // SetMinMax.
    if (!any) return Bounds();
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

}  // namespace engine
