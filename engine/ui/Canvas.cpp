/*
 * Places root canvases on the screen or in front of a camera, and answers which canvas, order and
 * camera a nested canvas uses by walking up its parents. Canvases join UiSystem while enabled.
 * SyncToScreen first takes the scale factor from an enabled CanvasScaler, then derives the root
 * rectangle's size, position and scale from it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    // Starting at the parent keeps this canvas itself out of the search.
    const Transform* p = c->transform() ? c->transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Stops at the nearest canvas that overrides sorting, or at the root when none does.
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::renderOrder() const { return sortingCanvas()->sortingOrder; }

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode == RenderMode::ScreenSpaceCamera) return root->worldCamera.get();
    // Only a world-space canvas falls back to the main camera; a camera canvas without one returns
    // null.
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

// The factor is a divisor in SyncToScreen, so zero, negative and NaN values become 1.
void Canvas::SetScaleFactor(float f) { scaleFactor_ = f > 0.0f ? f : 1.0f; }

void Canvas::SyncToScreen() {
    // syncing_ blocks re-entry if the rectangle changes below lead back here, so each later return
    // must clear it first.
    if (syncing_ || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    syncing_ = true;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ComputeScaleFactor());
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Vector2 size(w / scaleFactor_, h / scaleFactor_);
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    const SyncKey key{Screen::width(), Screen::height(), Screen::dpi(), scaleFactor_, rt};
    // The size is compared too, so a sizeDelta changed elsewhere is put back. Camera canvases are
    // placed on every call, because the camera can move without changing the key.
    if (!cam && key == lastSync_ && rt->sizeDelta() == size) {
        syncing_ = false;
        return;
    }
    // The empty key's width of -1 matches no screen, so a return to overlay layout is not skipped.
    lastSync_ = cam ? SyncKey{} : key;
    if (!cam) {
        // A 1920x1080 screen at factor 2 gives a 960x540 rectangle centred at (960, 540) and
        // scaled by 2, which covers the screen in pixels.
        rt->SetDrivenRoot(size, Vector3(w * 0.5f, h * 0.5f, 0.0f), Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
        if (!(rt->localRotation() == Quaternion::identity())) rt->SetLocalRotation(Quaternion::identity());
    } else {
        // Stand in front of the camera and fill its view at that distance.
        const Transform* ct = cam->transform();
        const float viewHeight = cam->orthographic
                                     ? 2.0f * cam->orthographicSize
                                     : 2.0f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        // World size of one canvas unit: a view 10 high on a 1000 pixel screen at factor 2 gives
        // 0.02, and the 500 unit high canvas fills the 10.
        const float unit = viewHeight / h * scaleFactor_;
        const Vector3 centre = ct->position() + ct->forward() * planeDistance;
        rt->SetDrivenRoot(size, rt->parent() ? rt->parent()->InverseTransformPoint(centre) : centre,
                          Vector3(unit, unit, unit));
        rt->SetRotation(ct->rotation());
    }
    syncing_ = false;
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Get()) ui->UpdateCanvases();
}

void Canvas::Awake() { UiSystem::Get(); }

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) ui->AddCanvas(this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->RemoveCanvas(this);
}

void Canvas::Declare(ComponentDecl<Canvas>& d) {
    static const EnumNames<RenderMode> modes = {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                {"WorldSpace", RenderMode::WorldSpace}};
    d.Name("Canvas")
        .Base<Behaviour>()
        .Enum("renderMode", &Canvas::renderMode, modes)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("worldCamera", &Canvas::worldCamera)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

}  // namespace engine
