/*
 * Passes left-button pointer callbacks on to the component's events. A press resets mIsMoved and
 * the start of a drag sets it, which lets the release tell a click from a drag.
 */
#include "framework/UGUIEvent.h"

namespace {
bool Primary(const engine::PointerEventData& e) { return e.button == engine::PointerEventData::InputButton::Left; }
}  // namespace

void UGUIEvent::OnPointerDown(engine::PointerEventData& eventData) {
    if (!Primary(eventData)) return;
    mIsMoved = false;
    onPointerDown.Invoke(eventData);
    onPointerDownWithSender.Invoke(eventData, this);
}

void UGUIEvent::OnBeginDrag(engine::PointerEventData& eventData) {
    // Another button must not set mIsMoved, or it would cancel the primary button's click.
    if (!Primary(eventData)) return;
    mIsMoved = true;
    onBeginDrag.Invoke(eventData);
}

void UGUIEvent::OnDrag(engine::PointerEventData& eventData) {
    if (Primary(eventData)) onDrag.Invoke(eventData);
}

void UGUIEvent::OnEndDrag(engine::PointerEventData& eventData) {
    if (Primary(eventData)) onEndDrag.Invoke(eventData);
}

void UGUIEvent::OnPointerUp(engine::PointerEventData& eventData) {
    if (!Primary(eventData)) return;
    // Listeners hear of the release before any click.
    onPointerUp.Invoke(eventData);
    if (!mIsMoved) onClick.Invoke(eventData);
}
