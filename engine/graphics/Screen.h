#pragma once
#include "engine/math/Rect.h"

namespace engine {

// The size of the game's screen (or window) in pixels, its density and the
// part not covered by notches and rounded corners. The window layer sets it;
// headless runs and tests set it with SetResolution.
class Screen {
public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    static float dpi() { return s_.dpi; }
    // Pixels, origin bottom-left; the whole screen unless a safe area was set.
    static Rect safeArea() { return s_.hasSafeArea ? s_.safeArea : Rect(0, 0, float(s_.width), float(s_.height)); }
    static bool fullScreen() { return s_.fullScreen; }

    // Sizes below one pixel are raised to one. A new resolution drops the safe area.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi) { s_.dpi = dpi > 0.0f ? dpi : 160.0f; }
    // Back to the headless default (1280 x 720, 160 dpi, no safe area).
    static void Reset() { s_ = State{}; }

private:
    struct State {
        int width = 1280;
        int height = 720;
        float dpi = 160.0f;
        bool fullScreen = true;
        bool hasSafeArea = false;
        Rect safeArea;
    };
    static State s_;
};

// Defined outside the class: g++ 12 rejects the default member initialisers
// of a nested type used inside its enclosing class.
inline Screen::State Screen::s_{};

}  // namespace engine
