#pragma once
#include <string>

#include "engine/input/Input.h"

namespace engine {

// The one way input enters the game: the window layer, the automatic player
// and tests call these between frames; Input shows the result from the next
// frame on (see Input). Positions are pixels from the bottom-left corner.
// Without a running engine the events are dropped.
class InputInjector {
public:
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId, const Vector2& position);
    // The system took the touch away (focus lost, a dialog): ends as Canceled.
    static void TouchCancel(int fingerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Text(const std::string& utf8);
};

}  // namespace engine
