/*
 * Builds a graphic's mesh, clip rectangle and pointer test from the transforms and components
 * found at the moment of the call; what lasts between calls is the colours, the raycast flag and
 * the running fade. GenerateCanvasMesh builds on GenerateMesh, which calls the virtual
 * OnPopulateMesh, so a subclass can replace just the shape. Clipping and hit testing each walk up
 * the parents on their own. CrossFadeColor starts a fade and TickFade moves it on, writing the
 * colour that the next GenerateCanvasMesh multiplies in.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The running fade is not copied: a copy made mid-fade keeps the colour reached so far and stays
// at it until something sets it again.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget), rendererColor_(other.rendererColor_) {}

// Null while the object still has a plain transform, so OnPopulateMesh and Raycast check the
// result.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

void Graphic::Awake() {
    // Graphics lay out as rectangles: a plain transform becomes one.
    if (gameObject() && !rectTransform()) gameObject()->ReplaceTransform<RectTransform>();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // Only `color` goes in here. The fade colour must stay out, since GenerateCanvasMesh
    // multiplies it in later and it would count twice.
    vh.AddQuad(r.min(), r.max(), vertexColor(), Vector2(0, 0), Vector2(1, 1));
}

UiMesh Graphic::GenerateMesh() const {
    VertexHelper vh;
    OnPopulateMesh(vh);
    if (gameObject())
        for (BaseMeshEffect* e : gameObject()->GetComponents<BaseMeshEffect>())
            if (e->enabled()) e->ModifyMesh(vh);
    return std::move(vh.mesh());
}

UiMesh Graphic::GenerateCanvasMesh() const {
    UiMesh mesh = GenerateMesh();
    const Canvas* c = canvas();
    const Transform* root = c ? c->rootCanvas()->transform() : nullptr;
    // Read right to left: local to world, then world to root canvas. With no canvas above,
    // positions stay in world space.
    const Matrix4x4 m = root ? root->worldToLocalMatrix() * transform()->localToWorldMatrix()
                             : transform()->localToWorldMatrix();
    Color tint = rendererColor_;
    // Alphas multiply: a fade alpha of 0.5 under groups giving 0.5 makes 0.25, so a vertex alpha
    // of 0.8 ends near 0.2.
    tint.a *= CanvasGroup::GetAlpha(transform());
    for (UIVertex& v : mesh.vertices) {
        v.position = m.MultiplyPoint3x4(v.position);
        v.color = Color32(v.color.ToColor() * tint);
    }
    return mesh;
}

namespace {
// The world corners of a 2D mask's rectangle shrunk by its insets (left,
// bottom, right, top); insets larger than the rectangle leave it empty.
std::array<Vector3, 4> InsetCorners(const RectTransform& rt, const Vector4& padding) {
    const Rect r = rt.rect();
    const float x0 = r.xMin() + padding.x;
    const float y0 = r.yMin() + padding.y;
    // The lower edge wins when insets cross: for a rectangle from 0 to 100 with left 70 and right
    // 50, x0 is 70 and x1 is max(70, 50) = 70, giving zero width instead of a flipped rectangle.
    const float x1 = std::max(x0, r.xMax() - padding.z);
    const float y1 = std::max(y0, r.yMax() - padding.w);
    const Matrix4x4 m = rt.localToWorldMatrix();
    return {m.MultiplyPoint3x4(Vector3(x0, y0, 0)), m.MultiplyPoint3x4(Vector3(x0, y1, 0)),
            m.MultiplyPoint3x4(Vector3(x1, y1, 0)), m.MultiplyPoint3x4(Vector3(x1, y0, 0))};
}
}  // namespace

// `out` is written only when a mask is found, so callers must not read it after a false result.
bool Graphic::GetCanvasClipRect(Rect& out) const {
    const Canvas* c = canvas();
    const Transform* root = c ? c->rootCanvas()->transform() : nullptr;
    const Matrix4x4 toRoot = root ? root->worldToLocalMatrix() : Matrix4x4::identity();
    bool clipped = false;
    // Starts at the parent: a mask on this very object does not clip its own graphic.
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        const Mask* mask = go->GetComponent<Mask>();
        const RectMask2D* rm = go->GetComponent<RectMask2D>();
        if (!(mask && mask->isActiveAndEnabled()) && !(rm && rm->isActiveAndEnabled())) continue;
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) continue;
        auto corners = rt->GetWorldCorners();
        if (rm && rm->isActiveAndEnabled()) corners = InsetCorners(*rt, rm->padding);
        // The box is aligned to the root canvas axes, so a mask rotated against the canvas
        // contributes its bounding box.
        Vector3 mn = toRoot.MultiplyPoint3x4(corners[0]), mx = mn;
        for (const Vector3& w : corners) {
            const Vector3 p = toRoot.MultiplyPoint3x4(w);
            mn = Vector3::Min(mn, p);
            mx = Vector3::Max(mx, p);
        }
        Rect r = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
        if (clipped) {
            r = Rect::MinMaxRect(std::max(r.xMin(), out.xMin()), std::max(r.yMin(), out.yMin()),
                                 std::min(r.xMax(), out.xMax()), std::min(r.yMax(), out.yMax()));
            // Masks that don't overlap give a negative size: 0 to 100 against 120 to 200 yields
            // 120 to 100. Setting it to 0 keeps the result empty through the remaining parents.
            if (r.width < 0) r.width = 0;
            if (r.height < 0) r.height = 0;
        }
        out = r;
        clipped = true;
    }
    return clipped;
}

bool Graphic::Raycast(const Vector2& sp, const Camera* cam) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, sp, cam)) return false;
    bool ignoreParentGroups = false;
    // Starts at this object, so its own groups and filters have a say too.
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& comp : t->gameObject()->components()) {
            Component* c = comp.get();
            // Only marks the end: the other components on this canvas object are still checked
            // before the walk stops.
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->overrideSorting && cv->enabled()) stop = true;
            if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
                if (!g->enabled() || ignoreParentGroups) continue;
                // Tested before ignoreParentGroups, so a group that cuts off the groups above it
                // can still block by itself. Filters further up are asked either way.
                if (!g->blocksRaycasts) return false;
                if (g->ignoreParentGroups) ignoreParentGroups = true;
                continue;
            }
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            if (!filter->IsRaycastLocationValid(sp, cam)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Starts from the current colour, so channels that aren't selected fade to the value they
    // already have.
    Color to = rendererColor_;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    // Also keeps a zero duration away from the division in TickFade.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        fade_.active = false;
        rendererColor_ = to;
        return;
    }
    // Replaces a fade already running and starts from the colour it had reached, so there is no
    // jump.
    fade_ = Fade{rendererColor_, to, duration, 0.0f, ignoreTimeScale, true};
    if (UiSystem* ui = UiSystem::Get()) ui->AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a placeholder: with useRGB false only the alpha is read.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::TickFade() {
    if (!fade_.active) return false;
    fade_.elapsed += fade_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    // Interpolates from the stored start colour each time, so rounding doesn't build up over
    // frames. With a duration of 0.5 and 0.25 elapsed, t is 0.5.
    rendererColor_ = Color::Lerp(fade_.from, fade_.to, t);
    if (t >= 1.0f) fade_.active = false;
    return fade_.active;
}

void Graphic::Declare(ComponentDecl<Graphic>& d) {
    d.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget).Base<Behaviour>();
}

}  // namespace engine
