/*
 * Turns touches and hand-fed samples into calls on the UI handlers of scene objects. Process
 * passes each sample to ProcessSample, which updates that pointer's PointerEventData, raycasts,
 * and branches by phase into press, release, drag or hover handling. The event data carries the
 * state between frames: the pressed object, the drag target and the hovered chain. Handlers may
 * destroy objects while events are being sent, so the state holds them as Ref and reads them again
 * after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? &e->Service<EventSystem>() : nullptr;
}

// The one place pointers come from: the engine's latched touches, then any
// samples fed by hand.
std::vector<PointerSample> EventSystem::ReadPointers() {
    std::vector<PointerSample> out;
    if (Engine::Current()) {
        for (const Touch& t : Input::touches()) {
            PointerSample s;
            s.id = t.fingerId;
            s.position = t.position;
            switch (t.phase) {
                case TouchPhase::Began: s.phase = PointerPhase::Began; break;
                case TouchPhase::Moved: s.phase = PointerPhase::Moved; break;
                case TouchPhase::Stationary: s.phase = PointerPhase::Stationary; break;
                case TouchPhase::Ended: s.phase = PointerPhase::Ended; break;
                case TouchPhase::Canceled: s.phase = PointerPhase::Canceled; break;
            }
            out.push_back(s);
        }
    }
    for (const PointerSample& s : feed_.Take()) out.push_back(s);
    return out;
}

void EventSystem::RaycastAll(const Vector2& sp, std::vector<RaycastResult>& results) const {
    GraphicRaycaster::RaycastAll(sp, results);
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// Uses the hit stored with each pointer's last sample and does no raycast of its own.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : pointers_) {
        if (pointerId >= 0 && id != pointerId) continue;
        if (data->pointerCurrentRaycast.gameObject.IsValid()) return true;
    }
    return false;
}

// Sends deselect to the old object, then select to the new one, with selected_ switched in
// between. Calls made from inside those handlers are ignored through selecting_, which keeps the
// two events paired.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) return;
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, data, ExecuteEvents::deselectHandler);
    selected_ = go;
    if (go) ExecuteEvents::Execute(go, data, ExecuteEvents::selectHandler);
    selecting_ = false;
}

// A press on the selected object, or on a child with no select handler of its own, keeps the
// selection; a press elsewhere or on nothing clears it. Nothing new is selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData&) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Process() {
    // Released pointers are dropped at the start of the next frame, so GetPointerData still
    // answers for them after the release.
    for (int id : released_) pointers_.erase(id);
    released_.clear();
    for (const PointerSample& s : ReadPointers()) ProcessSample(s);
    if (GameObject* sel = selected_.get()) {
        BaseEventData data;
        data.SetSelectedObject(sel);
        ExecuteEvents::Execute(sel, data, ExecuteEvents::updateSelectedHandler);
    } else {
        selected_ = nullptr;
    }
}

void EventSystem::ProcessSample(const PointerSample& s) {
    auto& slot = pointers_[s.id];
    const bool created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = s.id;
        slot->position = s.position;
    }
    // A pointer that comes back in the frame it was let go of starts afresh.
    released_.erase(std::remove(released_.begin(), released_.end(), s.id), released_.end());
    PointerEventData& data = *slot;
    data.Reset();
    // Must be worked out before position is overwritten below. From (100, 100) to (104, 103) gives
    // (4, 3); a new or newly pressed pointer has no earlier point and gets zero.
    data.delta = (created || s.phase == PointerPhase::Began) ? Vector2::zero() : s.position - data.position;
    data.position = s.position;
    data.scrollDelta = s.scrollDelta;
    data.button = PointerEventData::InputButton::Left;

    std::vector<RaycastResult> hits;
    RaycastAll(s.position, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    switch (s.phase) {
        case PointerPhase::Began:
            ProcessPress(data, over);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            ProcessRelease(data, over, s.phase == PointerPhase::Canceled);
            released_.push_back(s.id);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            HandlePointerExitAndEnter(data, over);
            ProcessDrag(data);
            break;
        case PointerPhase::Hover:
            HandlePointerExitAndEnter(data, over);
            break;
    }
    if (s.phase != PointerPhase::Ended && s.phase != PointerPhase::Canceled && data.IsScrolling())
        ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::scrollHandler);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Done before the pointer-down event, so a selection that a handler makes in OnPointerDown is
    // kept.
    DeselectIfSelectionChanged(over, data);
    if (data.pointerEnter.get() != over) HandlePointerExitAndEnter(data, over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::pointerDownHandler);
    // Objects that handle clicks but not pointer-down still become the pressed object, or the
    // release could not click them.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up apart from the press, so a button can take the press while a parent takes the
    // drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // Sent last because a handler may clear useDragThreshold, which was set to true above.
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* over, bool canceled) {
    if (!data.pointerPress && !data.pointerDrag && !data.eligibleForClick) {
        HandlePointerExitAndEnter(data, nullptr);
        return;
    }
    // The move up to the release point counts for the drag.
    ProcessDrag(data);
    // Empty when a drag on another object already sent the pointer-up, so it is not sent twice.
    if (GameObject* pressed = data.pointerPress.get())
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerUpHandler);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = data.pointerPress.get();
    // The pressed object must itself be the click handler found under the release point. If a
    // child took the pointer-down but only its parent handles clicks, neither gets a click.
    if (!canceled && pressed && pressed == upHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerClickHandler);
    } else if (!canceled && data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(over, data, ExecuteEvents::dropHandler);
    }
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Sent after the drop, and for a cancelled drag too, with dragging still true while the
    // handler runs.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared, which needs no square root. With the default of 10, a move of (6,
        // 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        const bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!data.useDragThreshold || far) {
            ExecuteEvents::Execute(drag, data, ExecuteEvents::beginDragHandler);
            data.dragging = true;
            // A drag is never a click, even on an object that handles both.
            data.eligibleForClick = false;
        }
    }
    if (!data.dragging) return;
    // When the pressed object is also the drag target it keeps its press, and its pointer-up comes
    // at the release.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::Execute(pressed, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed the target.
    if ((drag = data.pointerDrag.get())) ExecuteEvents::Execute(drag, data, ExecuteEvents::dragHandler);
}

namespace {
// Climbs from a to the first object that b also lies under: for Panel/A and Panel/B that is Panel.
// Null when they share no parent.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}
}  // namespace

// Sends exits and enters only where the old and new parent chains differ. Going from Panel/A to
// Panel/B, A exits and B enters, while Panel gets neither event. pointerEnter holds the deepest
// object, hovered the entered chain.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Walks a copy, since a handler could change data.hovered during the loop.
        auto hovered = data.hovered;
        for (const Ref<GameObject>& h : hovered)
            if (GameObject* go = h.get()) ExecuteEvents::Execute(go, data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* old = data.pointerEnter.get();
    if (old == newEnter && newEnter) return;
    GameObject* common = CommonRoot(old, newEnter);
    if (old) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute(go, data, ExecuteEvents::pointerExitHandler);
            data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), Ref<GameObject>(go)),
                               data.hovered.end());
        }
    }
    // Set before the enter events, which run from the deepest object up to, but not including, the
    // common parent.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        ExecuteEvents::Execute(go, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.emplace_back(go);
    }
}

}  // namespace engine
