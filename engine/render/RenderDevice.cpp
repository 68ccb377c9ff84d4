/*
 * Owns the SDL window, its OpenGL context, the renderer and the offscreen frame that the renderer
 * draws into. Create builds them in order of dependence, and the destructor takes them down in
 * reverse. Render fills the frame, Present copies it to the window, and ReadPixels and
 * SaveScreenshot read the frame rather than the window. SyncSize must follow a window resize so
 * that the frame and Screen match it.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/render/GlApi.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceOptions& o, std::string* whyNot) {
    auto fail = [&](const std::string& why) {
        if (whyNot) *whyNot = why;
        return std::unique_ptr<RenderDevice>();
    };
    // On failure here no device exists yet, so its destructor does not quit a subsystem that was
    // not started. Later failures destroy the half-built device, which checks what it has.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("SDL video: ") + SDL_GetError());
    std::unique_ptr<RenderDevice> d(new RenderDevice());
    const char* driver = SDL_GetCurrentVideoDriver();
    d->driver_ = driver ? driver : "";
    if (!o.allowOffscreen && (d->driver_ == "offscreen" || d->driver_ == "dummy" || d->driver_.empty()))
        return fail("no display (video driver \"" + d->driver_ + "\")");
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    d->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                                  std::max(1, o.height), flags);
    if (!d->window_) return fail(std::string("window: ") + SDL_GetError());
    d->context_ = SDL_GL_CreateContext(d->window_);
    if (!d->context_) return fail(std::string("OpenGL 3.3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(d->window_, static_cast<SDL_GLContext>(d->context_));
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    d->renderer_ = std::make_unique<SceneRenderer>();
    if (!d->renderer_->Init()) return fail("built-in shaders did not compile");
    d->SyncSize();
    return d;
}

RenderDevice::~RenderDevice() {
    if (context_) {
        // GL objects can be deleted only while their context is current. The frame is released by
        // hand because members are destroyed after this body, when the context is already gone.
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
        renderer_.reset();
        frame_.Release();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderDevice::SyncSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // On high-DPI displays the drawable size can exceed the window size; the latter is only the
    // fallback. Both sides are kept at 1 or more.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    if (Screen::width() != width_ || Screen::height() != height_) Screen::SetResolution(width_, height_, false);
    ResizeFrame();
}

void RenderDevice::ResizeFrame() { frame_.EnsureSize(width_, height_, GlFrameBuffer::Sampling::Nearest); }

void RenderDevice::Render() { renderer_->RenderFrame(width_, height_, frame_.fbo()); }

void RenderDevice::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination have the same size, so pixels map one to one.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

void RenderDevice::Finish() { glFinish(); }

std::vector<unsigned char> RenderDevice::ReadPixels() const {
    return renderer_->ReadPixels(width_, height_, frame_.fbo());
}

bool RenderDevice::SaveScreenshot(const std::string& file) const { return WritePng(file, width_, height_, ReadPixels()); }

}  // namespace engine
