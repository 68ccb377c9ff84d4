#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlFrameBuffer.h"

struct SDL_Window;

namespace engine {

class SceneRenderer;

struct RenderDeviceOptions {
    int width = 720;
    int height = 1280;
    std::string title;  // the window caption; the game passes its name
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
    // Accept SDL's offscreen (EGL) driver when there is no display: tests
    // render that way; the game treats it as "no display".
    bool allowOffscreen = false;
};

// An SDL window with an OpenGL 3.3 core context and the renderer drawing
// into it. Frames are drawn into an offscreen framebuffer of the window's
// size (so reading pixels back works for hidden windows too) and copied to
// the window on Present. Keeps Screen's size in step with the window.
class RenderDevice {
public:
    // Null with the reason when no window or context can be made.
    static std::unique_ptr<RenderDevice> Create(const RenderDeviceOptions& options, std::string* whyNot = nullptr);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Draws the current engine's cameras and canvases.
    void Render();
    void Present();
    // Waits until the GPU has finished every command (benchmarks).
    void Finish();
    // The last frame: RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels() const;
    bool SaveScreenshot(const std::string& pngFile) const;
    // Follows the window's drawable size (after a resize event).
    void SyncSize();

    int width() const { return width_; }
    int height() const { return height_; }
    SceneRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_; }
    const std::string& videoDriver() const { return driver_; }

private:
    RenderDevice() = default;
    void ResizeFrame();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    int width_ = 0, height_ = 0;
    GlFrameBuffer frame_;
    std::string driver_;
};

}  // namespace engine
