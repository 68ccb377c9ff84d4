#pragma once

namespace engine {

// An off-screen RGBA colour texture with a depth/stencil buffer, made again
// whenever the size asked for changes. The GL names are freed by Release,
// which must run while the GL context is current.
class GlFrameBuffer {
public:
    enum class Sampling {
        Nearest,        // read back texel for texel (the window's frame)
        LinearClamped,  // sampled by an image effect
    };

    // Makes the buffers for width x height unless they already have that size;
    // logs when the driver reports the result incomplete. Leaves framebuffer 0 bound.
    void EnsureSize(int width, int height, Sampling sampling);
    void Release();

    unsigned fbo() const { return fbo_; }
    unsigned colorTexture() const { return color_; }

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
