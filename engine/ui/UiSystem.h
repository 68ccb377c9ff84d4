#pragma once
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class Graphic;

// The UI of one engine: its canvases and the frame hooks that lay them out,
// run the pointer events and advance colour fades. Created on first use
// (the first canvas) as a service of the running engine.
//
// Frame order: at frame start the canvases are laid out and then the event
// system turns the latched pointers into events (so Update sees the result,
// e.g. IsPointerOverGameObject); colour fades advance with the tweens
// (before LateUpdate); after LateUpdate everything is laid out again for
// drawing.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The running engine's UI (null without an engine).
    static UiSystem* Get();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases, in the order they were enabled.
    std::vector<Canvas*> canvases() const;

    void AddFade(Graphic* graphic);
    // Lays out every root canvas (screen size, scalers, layout groups).
    void UpdateCanvases();

private:
    void TickFades();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Graphic>> fades_;
    std::vector<int> hooks_;
};

}  // namespace engine
