/*
 * Keeps a value and a handle size, both within 0..1, and shows them by setting the handle's
 * anchors inside its parent rectangle. A drag goes the other way: the pointer's place in that
 * parent becomes a value, and the handle follows from UpdateVisuals. OnBeginDrag must come first,
 * as it records where the handle was gripped.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    float nv = Mathf::Clamp01(v);
    // Snaps to evenly spaced stops: with 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. A single step
    // would divide by zero.
    if (numberOfSteps > 1) nv = std::round(nv * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    const bool changed = nv != value_;
    value_ = nv;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(nv);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const int a = axis();
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    // The handle can only travel over the part it doesn't cover. Value 0.25 with size 0.2 gives
    // anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float moving = value_ * (1.0f - size_);
    if (reversed()) {
        mn[a] = 1.0f - moving - size_;
        mx[a] = 1.0f - moving;
    } else {
        mn[a] = moving;
        mx[a] = moving + size_;
    }
    h->SetAnchors(mn, mx);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    offset_ = Vector2::zero();
    RectTransform* h = handleRect.get();
    const Canvas* c = targetGraphic ? targetGraphic->canvas() : nullptr;
    const Camera* cam = c ? c->eventCamera() : nullptr;
    Vector2 local;
    // Remembers the grip relative to the handle's centre, so the handle doesn't jump to the
    // pointer when the drag starts.
    if (h && RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, cam, local))
        offset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsActive() || !IsInteractable()) return;
    RectTransform* h = handleRect.get();
    RectTransform* area = h ? h->parentRectTransform() : nullptr;
    if (!area) return;
    const Canvas* c = targetGraphic ? targetGraphic->canvas() : nullptr;
    const Camera* cam = c ? c->eventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, cam, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float length = (a == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle that fills the area has no travel, so no value can be derived.
    if (length <= 0.0f) return;
    // Finds the lower corner of the handle's anchored area, leaving out the extra size from
    // sizeDelta. In an area 200 wide with size 0.2, a handle centred at 100 has its corner at 80,
    // and 80 / 160 gives 0.5.
    const Vector2 handleCorner = local - offset_ - r.position() - (h->rect().size() - h->sizeDelta()) * 0.5f;
    const float pos = a == 0 ? handleCorner.x : handleCorner.y;
    float v = pos / length;
    if (reversed()) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Declare(ComponentDecl<Scrollbar>& d) {
    d.Name("Scrollbar")
        .Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Enum("direction", &Scrollbar::direction, SlideDirectionNames())
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
}

}  // namespace engine
