#pragma once
#include <optional>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    int width = 720;   // a portrait phone shape by default
    int height = 1280;
    std::string title;  // the game passes its name
    std::optional<int> frames;      // stop after this many frames
    std::optional<float> seconds;   // or after this much real time
    std::string screenshot;         // PNG written when the run stops by `frames`
    bool hidden = false;
    bool allowOffscreen = false;    // accept a context without a display (tests)
};

// Runs the engine in a window on the real clock: vsync and a frame cap at
// Application::targetFrameRate (60 when unset), mouse and touch as touches,
// Escape and the back key as Escape, text input, sound, resize (Screen
// follows), focus changes (Engine::SendApplicationFocus), close (Engine::Quit).
// Returns false at once when no window or OpenGL context can be made; the
// caller then runs headless. `exitStatus` is 1 when the screenshot fails.
bool RunWindow(Engine& engine, const WindowOptions& options, int& exitStatus);

}  // namespace engine
