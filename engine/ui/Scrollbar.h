/*
 * Declares a draggable bar on top of Selectable, which supplies the pressed, hover and selected
 * handling. Both public value setters go through the private Set and differ only in the notify
 * flag they pass. The axis and its reversal are worked out from direction on every call, so
 * changing direction leaves no second field to keep in step.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A bar whose handle covers `size` of its length at `value` (0..1); dragging
// the handle changes the value. numberOfSteps > 1 snaps it.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    static void Declare(ComponentDecl<Scrollbar>& d);

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    // Index into a Vector2: TopToBottom, for example, gives axis 1 with reversed() true.
    int axis() const { return SlideAxis(direction); }
    bool reversed() const { return IsReversed(direction); }

    float value_ = 0.0f;
    float size_ = 0.2f;
    Vector2 offset_;
};

}  // namespace engine
