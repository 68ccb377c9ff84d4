/*
 * Builds a colour texture and a depth/stencil renderbuffer and ties them into one framebuffer.
 * EnsureSize reuses the set while the size holds and otherwise frees and remakes all three, so
 * names fetched earlier are stale after a resize.
 */
#include "engine/render/GlFrameBuffer.h"

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"

namespace engine {

void GlFrameBuffer::EnsureSize(int width, int height, Sampling sampling) {
    // Sampling is not compared: it takes effect only when the buffers are made, so changing it at
    // the same size needs a Release first.
    if (fbo_ && width_ == width && height_ == height) return;
    Release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Textures repeat by default, so linear filtering at a border would blend in texels from the
    // opposite edge.
    if (sampling == Sampling::LinearClamped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError("Renderer: the frame buffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameBuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second Release harmless and force the next EnsureSize to build again.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

}  // namespace engine
