#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Base of the data handed to event handlers; Use() marks it handled.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool used() const { return used_; }
    // The selected object at the time of the event.
    GameObject* selectedObject() const { return selectedObject_.get(); }
    void SetSelectedObject(GameObject* go) { selectedObject_ = go; }

private:
    bool used_ = false;
    Ref<GameObject> selectedObject_;
};

// The state of one pointer (a touch, or the mouse) as the handlers see it.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;

    Ref<GameObject> pointerEnter;       // the object the pointer is over
    Ref<GameObject> pointerPress;       // the object that took the press
    Ref<GameObject> rawPointerPress;    // the object hit at press time
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;        // the object receiving drags
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
