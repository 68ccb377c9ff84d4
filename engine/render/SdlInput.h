#pragma once
#include <SDL2/SDL.h>

namespace engine {

// Turns SDL device events into InputInjector calls: the left mouse button
// as touch 0, fingers as touches 1 and up, keys (Escape and the Android
// back key both as Escape) and text. Positions become pixels of the
// drawable from the bottom-left.
class SdlInput {
public:
    // True when the event was an input event.
    bool Handle(const SDL_Event& e, SDL_Window* window, int drawableWidth, int drawableHeight);

private:
    bool mouseDown_ = false;
};

}  // namespace engine
