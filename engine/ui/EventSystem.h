#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Turns pointers into UI events, once per frame (see UiSystem for when).
//
// A press goes to the first object from the top-most graphic under the
// pointer up its parents that handles pointer-down (or click); the release
// goes back to that object, and a click follows when the pointer is
// released over the same handler without having dragged. Drags start once
// the pointer has moved pixelDragThreshold pixels from the press (at once
// for handlers that clear useDragThreshold in OnInitializePotentialDrag);
// once dragging, the pressed object gets its pointer-up and no click.
// Touches enter their objects on press and exit on release.
class EventSystem {
public:
    // The running engine's event system (null without an engine).
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // Pointers fed by hand: tests and tools inject them here; they are read
    // at the start of the next frame.
    void InjectPointer(const PointerSample& sample) { feed_.Push(sample); }
    void InjectTouch(int id, const Vector2& position, PointerPhase phase) { feed_.Push({id, position, phase, {}}); }

    // Whether the pointer (any pointer for -1) is over a UI object that raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Every hit under a screen point, top-most first.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
    // The pointer's data while it is down (or hovering); null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of events (the UI's frame-start hook calls it).
    void Process();

private:
    std::vector<PointerSample> ReadPointers();
    void ProcessSample(const PointerSample& s);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over, bool canceled);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);

    PointerFeed feed_;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::vector<int> released_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
