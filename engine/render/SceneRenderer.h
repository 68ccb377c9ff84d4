#pragma once
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GlFrameBuffer.h"
#include "engine/render/GpuCache.h"
#include "engine/render/GlProgram.h"

namespace engine {

class Camera;
class Material;
class RenderTexture;
class UiRenderer;

// Draws the running engine's scene with OpenGL: every enabled camera in
// depth order (sky, shadows from the main light, opaque then transparent
// meshes, lines, trails, particles, canvases of that camera, its image
// effect), then the overlay canvases. Needs a current GL 3.3 context for its
// whole life; the window (or a test's hidden window) owns it.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False (logged) when the built-in programs do not compile.
    bool Init();
    // The renderer immediate drawing (Graphics) goes to; null headless.
    static SceneRenderer* Current();

    // One frame into `framebuffer` (0: the window's) of `width` x `height` pixels.
    void RenderFrame(int width, int height, unsigned framebuffer = 0);
    // Reads a framebuffer: RGBA rows, top row first.
    std::vector<unsigned char> ReadPixels(int width, int height, unsigned framebuffer = 0) const;

    struct Stats {
        int drawCalls = 0;
        int cameras = 0;
    };
    const Stats& stats() const { return stats_; }
    GpuCache& cache() { return cache_; }

    // Immediate drawing into RenderTexture::active() (or the screen).
    void Blit(const std::shared_ptr<Asset>& source, const std::shared_ptr<RenderTexture>& dest, const Material* material,
              int pass);
    // Pixel-space triangles (strip or list) with a texture and material pass.
    // `pixelMatrix` maps pixels of the active target to clip space.
    void DrawPixelGeometry(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs, bool strip,
                           const std::shared_ptr<Asset>& texture, const Material* material, int pass,
                           const Matrix4x4& pixelMatrix);
    void ClearTarget(bool clearDepth, bool clearColor, float r, float g, float b, float a);
    // Size of RenderTexture::active() (or the last frame's screen size).
    void ActiveTargetSize(int& width, int& height);

private:
    friend class UiRenderer;
    struct Frame;
    void RenderCamera(Camera& camera, unsigned fbo, int x, int y, int w, int h);
    void DrawScene(Camera& camera, const Frame& frame);
    void DrawSky(const Frame& frame);
    void RenderShadowMap(const Frame& frame);
    void ApplyPost(Camera& camera, unsigned sourceTexture, unsigned fbo, int x, int y, int w, int h);
    void SetMaterialState(const Material* material, int pass, bool flat);
    unsigned BindTarget(const std::shared_ptr<RenderTexture>& target, int& w, int& h);
    unsigned softParticleTexture();

    GpuCache cache_;
    GlProgram mesh_, depth_, sky_, flat_, post_;
    std::unique_ptr<UiRenderer> ui_;
    Stats stats_;
    int screenWidth_ = 1, screenHeight_ = 1;
    unsigned screenFbo_ = 0;
    unsigned shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 1024;
    Matrix4x4 lightViewProj_;
    bool shadowReady_ = false;
    GlFrameBuffer postTarget_;
    unsigned particleTex_ = 0;
    unsigned skyVao_ = 0, skyVbo_ = 0;
    SceneRenderer* previous_ = nullptr;
};

}  // namespace engine
