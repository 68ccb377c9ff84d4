/*
 * Drives the engine from a real clock until the window closes, the game quits or a frame or time
 * limit is reached. Each pass hands pending events to the input first, advances the engine once,
 * then pumps sound, draws and presents. Failure to create a device returns before the engine or
 * its mixer is touched, so the caller can still run the same engine headless.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/AudioOutput.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlInput.h"

namespace engine {

bool RunWindow(Engine& engine, const WindowOptions& options, int& exitStatus) {
    RenderDeviceOptions o;
    o.width = options.width;
    o.height = options.height;
    o.title = options.title;
    o.hidden = options.hidden;
    o.allowOffscreen = options.allowOffscreen;
    std::string why;
    std::unique_ptr<RenderDevice> device = RenderDevice::Create(o, &why);
    if (!device) {
        Debug::Log("No window: " + why);
        return false;
    }
    RegisterRenderComponents();
    AudioOutput audio;
    AudioMixer& mixer = engine.Service<AudioMixer>();
    // The mixer is an engine service and outlives this function, while the audio output is a
    // local, so the flag set here is cleared again before returning.
    mixer.SetDeviceAttached(audio.open());
    SdlInput input;
    SDL_StartTextInput();

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    int frame = 0;
    bool running = true;
    exitStatus = 0;
    while (running) {
        const auto frameStart = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Events the input consumes never reach the quit and window cases below.
            if (input.Handle(e, device->window(), device->width(), device->height())) continue;
            if (e.type == SDL_QUIT) {
                engine.Quit();
                running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: device->SyncSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SendApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SendApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_CLOSE:
                        engine.Quit();
                        running = false;
                        break;
                    default: break;
                }
            }
        }
        // A close request skips the step and the drawing, since Quit has already been called.
        if (!running) break;
        const float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        // The first frame has no earlier one to measure, so it takes the engine's own delta. Later
        // ones are clamped: a two second stall advances the game by 0.25 s.
        engine.Step(frame == 0 ? engine.frameDelta() : std::clamp(dt, 0.0f, 0.25f));
        if (engine.quitting() || Application::quitRequested()) break;
        audio.Pump(mixer, AudioListener::volume());
        device->Render();
        device->Present();
        ++frame;
        if (options.frames && frame >= *options.frames) {
            if (!options.screenshot.empty()) {
                if (device->SaveScreenshot(options.screenshot))
                    Debug::Log("Screenshot written to " + options.screenshot);
                else
                    exitStatus = 1;
            }
            break;
        }
        if (options.seconds && std::chrono::duration<float>(Clock::now() - start).count() >= *options.seconds) break;
        // Frame cap (vsync may already hold us back).
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        // Counted from the start of the frame, so the work is part of the budget: at 60 fps a
        // frame is due after 16666 µs, and one that took 10000 sleeps for the remaining 6666.
        const auto due = frameStart + std::chrono::microseconds(1000000 / std::max(1, fps));
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    SDL_StopTextInput();
    mixer.SetDeviceAttached(false);
    Debug::Log("Window closed after " + std::to_string(frame) + " frames");
    return true;
}

}  // namespace engine
