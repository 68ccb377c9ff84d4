/*
 * Feeds mouse, finger, key and text events into InputInjector and tells the caller whether an
 * event belonged to input. Handle works out the window-to-drawable scale first, then branches on
 * the event type; keys go through a lookup that may drop them. The only state kept between calls
 * is whether the left button is down, which gates mouse moves and releases.
 */
#include "engine/render/SdlInput.h"

#include "engine/input/InputInjector.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode k) {
    // Letters, digits and function keys are mapped by offset, so these ranges must stay
    // consecutive in KeyCode too: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& e, SDL_Window* window, int dw, int dh) {
    int ww = dw, wh = dh;
    SDL_GetWindowSize(window, &ww, &wh);
    // Mouse events come in window units, which can differ from drawable pixels on high-DPI
    // screens. A zero window size gives a scale of 1 instead of a division by zero.
    const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    auto mouse = [&](int x, int y) {
        // With an 800x600 window and a 1600x1200 drawable, a click at (100, 50) becomes (200,
        // 1100).
        return Vector2(static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; letting them
            // through would inject the same finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            mouseDown_ = true;
            InputInjector::TouchDown(0, mouse(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            InputInjector::TouchMove(0, mouse(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is swallowed, so touch 0 never ends before it has
            // begun.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return true;
            mouseDown_ = false;
            InputInjector::TouchUp(0, mouse(e.button.x, e.button.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger ids start at 1, which keeps them apart from the mouse's touch 0.
            const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
            // SDL gives finger positions as fractions from the top left, so the window scale is
            // not needed: y = 0.25 on a 1200 pixel high drawable gives 900.
            const Vector2 p(e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh));
            if (e.type == SDL_FINGERDOWN) InputInjector::TouchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) InputInjector::TouchMove(id, p);
            else InputInjector::TouchUp(id, p);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key gives a single KeyDown.
            if (e.key.repeat) return true;
            const KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN) InputInjector::KeyDown(k);
            else InputInjector::KeyUp(k);
            return true;
        }
        case SDL_TEXTINPUT:
            InputInjector::Text(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
