#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GlFrameBuffer.h"
#include "engine/render/GpuCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/SkinnedMeshCache.h"
#include "engine/render/StreamGeometry.h"

namespace engine {

class Camera;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
class TrailRenderer;
class RenderTexture;
class UiRenderer;

// Draws the running engine's scene with OpenGL: every enabled camera in
// depth order, each in passes (shadows from the main light, clear or sky,
// opaque then transparent meshes, lines and trails, particles, canvases of
// that camera, its image effect), then the overlay canvases. Shader
// features (bend, world maps) come from each material's shader. Needs a current GL 3.3 context for its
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
    struct MeshItem;
    // The live renderers of the frame being drawn (empty between frames).
    struct SceneLists {
        std::vector<MeshRenderer*> meshes;
        std::vector<LineRenderer*> lines;
        std::vector<TrailRenderer*> trails;
        std::vector<ParticleSystem*> particles;
        std::vector<SkinnedMeshRenderer*> skinned;
    };
    void GatherScene();
    void RenderCamera(Camera& camera, unsigned fbo, int x, int y, int w, int h);
    Frame MakeFrame(const Camera& camera, int w, int h) const;

    // The passes of one camera.
    void ShadowPass(const Frame& frame);
    void ClearPass(const Camera& camera, const Frame& frame, int x, int y);
    void DrawSky(const Frame& frame);
    void DrawScene(const Frame& frame);
    void BeginMeshPasses(const Frame& frame);
    std::vector<MeshItem> CollectMeshItems(const Frame& frame);
    void DrawMeshItems(std::span<const MeshItem> items);
    void SkinnedPass(int cullingMask);  // SceneRendererSkinned.cpp
    void BeginStreamPasses();
    void RibbonPass(const Frame& frame);
    void ParticlePass(const Frame& frame);
    void ApplyPost(Camera& camera, unsigned sourceTexture, unsigned fbo, int x, int y, int w, int h);

    void EnsureShadowTarget();
    void BindMaterial(const Material& material, bool receiveShadows, unsigned fallbackTexture);
    void BindShaderFeatures(const Material& material);
    // Draws stream_ as triangles with `material`.
    void DrawStream(const Material& material, unsigned fallbackTexture);
    void SetMaterialState(const Material* material, int pass, bool flat);
    unsigned BindTarget(const std::shared_ptr<RenderTexture>& target, int& w, int& h);
    unsigned softParticleTexture();

    GpuCache cache_;
    SkinnedMeshCache skinnedCache_;
    GlProgram mesh_, depth_, sky_, flat_, post_;
    std::unique_ptr<UiRenderer> ui_;
    Stats stats_;
    SceneLists scene_;
    StreamGeometry stream_;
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
