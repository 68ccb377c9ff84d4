/*
 * Maps a pointer position to a value and the value to anchors. A press or drag goes through
 * UpdateDrag, which finds the fraction along the slider, then SetNormalizedValue and Set, which
 * clamps, stores, redraws and finally notifies. The stored value is clamped again on reading,
 * because the limits are public and can change after it was set.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Sorting the limits lets minValue exceed maxValue: with 10 and 0, an input of 12 becomes 10.
float Slider::ClampValue(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return ClampValue(value_); }

float Slider::normalizedValue() const {
    // A range of no length has no meaningful fraction, so it counts as the start.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

// Over a range of 0 to 8, a fraction of 0.25 sets the value 2.
void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
    const float nv = ClampValue(v);
    const bool changed = value_ != nv;
    value_ = nv;
    // Redrawn even when the value is unchanged, since the limits or direction may have moved. It
    // comes before the event, so listeners find both value and visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(nv);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Image* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else {
            Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
            // At n = 0.3 the fill spans 0.7 to 1 when reversed and 0 to 0.3 otherwise. Anchors on
            // the other axis keep their values.
            if (reversed()) {
                mn[a] = 1.0f - n;
                mx[a] = 1.0f;
            } else {
                mn[a] = 0.0f;
                mx[a] = n;
            }
            fill->SetAnchors(mn, mx);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        // Equal anchors pin the handle to one point of its parent along the axis.
        mn[a] = mx[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Measures along the parent of the handle, else of the fill, because their anchors are
    // fractions of that rectangle; the slider's own rectangle is the last resort.
    RectTransform* area = handleRect ? handleRect->parentRectTransform()
                                     : (fillRect ? fillRect->parentRectTransform() : nullptr);
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    const Camera* cam = c ? c->eventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, cam, local)) return;
    const Rect r = area->rect();
    const float size = axis() == 0 ? r.width : r.height;
    // Avoids dividing by zero and keeps the current value.
    if (size <= 0.0f) return;
    // With r.x = -100, a width of 200 and local.x = 50 this gives 150 / 200 = 0.75, which the
    // reversal below turns into 0.25.
    float t = Mathf::Clamp01(((axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call records the press and selects the widget; the value then jumps to the pressed
    // point without waiting for a drag.
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value filled in through the declared field has not passed through Set, so it is clamped
    // and drawn here, without notifying.
    Set(value_, false);
}

void Slider::Declare(ComponentDecl<Slider>& d) {
    d.Name("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Enum("direction", &Slider::direction, SlideDirectionNames())
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_);
}

}  // namespace engine
