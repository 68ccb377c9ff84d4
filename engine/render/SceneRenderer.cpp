/*
 * Draws a frame with OpenGL: it gathers the live renderers once, takes each active camera through
 * shadows, clear, meshes, ribbons, particles and canvases, then draws the overlay canvases on the
 * screen framebuffer. The mesh program is set up in layers, per camera in BeginMeshPasses, per
 * material in BindMaterial and per object through the model matrix, so that order matters.
 * ShadowPass runs before them because it leaves the light matrix and shadowReady_ behind. Blit,
 * DrawPixelGeometry and ClearTarget work outside the camera loop on the active render texture,
 * sharing the same cache.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/graphics/LiveList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/render/GlApi.h"
#include "engine/render/RibbonBuilder.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/StreamGeometry.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/UiTextures.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Holds the renderer that the static Graphics calls reach. It is a reference, so the constructor
// and destructor can reassign it.
SceneRenderer*& CurrentSlot() {
    static SceneRenderer* current = nullptr;
    return current;
}

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Decided by parts of the shader's name alone; a material without a shader has an empty name and
// counts as lit.
bool IsLit(const Material& m) {
    const std::string& n = m.shader ? m.shader->name : std::string();
    return !(Has(n, "Unlit") || Has(n, "Particles") || Has(n, "UI") || Has(n, "Sprites") || Has(n, "Skybox"));
}

// Layer 5 is seen when bit 32 is set in the mask. A layer outside 0..31 has no bit to test, and
// shifting by it would be undefined, so it is visible to all cameras.
bool Visible(const Component& c, int cullingMask) {
    const GameObject* go = c.gameObject();
    if (!go || !go->activeInHierarchy()) return false;
    const int layer = go->layer();
    return layer < 0 || layer > 31 || (cullingMask & (1 << layer)) != 0;
}

// Clear and White passes ignore the material's colour. Without a material the tint is white, which
// leaves the texture unchanged.
Color PassTint(const ShaderFeatures::Pass& pass, const Material* material) {
    switch (pass.tint) {
        case ShaderFeatures::Pass::Tint::Clear:
            return Color::clear();
        case ShaderFeatures::Pass::Tint::White:
            return Color::white();
        case ShaderFeatures::Pass::Tint::Material:
            break;
    }
    return material ? material->color : Color::white();
}

// Premultiplied colours already contain their alpha, so the source factor is one; using source
// alpha would darken them twice. A pass that follows the material blends only if that material is
// transparent, and otherwise overwrites the target.
void SetPixelBlend(const ShaderFeatures::Pass& pass, const Material* material) {
    if (pass.blend == ShaderFeatures::Pass::Blend::Premultiplied) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (pass.blend == ShaderFeatures::Pass::Blend::Material && material && material->transparent()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, material->additive() ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

const Material& MaterialOf(const MeshRenderer& mr) {
    return mr.sharedMaterial() ? *mr.sharedMaterial() : *Material::Default();
}

// Camera-facing quads, one per live particle, in world space.
void AppendParticles(const ParticleSystem& ps, const Vector3& camRight, const Vector3& camUp, StreamGeometry& out) {
    const Matrix4x4 toWorld = ps.SimulationToWorld();
    for (const Particle& p : ps.particles()) {
        // Runs from 0 at birth to 1 at death: a lifetime of 5 with 2 remaining gives 0.6. A zero
        // lifetime stays at 0 rather than dividing by zero.
        const float age = p.startLifetime > 0 ? 1.0f - p.remainingLifetime / p.startLifetime : 0.0f;
        Color c = p.startColor;
        float size = p.startSize;
        if (ps.overLifetime.enabled) {
            c *= Color::Lerp(ps.overLifetime.startColor, ps.overLifetime.endColor, age);
            // The curve scales the particle's own size: a start size of 2 with factors going from
            // 1 to 0 gives 1 at half its life.
            size *= ps.overLifetime.startSize + (ps.overLifetime.endSize - ps.overLifetime.startSize) * age;
        }
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        const float rad = p.rotation * 3.14159265f / 180.0f;
        // Half-size axes turned within the camera's plane, so the quad keeps facing the camera
        // while it rotates. At 90 degrees, r points along the camera's up and u against its right.
        const Vector3 r = (camRight * std::cos(rad) + camUp * std::sin(rad)) * (size * 0.5f);
        const Vector3 u = (camUp * std::cos(rad) - camRight * std::sin(rad)) * (size * 0.5f);
        const uint32_t a = out.AddVertex(centre - r - u, c, 0, 0);
        out.AddVertex(centre - r + u, c, 0, 1);
        out.AddVertex(centre + r + u, c, 1, 1);
        out.AddVertex(centre + r - u, c, 1, 0);
        out.AddTriangle(a, a + 1, a + 2);
        out.AddTriangle(a, a + 2, a + 3);
    }
}

// orthographicSize is half the view's height: size 5 at aspect 0.5 spans -5..5 vertically and
// -2.5..2.5 horizontally.
Matrix4x4 ProjectionFor(const Camera& c, float aspect) {
    if (c.orthographic)
        return Matrix4x4::Ortho(-c.orthographicSize * aspect, c.orthographicSize * aspect, -c.orthographicSize,
                                c.orthographicSize, c.nearClipPlane, c.farClipPlane);
    return Matrix4x4::Perspective(c.fieldOfView, aspect, c.nearClipPlane, c.farClipPlane);
}

// One oversized triangle rather than two: its corners (-1, -1), (3, -1) and (-1, 3) enclose the
// whole clip square, and the rest is clipped away.
const float kQuad[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};

// Texture units of the mesh program.
enum Unit : int { kMainUnit = 0, kShadowUnit = 1, kWorldMapUnit = 2, kGroundMaskUnit = 3 };

}  // namespace

// Camera values fixed once by MakeFrame, so that all passes of a camera agree on them.
struct SceneRenderer::Frame {
    Matrix4x4 view, proj, viewProj;
    Vector3 camPos, camFwd, camRight, camUp;
    int cullingMask = -1;
    int width = 1, height = 1;
};

// One draw with its sort keys. The pointers are borrowed and meant for the current pass. The
// distance is measured along the camera's forward axis and is negative behind it.
struct SceneRenderer::MeshItem {
    int queue;
    float distance;
    const MeshRenderer* renderer;
    const Material* material;
    const GpuCache::GpuMesh* mesh;
};

// The newest renderer becomes the current one and remembers its predecessor, so that the
// destructor can hand the role back.
SceneRenderer::SceneRenderer() : ui_(std::make_unique<UiRenderer>(*this)) {
    previous_ = CurrentSlot();
    CurrentSlot() = this;
}

// Deletes GL objects, so the context they were made in must still be current. The slot is given
// back only if this renderer still holds it; otherwise a newer one would lose its place.
SceneRenderer::~SceneRenderer() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
    postTarget_.Release();
    if (particleTex_) glDeleteTextures(1, &particleTex_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (skyVbo_) glDeleteBuffers(1, &skyVbo_);
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

SceneRenderer* SceneRenderer::Current() { return CurrentSlot(); }

bool SceneRenderer::Init() {
    RegisterUiTextureSource();
    // In the lines below, the build stands to the left of the && so that it runs even after an
    // earlier failure, and one start tries all the programs.
    bool ok = mesh_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
    // Uses the mesh vertex shader, so casters pass through the same vertex code in the shadow map
    // as on screen.
    ok = depth_.Build("depth", shaders::kMeshVertex, shaders::kDepthFragment) && ok;
    ok = sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) && ok;
    ok = flat_.Build("flat", shaders::kFlatVertex, shaders::kFlatFragment) && ok;
    ok = post_.Build("post", shaders::kFlatVertex, shaders::kPostFragment) && ok;
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kQuad, kQuad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return ok;
}

// Built on first use: a white 32x32 dot whose alpha fades from the centre outwards, used for
// particles whose material has no texture.
unsigned SceneRenderer::softParticleTexture() {
    if (particleTex_) return particleTex_;
    const int n = 32;
    std::vector<unsigned char> px(static_cast<size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres mapped to -1..1: column 0 gives -0.96875 and column 31 gives 0.96875,
            // so the dot is symmetrical.
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // Corners lie further than 1 from the centre and would go negative without the clamp.
            // Squaring softens the edge: halfway out, 0.5 becomes 0.25, stored as 63.
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            unsigned char* p = &px[static_cast<size_t>((y * n + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(a * a * 255.0f);
        }
    glGenTextures(1, &particleTex_);
    glBindTexture(GL_TEXTURE_2D, particleTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return particleTex_;
}

// The one place the renderer learns which renderers are live this frame.
void SceneRenderer::GatherScene() {
    // Taken once per frame and shared by all cameras, so each of them sees the same set of
    // renderers.
    scene_.meshes = LiveList<MeshRenderer>::Snapshot();
    scene_.lines = LiveList<LineRenderer>::Snapshot();
    scene_.trails = LiveList<TrailRenderer>::Snapshot();
    scene_.particles = LiveList<ParticleSystem>::Snapshot();
    scene_.skinned = FindObjectsOfType<SkinnedMeshRenderer>();
}

void SceneRenderer::RenderFrame(int width, int height, unsigned framebuffer) {
    stats_ = Stats{};
    // Kept in members because the immediate calls fall back to this framebuffer and size when no
    // render texture is active.
    screenFbo_ = framebuffer;
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
    // Both caches drop dead entries before anything is drawn this frame.
    cache_.Sweep();
    skinnedCache_.Sweep();
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    // glClear obeys the scissor rectangle and the depth mask, so values left over from earlier
    // drawing would make it partial.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    GatherScene();
    for (Camera* cam : Camera::allCameras()) {
        if (!cam->gameObject() || !cam->gameObject()->activeInHierarchy()) continue;
        // A target texture that is not a RenderTexture casts to null, and the camera then draws to
        // the screen.
        auto target = std::dynamic_pointer_cast<RenderTexture>(cam->targetTexture);
        if (target) {
            int w = 0, h = 0;
            // Zero means the target has no framebuffer. The camera is then skipped, since
            // framebuffer 0 would be the window.
            const unsigned fbo = BindTarget(target, w, h);
            if (fbo) RenderCamera(*cam, fbo, 0, 0, w, h);
        } else {
            // Truncation to int could turn a narrow rectangle into size 0, so both sides are held
            // at 1 or more.
            const Rect r = cam->pixelRect();
            RenderCamera(*cam, screenFbo_, static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.width)),
                         std::max(1, static_cast<int>(r.height)));
        }
        ++stats_.cameras;
    }
    // The gathered lists are valid for this frame alone; a component may be destroyed before the
    // next one.
    scene_ = SceneLists{};
    // Cameras may have left a render texture and its viewport bound, so the overlay binds the
    // screen again.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(0, 0, screenWidth_, screenHeight_);
    ui_->DrawOverlay(screenWidth_, screenHeight_);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
}

// Looks up the framebuffer and its size but binds nothing itself; callers bind the returned name.
// On 0, w and h are left unchanged.
unsigned SceneRenderer::BindTarget(const std::shared_ptr<RenderTexture>& target, int& w, int& h) {
    const GpuCache::GpuTarget* t = cache_.GetTarget(target);
    if (!t) return 0;
    w = t->width;
    h = t->height;
    return t->fbo;
}

// One camera: shadows, its clear, the scene passes, its canvases and its
// image effect (drawn through an off-screen copy of its view).
void SceneRenderer::RenderCamera(Camera& cam, unsigned fbo, int x, int y, int w, int h) {
    const Frame f = MakeFrame(cam, w, h);
    const VignetteEffect* effect = cam.GetComponent<VignetteEffect>();
    const bool post = effect && effect->isActiveAndEnabled();
    // Must come before the framebuffer and viewport are set below, because it switches both to the
    // shadow map.
    ShadowPass(f);

    unsigned drawFbo = fbo;
    int dx = x, dy = y;
    if (post) {
        postTarget_.EnsureSize(w, h, GlFrameBuffer::Sampling::LinearClamped);
        drawFbo = postTarget_.fbo();
        // The off-screen copy is just as large as the view, so drawing starts at its origin; x and
        // y matter again when ApplyPost places the result.
        dx = dy = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(dx, dy, w, h);
    ClearPass(cam, f, dx, dy);
    DrawScene(f);
    // Drawn before the image effect, so this camera's canvases are affected by it too.
    ui_->DrawForCamera(cam, f.viewProj, w, h);
    if (post) ApplyPost(cam, postTarget_.colorTexture(), fbo, x, y, w, h);
}

SceneRenderer::Frame SceneRenderer::MakeFrame(const Camera& cam, int w, int h) const {
    Frame f;
    const Transform* t = cam.transform();
    f.view = cam.worldToCameraMatrix();
    // The aspect comes from the size being drawn, with h held at 1 or more against division by
    // zero.
    f.proj = ProjectionFor(cam, static_cast<float>(w) / static_cast<float>(std::max(1, h)));
    // The view is applied first and then the projection, as the matrices multiply column vectors
    // from the left.
    f.viewProj = f.proj * f.view;
    f.camPos = t ? t->position() : Vector3();
    f.camFwd = t ? t->forward() : Vector3::forward();
    f.camRight = t ? t->right() : Vector3::right();
    f.camUp = t ? t->up() : Vector3::up();
    f.cullingMask = cam.cullingMask;
    f.width = w;
    f.height = h;
    return f;
}

void SceneRenderer::ClearPass(const Camera& cam, const Frame& f, int x, int y) {
    // glClear ignores the viewport, so without the scissor a camera covering part of the screen
    // would erase the views beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, f.width, f.height);
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, cam.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Skybox:
            // Colour needs no clearing, as the sky covers the whole rectangle. It writes no depth,
            // so the scene draws over it.
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(f);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
}

// Takes the sky colours from RenderSettings and lets the skybox material replace those it has a
// property for. The three are independent, so a material may override just the horizon.
void SceneRenderer::DrawSky(const Frame& f) {
    const auto& rs = RenderSettings::state();
    sky_.Use();
    sky_.SetMatrix("uInvViewProj", f.viewProj.inverse().data());
    Color top = rs.skyTopColor, horizon = rs.skyHorizonColor, bottom = rs.skyBottomColor;
    unsigned tex = 0;
    if (const Material* m = rs.skybox.get()) {
        if (m->HasProperty("_SkyColor")) top = m->GetColor("_SkyColor");
        if (m->HasProperty("_HorizonColor")) horizon = m->GetColor("_HorizonColor");
        if (m->HasProperty("_GroundColor")) bottom = m->GetColor("_GroundColor");
        auto t = m->mainTexture ? m->mainTexture : m->GetTexture("_Tex");
        tex = cache_.GetTexture(t);
        sky_.Set("uTint", m->color.r, m->color.g, m->color.b, m->color.a);
    }
    sky_.Set("uTop", top.r, top.g, top.b);
    sky_.Set("uHorizon", horizon.r, horizon.g, horizon.b);
    sky_.Set("uBottom", bottom.r, bottom.g, bottom.b);
    sky_.Set("uUseTex", tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    // The white texture keeps a valid texture bound on the unit even when uUseTex is 0.
    glBindTexture(GL_TEXTURE_2D, tex ? tex : cache_.whiteTexture());
    sky_.Set("uTex", 0);
    // Depth testing and culling stay off after this method; BeginMeshPasses turns them on again
    // for the scene.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// Runs its body once and keeps the target for later cameras and frames. It leaves the shadow
// framebuffer bound, which suits ShadowPass.
void SceneRenderer::EnsureShadowTarget() {
    if (shadowFbo_) return;
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Nearest sampling returns stored depths as they are; a blend of two depths would belong to
    // neither surface.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // There is no colour attachment, and in OpenGL 3.3 the framebuffer would be incomplete if a
    // draw or read buffer still named one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

// Depth of the opaque casters seen from the main light, around the spot
// 20 units ahead of the camera.
void SceneRenderer::ShadowPass(const Frame& f) {
    // Reset first, so that an early return does not leave this camera using the map of the
    // previous one.
    shadowReady_ = false;
    const Light* light = Light::main();
    if (!light || light->shadows == LightShadows::None || !light->transform()) return;
    EnsureShadowTarget();
    const Vector3 dir = light->transform()->forward().normalized();
    const Vector3 centre = f.camPos + f.camFwd * 20.0f;
    // An up vector parallel to the view direction gives LookAt no usable side axis. A light
    // pointing straight down has dir.y = -1 and therefore uses forward.
    const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up();
    const Matrix4x4 view = Matrix4x4::LookAt(centre - dir * 80.0f, centre, up);
    // The box is 70 units wide and high. With the eye 80 units before the centre, depths 1..200
    // reach from 79 units in front of it to 120 behind it; casters outside the box leave no
    // shadow.
    lightViewProj_ = Matrix4x4::Ortho(-35, 35, -35, 35, 1.0f, 200.0f) * view;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // With culling off both sides of a surface write depth, so thin or open meshes cast from
    // either side.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    depth_.Use();
    depth_.SetMatrix("uViewProj", lightViewProj_.data());
    // These are the viewing camera's values, not the light's, so the shared vertex shader gets the
    // same input as in the main pass.
    depth_.Set("uCamPos", f.camPos.x, f.camPos.y, f.camPos.z);
    depth_.Set("uCamFwd", f.camFwd.x, f.camFwd.y, f.camFwd.z);
    depth_.Set("uMainST", 1.0f, 1.0f, 0.0f, 0.0f);
    for (const MeshRenderer* mr : scene_.meshes) {
        // ShadowsOnly renderers pass this test and are left out in CollectMeshItems, which is how
        // they cast without being seen.
        if (!mr->enabled() || mr->shadowCastingMode == ShadowCastingMode::Off || !Visible(*mr, f.cullingMask)) continue;
        const MeshFilter* mf = mr->GetComponent<MeshFilter>();
        const Material& mat = MaterialOf(*mr);
        if (!mf || mat.transparent()) continue;
        const GpuCache::GpuMesh* gm = cache_.GetMesh(mf->sharedMesh);
        if (!gm) continue;
        // Each caster gets its own bend, as in BindShaderFeatures, so that its shadow matches the
        // shape drawn on screen.
        const Vector3 bend = mat.shader->features().Evaluate(mat).bend;
        depth_.Set("uCurve", bend.x, bend.y, bend.z);
        depth_.SetMatrix("uModel", mr->transform()->localToWorldMatrix().data());
        glBindVertexArray(gm->vao);
        glDrawElements(GL_TRIANGLES, gm->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
    glBindVertexArray(0);
    // Set even if nothing was cast; the map then holds just the cleared far depth.
    shadowReady_ = true;
}

// A null material counts as opaque, and the two unnamed parameters have no effect. Transparent
// surfaces are still depth tested but write no depth, so they do not hide what is blended behind
// or after them. Ordinary blending treats alpha separately, so that the target collects coverage:
// alpha 0.5 over an empty target stores 0.5, where the plain factors would store 0.25.
void SceneRenderer::SetMaterialState(const Material* m, int, bool) {
    if (m && m->transparent()) {
        glEnable(GL_BLEND);
        if (m->additive())
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// The world passes of one camera, in drawing order.
void SceneRenderer::DrawScene(const Frame& f) {
    BeginMeshPasses(f);
    const std::vector<MeshItem> items = CollectMeshItems(f);
    // The items are sorted by queue first, so one split point separates opaque from transparent.
    // Without transparent items it is the end, and the second draw gets an empty span.
    const auto firstTransparent = std::find_if(items.begin(), items.end(), [](const MeshItem& it) {
        return it.queue >= static_cast<int>(Material::RenderQueue::Transparent);
    });
    DrawMeshItems({items.begin(), firstTransparent});  // opaque, front to back by queue and order
    SkinnedPass(f.cullingMask);  // lit like the opaque meshes, before anything blends
    DrawMeshItems({firstTransparent, items.end()});  // transparent, far to near
    glBindVertexArray(0);
    BeginStreamPasses();
    RibbonPass(f);
    ParticlePass(f);
    // The last blended material leaves depth writes off and blending on; both are put back for the
    // canvases and the next camera.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The mesh program's per-camera state: camera, light, fog and shadow map.
void SceneRenderer::BeginMeshPasses(const Frame& f) {
    const auto& rs = RenderSettings::state();
    const Light* light = Light::main();
    // Uniform calls go to the program in use, so this has to come before the settings below.
    mesh_.Use();
    mesh_.SetMatrix("uViewProj", f.viewProj.data());
    mesh_.SetMatrix("uLightVP", lightViewProj_.data());
    mesh_.Set("uCamPos", f.camPos.x, f.camPos.y, f.camPos.z);
    mesh_.Set("uCamFwd", f.camFwd.x, f.camFwd.y, f.camFwd.z);
    // Stands in when there is no main light. The colour stays black, so the direction adds no
    // light, but it is non-zero and can be normalised.
    Vector3 lightDir(0.3f, -1.0f, 0.4f);
    Color lightColor(0.0f, 0.0f, 0.0f);
    if (light && light->transform()) {
        lightDir = light->transform()->forward();
        lightColor = light->color * light->intensity;
    }
    lightDir = lightDir.normalized();
    mesh_.Set("uLightDir", lightDir.x, lightDir.y, lightDir.z);
    mesh_.Set("uLightColor", lightColor.r, lightColor.g, lightColor.b);
    mesh_.Set("uAmbient", rs.ambientLight.r, rs.ambientLight.g, rs.ambientLight.b);
    mesh_.Set("uFog", rs.fog ? 1 : 0);
    mesh_.Set("uFogColor", rs.fogColor.r, rs.fogColor.g, rs.fogColor.b);
    mesh_.Set("uFogRange", rs.fogStartDistance, rs.fogEndDistance);
    mesh_.Set("uShadowStrength", light ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f);
    // The size of one shadow map texel in texture coordinates.
    mesh_.Set("uShadowTexel", 1.0f / static_cast<float>(shadowSize_), 1.0f / static_cast<float>(shadowSize_));
    mesh_.Set("uTex", kMainUnit);
    mesh_.Set("uShadowMap", kShadowUnit);
    mesh_.Set("uWorldMap", kWorldMapUnit);
    mesh_.Set("uGroundMask", kGroundMaskUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Without a map for this camera the unit still gets a valid texture; BindMaterial also
    // switches shadows off then.
    glBindTexture(GL_TEXTURE_2D, shadowReady_ ? shadowTex_ : cache_.whiteTexture());
    // BindMaterial binds the main texture without choosing a unit, so unit 0 must be the active
    // one from here on.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a surface drawn again at the same depth is not rejected.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind their front faces clockwise, the opposite of OpenGL's default. With the default,
    // back-face culling would remove the visible side.
    glFrontFace(GL_CW);
}

// Visible mesh renderers sorted by queue; opaque ones by sorting order and
// material, transparent ones far to near.
std::vector<SceneRenderer::MeshItem> SceneRenderer::CollectMeshItems(const Frame& f) {
    std::vector<MeshItem> items;
    for (const MeshRenderer* mr : scene_.meshes) {
        if (!mr->enabled() || mr->shadowCastingMode == ShadowCastingMode::ShadowsOnly || !Visible(*mr, f.cullingMask))
            continue;
        const MeshFilter* mf = mr->GetComponent<MeshFilter>();
        if (!mf) continue;
        const GpuCache::GpuMesh* gm = cache_.GetMesh(mf->sharedMesh);
        if (!gm) continue;
        const Material* mat = &MaterialOf(*mr);
        const Vector3 p = mr->transform()->position();
        // Depth along the view axis: with the camera at the origin facing +z, an object at (5, 0,
        // 10) gets 10, and its sideways offset does not count.
        items.push_back({mat->renderQueue(), Vector3::Dot(p - f.camPos, f.camFwd), mr, mat, gm});
    }
    // Distance plays no part for opaque items. Comparing material addresses has no meaning as an
    // order; it just puts equal materials next to each other. The sort is stable, so ties keep the
    // order in which they were gathered.
    std::stable_sort(items.begin(), items.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue >= static_cast<int>(Material::RenderQueue::Transparent)) return a.distance > b.distance;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.material < b.material;
    });
    return items;
}

// Expects the state from BeginMeshPasses. The material is bound anew for each item, because
// receiveShadows belongs to the renderer and not to the material.
void SceneRenderer::DrawMeshItems(std::span<const MeshItem> items) {
    for (const MeshItem& it : items) {
        BindMaterial(*it.material, it.renderer->receiveShadows, 0);
        mesh_.SetMatrix("uModel", it.renderer->transform()->localToWorldMatrix().data());
        glBindVertexArray(it.mesh->vao);
        glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
    }
}

void SceneRenderer::BindMaterial(const Material& mat, bool receiveShadows, unsigned fallbackTexture) {
    SetMaterialState(&mat, 0, false);
    mesh_.Set("uColor", mat.color.r, mat.color.g, mat.color.b, mat.color.a);
    mesh_.Set("uMainST", mat.mainTextureScale.x, mat.mainTextureScale.y, mat.mainTextureOffset.x,
              mat.mainTextureOffset.y);
    const unsigned tex = cache_.GetTexture(mat.mainTexture);
    // The material's own texture comes first, then the caller's fallback, then white, which leaves
    // uColor as the plain surface colour.
    glBindTexture(GL_TEXTURE_2D, tex ? tex : (fallbackTexture ? fallbackTexture : cache_.whiteTexture()));
    const bool lit = IsLit(mat);
    mesh_.Set("uLit", lit ? 1 : 0);
    // Needs all three: a renderer that receives shadows, a map made for this camera, and a lit
    // material.
    mesh_.Set("uShadow", receiveShadows && shadowReady_ && lit ? 1 : 0);
    // Without the alpha test keyword the cutoff is -1, which lies below any alpha. With it, the
    // material's own value applies, or 0.5 if it has none.
    mesh_.Set("uCutoff", mat.IsKeywordEnabled("_ALPHATEST_ON")
                             ? (mat.HasProperty("_Cutoff") ? mat.GetFloat("_Cutoff") : 0.5f)
                             : -1.0f);
    BindShaderFeatures(mat);
}

// The bend and world maps the material's shader declares, from the globals
// the game set.
void SceneRenderer::BindShaderFeatures(const Material& mat) {
    const ShaderFeatures::Values v = mat.shader->features().Evaluate(mat);
    mesh_.Set("uCurve", v.bend.x, v.bend.y, v.bend.z);
    const unsigned map = cache_.GetTexture(v.worldMap);
    // The flags tell the shader whether a real map is bound; white is bound otherwise, so that the
    // sampler stays valid.
    mesh_.Set("uUseWorldMap", map ? 1 : 0);
    mesh_.Set("uWorldMapRange", v.worldMapRange.x, v.worldMapRange.y, v.worldMapRange.z);
    const unsigned mask = cache_.GetTexture(v.groundMask);
    mesh_.Set("uUseGroundMask", mask ? 1 : 0);
    mesh_.Set("uGroundMaskTexel", v.groundMaskTexel.x, v.groundMaskTexel.y, v.groundMaskTexel.z, v.groundMaskTexel.w);
    mesh_.Set("uGroundMaskStartZ", v.groundMaskStartZ);
    glActiveTexture(GL_TEXTURE0 + kWorldMapUnit);
    glBindTexture(GL_TEXTURE_2D, map ? map : cache_.whiteTexture());
    glActiveTexture(GL_TEXTURE0 + kGroundMaskUnit);
    glBindTexture(GL_TEXTURE_2D, mask ? mask : cache_.whiteTexture());
    // Back to unit 0, or the next BindMaterial would put its main texture into the ground mask's
    // unit.
    glActiveTexture(GL_TEXTURE0);
}

// Lines, trails and particles: streamed in world space, unlit, blended.
void SceneRenderer::BeginStreamPasses() {
    // Ribbons and particle quads may turn either side to the camera. Their vertices are already in
    // world space, hence the identity model matrix.
    glDisable(GL_CULL_FACE);
    mesh_.SetMatrix("uModel", Matrix4x4::identity().data());
}

// Draws what the caller has put into stream_. That buffer is shared by the stream passes, the
// image effect and pixel drawing, so it is cleared before each fill and drawn before the next one.
void SceneRenderer::DrawStream(const Material& mat, unsigned fallbackTexture) {
    BindMaterial(mat, false, fallbackTexture);
    // Must follow BindMaterial, which sets uLit from the shader's name; streamed geometry stays
    // unlit even with a lit material.
    mesh_.Set("uLit", 0);
    cache_.DrawStream(stream_.vertices(), stream_.indices(), GL_TRIANGLES);
    ++stats_.drawCalls;
}

void SceneRenderer::RibbonPass(const Frame& f) {
    // Made on first use and shared by all lines and trails that have no material of their own.
    static const std::shared_ptr<Material> kRibbonMaterial = std::make_shared<Material>("Unlit/Transparent");
    // Built from the camera's position, since the strips face the camera and are rebuilt for each
    // one.
    const RibbonBuilder builder(f.camPos);
    for (const LineRenderer* lr : scene_.lines) {
        if (!lr->enabled() || !Visible(*lr, f.cullingMask) || lr->positionCount() < 2) continue;
        stream_.Clear();
        builder.Build(RibbonBuilder::FromLine(*lr), stream_);
        DrawStream(lr->sharedMaterial() ? *lr->sharedMaterial() : *kRibbonMaterial, 0);
    }
    for (const TrailRenderer* tr : scene_.trails) {
        if (!tr->enabled() || !Visible(*tr, f.cullingMask)) continue;
        stream_.Clear();
        builder.Build(RibbonBuilder::FromTrail(*tr), stream_);
        // The number of usable points is known only after FromTrail may have added the head, so
        // the check looks at the built geometry instead of a point count.
        if (stream_.empty()) continue;
        DrawStream(tr->sharedMaterial() ? *tr->sharedMaterial() : *kRibbonMaterial, 0);
    }
}

void SceneRenderer::ParticlePass(const Frame& f) {
    static const std::shared_ptr<Material> kParticleMaterial = std::make_shared<Material>("Particles/Additive");
    for (const ParticleSystem* ps : scene_.particles) {
        if (!ps->enabled() || !Visible(*ps, f.cullingMask) || ps->particleCount() == 0) continue;
        stream_.Clear();
        AppendParticles(*ps, f.camRight, f.camUp, stream_);
        // The soft dot is used only when the material has no drawable texture of its own. Creating
        // it binds a texture, which does no harm because BindMaterial binds its choice afterwards.
        DrawStream(ps->sharedMaterial() ? *ps->sharedMaterial() : *kParticleMaterial, softParticleTexture());
    }
}

void SceneRenderer::ApplyPost(Camera& cam, unsigned source, unsigned fbo, int x, int y, int w, int h) {
    // Not checked for null: RenderCamera calls this only after it has found an enabled effect on
    // the same camera.
    const VignetteEffect* e = cam.GetComponent<VignetteEffect>();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // Here the view's real position comes back, placing the copy that was drawn at the origin.
    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    post_.Use();
    // Maps 0..1 on both axes to the whole viewport, so the corners below double as texture
    // coordinates.
    const Matrix4x4 proj = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    post_.SetMatrix("uProj", proj.data());
    post_.Set("uTex", 0);
    post_.Set("uTexel", 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    post_.Set("uIntensity", e->intensity);
    post_.Set("uBlur", e->blur);
    post_.Set("uBlurSpread", e->blurSpread);
    post_.Set("uChromatic", e->chromaticAberration);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    stream_.Clear();
    stream_.AddVertex({0, 0, 0}, Color::white(), 0, 0);
    stream_.AddVertex({1, 0, 0}, Color::white(), 1, 0);
    stream_.AddVertex({0, 1, 0}, Color::white(), 0, 1);
    stream_.AddVertex({1, 1, 0}, Color::white(), 1, 1);
    // A strip of four vertices forms the rectangle in order and needs no index list.
    cache_.DrawStream(stream_.vertices(), {}, GL_TRIANGLE_STRIP);
    ++stats_.drawCalls;
}

std::vector<unsigned char> SceneRenderer::ReadPixels(int width, int height, unsigned framebuffer) const {
    std::vector<unsigned char> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Rows are packed without padding, matching the width * 4 bytes per row that the buffer and
    // the flip below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows run bottom-up; images top-down.
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in and stops halfway; going on would undo the flip. With height
    // 5, rows 0 and 4 and rows 1 and 3 trade places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(y * row),
                         px.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         px.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    return px;
}

// The size that the default pixel matrix spans: the active render texture's, or the screen size
// noted by the last RenderFrame.
void SceneRenderer::ActiveTargetSize(int& w, int& h) {
    if (auto rt = RenderTexture::active()) {
        w = rt->width;
        h = rt->height;
    } else {
        w = screenWidth_;
        h = screenHeight_;
    }
}

void SceneRenderer::ClearTarget(bool clearDepth, bool clearColor, float r, float g, float b, float a) {
    int w = 0, h = 0;
    const unsigned fbo = RenderTexture::active() ? BindTarget(RenderTexture::active(), w, h) : screenFbo_;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // The whole target is meant to be cleared, and a leftover scissor or depth mask would limit
    // that.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(r, g, b, a);
    glDepthMask(GL_TRUE);
    glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
}

void SceneRenderer::DrawPixelGeometry(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs, bool strip,
                                 const std::shared_ptr<Asset>& texture, const Material* material, int pass,
                                 const Matrix4x4& pixelMatrix) {
    if (positions.empty()) return;
    int w = screenWidth_, h = screenHeight_;
    unsigned fbo = screenFbo_;
    if (auto rt = RenderTexture::active()) {
        fbo = BindTarget(rt, w, h);
        // A target without a framebuffer drops the draw, so it does not land on the screen
        // instead.
        if (!fbo) return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    // Pixel drawing goes on top in call order, neither testing nor writing depth.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    // Without a material the default pass applies.
    const ShaderFeatures::Pass how = material ? material->shader->features().PassAt(pass) : ShaderFeatures::Pass{};
    const Color tint = PassTint(how, material);
    SetPixelBlend(how, material);
    flat_.Use();
    flat_.SetMatrix("uProj", pixelMatrix.data());
    flat_.Set("uTex", 0);
    flat_.Set("uColor", tint.r, tint.g, tint.b, tint.a);
    glActiveTexture(GL_TEXTURE0);
    // A pass may ignore the source; white is bound then, and the result is the tint alone.
    const unsigned tex = how.texture ? cache_.GetTexture(texture) : 0;
    glBindTexture(GL_TEXTURE_2D, tex ? tex : cache_.whiteTexture());
    stream_.Clear();
    for (size_t i = 0; i < positions.size(); ++i) {
        // A uv list shorter than the positions is allowed; the remaining vertices get a default
        // Vector2.
        const Vector2 uv = i < uvs.size() ? uvs[i] : Vector2();
        stream_.AddVertex(positions[i], Color::white(), uv.x, uv.y);
    }
    cache_.DrawStream(stream_.vertices(), {}, strip ? GL_TRIANGLE_STRIP : GL_TRIANGLES);
    ++stats_.drawCalls;
    // Blending, depth writes and the screen framebuffer are put back, so a call made between other
    // drawing does not disturb it. Depth testing and culling stay off.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
}

void SceneRenderer::Blit(const std::shared_ptr<Asset>& source, const std::shared_ptr<RenderTexture>& dest,
                    const Material* material, int pass) {
    const auto previous = RenderTexture::active();
    // DrawPixelGeometry draws into the active target, so dest takes that place for the one draw
    // and the previous target returns afterwards. A null dest selects the screen.
    RenderTexture::SetActive(dest);
    const Matrix4x4 unit = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    // The unit square fills the target with v = 0 at the bottom, so the image keeps its
    // orientation. A negative pass, which is the default in Graphics::Blit, selects pass 2.
    DrawPixelGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, true, source,
                      material, pass < 0 ? 2 : pass, unit);
    RenderTexture::SetActive(previous);
}

}  // namespace engine
