/*
 * Moves a content rectangle within a view rectangle in response to drags, the wheel, scrollbars
 * and leftover velocity. The handlers and LateUpdate share two cached boxes, viewBounds_ and
 * contentBounds_, both in the view's local space; UpdateBounds must refresh them before
 * CalculateOffset or other edge arithmetic reads them. Drag and wheel events place the content at
 * once, while LateUpdate does the springing and coasting, measures the drag velocity, and then
 * updates the scrollbars and raises onValueChanged if anything differs from the last recorded
 * state. Scrollbars feed back through SetNormalizedPositionAxis.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Returns null when there is no canvas above, which the point conversions treat like an overlay
// canvas.
const Camera* ScrollRect::eventCamera() const {
    const Canvas* c = gameObject()->GetComponentInParent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

// Boxes the content's four world corners in the view's local space, so scaling or rotation of the
// content relative to the view is included.
Bounds ScrollRect::GetContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return Bounds();
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = v->worldToLocalMatrix();
    const float inf = std::numeric_limits<float>::infinity();
    Vector3 mn(inf, inf, inf), mx(-inf, -inf, -inf);
    for (const Vector3& w : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(w);
        mn = Vector3::Min(mn, p);
        mx = Vector3::Max(mx, p);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    if (!v) return;
    const Rect r = v->rect();
    viewBounds_ = Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
    contentBounds_ = GetContentBounds();
    RectTransform* c = content.get();
    if (!c) return;
    // Content smaller than the view behaves as if it filled it, around its pivot.
    Vector3 size = contentBounds_.size(), centre = contentBounds_.center;
    const Vector2 pivot = c->pivot();
    const Vector3 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        // Shifts the centre so that the padded box grows away from the pivot. Content spanning
        // 0..60 with pivot 0 in a view of 0..100 has an excess of 40; its centre goes from 30 to
        // 50 and the box becomes 0..100, with the left edge unmoved.
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the correction that closes a gap between content and view edges once the content has
// moved by delta; zero means no gap. With the view at 0..100 and content at 0..300, a delta of 20
// puts the left edge at 20, so the result is -20. Because UpdateBounds pads small content to the
// view's size, such content is held in place by the same arithmetic. An axis that is switched off
// gets no correction.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn(contentBounds_.min().x, contentBounds_.min().y), mx(contentBounds_.max().x, contentBounds_.max().y);
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max().x - mx.x, minOffset = viewBounds_.min().x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max().y - mx.y, minOffset = viewBounds_.min().y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Maps an overshoot to a smaller one that keeps its sign and approaches viewSize without reaching
// it, so pulling gets harder with distance. In a view of 100, an overshoot of 100 gives (1 - 1 /
// 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - (1.0f / ((std::abs(over) * 0.55f / viewSize) + 1.0f))) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A disabled axis keeps its current position whatever the caller worked out for it.
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing alone stops coasting content, before any drag has begun.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, eventCamera(),
                                                             pointerStartLocalCursor_);
    // OnDrag works from this pair of start values, cursor and content position, and doesn't add up
    // steps from event to event.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, eventCamera(), local))
        return;
    UpdateBounds();
    const Vector2 pointerDelta = local - pointerStartLocalCursor_;
    // Measuring from the start of the drag means that movement lost to clamping or rubber is
    // regained as the pointer comes back.
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The cached bounds describe the content where it is now, so the offset needs the step from
    // the current position, not the whole drag.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The full correction has already put the content on the edge; this gives back the damped
        // part of the pull. An offset of -100 in a view of 100 leaves the content about 35.5 past
        // the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate springs it back on later frames.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                float smoothTime = elasticity;
                if (scrolling_) smoothTime *= 3.0f;
                // The target is the position at which the edge gap closes. The axis velocity goes
                // in and out as the damping speed, so a coast runs smoothly into the spring. This
                // branch applies even with inertia off.
                position[axis] = Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                                   speed, smoothTime, Mathf::Infinity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // decelerationRate is the share of velocity left after one second, and the power
                // makes that independent of frame rate: at 0.135, a speed of 1000 drops to 135
                // after a second, in however many frames.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Coasting may have carried the new position past an edge, so the offset is taken
            // again for this step before the content moves.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Tracks the content's speed during a drag, so that it coasts on after release. The blend
    // evens out jerky frames: at dt 0.02 the velocity goes a fifth of the way to the new reading.
    // A zero dt would divide by zero.
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Comparing with the recorded state also catches content that other code has moved or resized.
    // The first pass sets the scrollbars but raises no event, as there is nothing to compare with.
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars();
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = c->anchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

// Gives the share of the hidden length that lies before the view's lower edge. With the view at
// 0..100 and content at -50..250, that is 50 / 200 = 0.25. Overstretched content gives values
// outside 0..1. Content that fits has no hidden length to divide by, so it reports one end or the
// other.
Vector2 ScrollRect::normalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    Vector2 n;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
        const float cmin = contentBounds_.min()[axis], vmin = viewBounds_.min()[axis];
        if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
            n[axis] = vmin > cmin ? 1.0f : 0.0f;
        else
            n[axis] = (vmin - cmin) / (contentSize - viewSize);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

// Inverse of normalizedPosition for one axis: with 200 hidden and a view starting at 0, a value of
// 0.25 puts the content's lower edge at -50. It writes to the content directly, so it also works
// on an axis whose dragging is disabled. A real move cancels that axis's velocity, which would
// otherwise carry the content on.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    const float contentMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 pos = c->anchoredPosition();
    const float newPos = pos[axis] + contentMin - contentBounds_.min()[axis];
    if (std::abs(newPos - pos[axis]) > 0.01f) {
        pos[axis] = newPos;
        c->SetAnchoredPosition(pos);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::UpdateScrollbars() {
    const Vector2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        const float cs = contentBounds_.size().x;
        // The handle shows the visible share of the content and shrinks while overstretched: a
        // view of 100 over content of 400 gives 0.25, but 0.2 with an overshoot of 20.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::abs(CalculateOffset(Vector2::zero()).x)) / cs) : 1.0f);
        // Raising the bar's event here would call back into SetNormalizedPositionAxis, which would
        // pull overstretched content to the edge and zero its velocity.
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        const float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::abs(CalculateOffset(Vector2::zero()).y)) / cs) : 1.0f);
        v->SetValueWithoutNotify(n.y);
    }
}

void ScrollRect::Awake() {}

void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar.get())
        hToken_ = h->onValueChanged.AddListener(this, [this](float v) { SetNormalizedPositionAxis(v, 0); });
    if (Scrollbar* v = verticalScrollbar.get())
        vToken_ = v->onValueChanged.AddListener(this, [this](float x) { SetNormalizedPositionAxis(x, 1); });
}

// The tokens belong to the scrollbars seen in OnEnable, so those references must stay the same
// while this is enabled. Clearing the drag makes OnDrag ignore the rest of a gesture that was cut
// short.
void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.RemoveListener(hToken_);
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.RemoveListener(vToken_);
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::Declare(ComponentDecl<ScrollRect>& d) {
    static const EnumNames<MovementType> movements = {{"Unrestricted", MovementType::Unrestricted},
                                                      {"Elastic", MovementType::Elastic},
                                                      {"Clamped", MovementType::Clamped}};
    d.Name("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Enum("movementType", &ScrollRect::movementType, movements)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Base<Behaviour>();
}

}  // namespace engine
