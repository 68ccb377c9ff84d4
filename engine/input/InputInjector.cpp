/*
 * Turns each touch, key or text call into an Input::Event and queues it on the running engine's
 * Input. The two builder helpers fill just the fields their kind needs and leave the rest at their
 * defaults. Send then looks up the target afresh for every event, so nothing is stored here
 * between calls.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void Send(Input::Event event) {
    Input* input = Input::Current();
    // Without an engine the event is logged and lost; it is not held back for an engine started
    // later.
    if (!input) {
        Debug::LogWarning("InputInjector: no running engine; input dropped");
        return;
    }
    input->Queue(std::move(event));
}

Input::Event TouchEvent(Input::EventKind kind, int fingerId, const Vector2& position) {
    Input::Event e;
    e.kind = kind;
    e.fingerId = fingerId;
    e.position = position;
    return e;
}

Input::Event KeyEvent(Input::EventKind kind, KeyCode key) {
    Input::Event e;
    e.kind = kind;
    e.key = key;
    return e;
}

}  // namespace

void InputInjector::TouchDown(int fingerId, const Vector2& position) {
    Send(TouchEvent(Input::EventKind::TouchDown, fingerId, position));
}

void InputInjector::TouchMove(int fingerId, const Vector2& position) {
    Send(TouchEvent(Input::EventKind::TouchMove, fingerId, position));
}

void InputInjector::TouchUp(int fingerId, const Vector2& position) {
    Send(TouchEvent(Input::EventKind::TouchUp, fingerId, position));
}

// A cancel reports no place of its own, so the event carries a value-initialized position.
void InputInjector::TouchCancel(int fingerId) { Send(TouchEvent(Input::EventKind::TouchCancel, fingerId, {})); }

void InputInjector::KeyDown(KeyCode key) { Send(KeyEvent(Input::EventKind::KeyDown, key)); }

void InputInjector::KeyUp(KeyCode key) { Send(KeyEvent(Input::EventKind::KeyUp, key)); }

void InputInjector::Text(const std::string& utf8) {
    Input::Event e;
    e.kind = Input::EventKind::Text;
    e.text = utf8;
    Send(std::move(e));
}

}  // namespace engine
