/*
 * Keeps a scrolling map of ground tracks in a texture that shaders read through globals. AddStamp
 * queues segments in world x and z; LateUpdate first moves the window after the camera, then draws
 * the queue into mStampRT and empties it. World2RTPixel and ShapeOf turn world points into pixel
 * shapes relative to mMapOffsetZ. That offset, the texture's content and the shader global
 * describe one window, so they must change together. Awake takes two temporary textures and
 * OnDestroy gives them back.
 */
#include "world/StampMapRenderer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Texture2D.h"

namespace {
constexpr const char* kStampTexture = "_Global_Stamp_Texture";
constexpr const char* kStampOffsetZ = "_Global_Stamp_OffsetZ";
constexpr const char* kStampTexelSize = "_Global_Stamp_TexelSize";
constexpr float kSamePoint = 1e-10f;  // squared distance below which two points are one
}  // namespace

void StampMapRenderer::Declare(engine::ComponentDecl<StampMapRenderer>& d) {
    d.Name("StampMapRenderer").Base<engine::MonoBehaviour>();
}

// World x 0 falls on the middle column. Rows run against z: a point at mapOffsetZ lands on the
// bottom edge and one worldHeight farther on row 0. Nothing is clamped, so points outside the
// window give pixels outside the texture.
engine::Vector2 StampMapRenderer::World2RTPixel(const engine::Vector2& pos, float mapOffsetZ) {
    const float column = (pos.x / worldWidth + 0.5f) * static_cast<float>(pixelWidth);
    const float row = (1.0f - (pos.y - mapOffsetZ) / worldHeight) * static_cast<float>(TextureHeight());
    return {column, row};
}

// Gives a square for a single point, otherwise a strip of four vertex pairs with a half-size cap
// beyond each end. Size 10 from pixel (20, 50) to (60, 50) has dx = 5 and dy = 0, so the strip
// covers x 15 to 65 and y 45 to 55.
StampMapRenderer::StampShape StampMapRenderer::ShapeOf(const StampInfo& si, float mapOffsetZ) {
    StampShape shape;
    const engine::Vector2 a = World2RTPixel(si.p1, mapOffsetZ);
    const engine::Vector2 delta = si.p2 - si.p1;
    if (delta.x * delta.x + delta.y * delta.y < kSamePoint) {
        const float half = static_cast<float>(si.size / 2);
        shape.square = true;
        shape.rect = engine::Rect(a.x - half, a.y - half, static_cast<float>(si.size), static_cast<float>(si.size));
        return shape;
    }
    const engine::Vector2 c = World2RTPixel(si.p2, mapOffsetZ);
    engine::Vector2 dir = c - a;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Guards the division when two distinct world points meet at one pixel position; the strip
    // then has no area.
    dir = len * len < kSamePoint ? engine::Vector2{} : dir / len;
    const float dx = dir.x * static_cast<float>(si.size) * 0.5f;
    const float dy = dir.y * static_cast<float>(si.size) * 0.5f;
    shape.strip = {engine::Vector3{a.x - dx + dy, a.y - dy - dx, 0}, engine::Vector3{a.x - dx - dy, a.y - dy + dx, 0},
                   engine::Vector3{a.x + dy, a.y - dx, 0},           engine::Vector3{a.x - dy, a.y + dx, 0},
                   engine::Vector3{c.x + dy, c.y - dx, 0},           engine::Vector3{c.x - dy, c.y + dx, 0},
                   engine::Vector3{c.x + dx + dy, c.y + dy - dx, 0}, engine::Vector3{c.x + dx - dy, c.y + dy + dx, 0}};
    return shape;
}

void StampMapRenderer::Awake() {
    mStampMat = std::make_shared<engine::Material>("Custom/Brush");
    mRTWidth = pixelWidth;
    mRTHeight = TextureHeight();
    mStampRT = engine::RenderTexture::GetTemporary(mRTWidth, mRTHeight, 0, engine::RenderTextureFormat::R8);
    mTempRT = engine::RenderTexture::GetTemporary(mRTWidth, mRTHeight, 0, engine::RenderTextureFormat::R8);
    mStampRT->bilinear = true;
    // Cleared first, since a temporary texture may still hold an earlier user's pixels.
    BeginDraw(mStampRT);
    DrawTexture(nullptr, 0, 0, static_cast<float>(mRTWidth), static_cast<float>(mRTHeight), DrawType::Clear);
    EndDraw();

    FindCamera();
    mCameraPosZ = 5;

    mGlobal_Stamp_Texture_ID = engine::Shader::PropertyToID(kStampTexture);
    mGlobal_Stamp_OffsetZ_ID = engine::Shader::PropertyToID(kStampOffsetZ);
    engine::Shader::SetGlobalFloat(mGlobal_Stamp_OffsetZ_ID, mMapOffsetZ);
    engine::Shader::SetGlobalTexture(mGlobal_Stamp_Texture_ID, mStampRT);
    engine::Shader::SetGlobalVector(kStampTexelSize, engine::Vector4{1.0f / worldWidth, 1.0f / worldHeight,
                                                                     1.0f / static_cast<float>(mRTWidth),
                                                                     1.0f / static_cast<float>(mRTHeight)});

    mRectangleVertices.fill(engine::Vector3{});
    // u runs from 0 to 0.5 over the first cap, stays at 0.5 along the body and finishes over the
    // last cap, so the brush's middle column is stretched and its ends keep their shape.
    mRectangleUvs = {engine::Vector2{0, 0},   engine::Vector2{0, 1},   engine::Vector2{0.5f, 0}, engine::Vector2{0.5f, 1},
                     engine::Vector2{0.5f, 0}, engine::Vector2{0.5f, 1}, engine::Vector2{1, 0},    engine::Vector2{1, 1}};
}

std::shared_ptr<engine::Texture2D> StampMapRenderer::Brush(const std::string& name) {
    auto it = mStampBrushs.find(name);
    if (it != mStampBrushs.end()) return it->second;
    auto tex = engine::Resources::Load<engine::Texture2D>("Brush/" + name);
    if (!tex) engine::Debug::LogError("StampMapRenderer: no brush \"Brush/" + name + "\"; its stamps are left out");
    // A failed load is stored too, so a missing brush is logged once and not retried.
    mStampBrushs.emplace(name, tex);
    return tex;
}

// mStampBufferCount counts the queued stamps and mStampCount the slots made so far. Slots are
// reused after a draw, so the vector grows only when more stamps are queued than before.
void StampMapRenderer::AddStamp(const engine::Vector3& p1, const engine::Vector3& p2, int size, const std::string& brush) {
    auto tex = Brush(brush);
    if (!tex || size <= 0) return;
    if (mStampCount == mStampBufferCount) {
        mStamps.emplace_back();
        ++mStampCount;
    }
    mStamps[static_cast<size_t>(mStampBufferCount)].Set({p1.x, p1.z}, {p2.x, p2.z}, size, std::move(tex));
    ++mStampBufferCount;
}

// Pairs with EndDraw, which restores the pushed matrix; in between, coordinates are pixels.
void StampMapRenderer::BeginDraw(const std::shared_ptr<engine::RenderTexture>& target) {
    engine::RenderTexture::SetActive(target);
    engine::Graphics::PushMatrix();
    engine::Graphics::LoadPixelMatrix();
}

void StampMapRenderer::EndDraw() {
    engine::Graphics::PopMatrix();
    engine::RenderTexture::SetActive(nullptr);
}

void StampMapRenderer::DrawTexture(const std::shared_ptr<engine::Asset>& srcTexture, float x, float y, float w, float h,
                                   DrawType drawType) {
    engine::Graphics::DrawTexture(engine::Rect(x, y, w, h), srcTexture, mStampMat.get(), static_cast<int>(drawType));
}

void StampMapRenderer::DrawStamp(const StampInfo& si) {
    // The material is shared by the stamps, so the size is set before each draw: size 10 gives red
    // 0.5.
    mStampMat->color = engine::Color(static_cast<float>(si.size) * 0.05f, 1, 1, 1);
    const StampShape shape = ShapeOf(si, mMapOffsetZ);
    if (shape.square) {
        DrawTexture(si.brush, shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, DrawType::BlendPreMultiply);
        return;
    }
    mRectangleVertices = shape.strip;
    const std::vector<engine::Vector3> positions(mRectangleVertices.begin(), mRectangleVertices.end());
    const std::vector<engine::Vector2> uvs(mRectangleUvs.begin(), mRectangleUvs.end());
    engine::Graphics::DrawTriangles(positions, uvs, true, si.brush, mStampMat.get(),
                                    static_cast<int>(DrawType::BlendPreMultiply));
}

// Advances at most one refreshInterval per call; a camera farther ahead is caught up with over
// later frames.
bool StampMapRenderer::Scroll() {
    const engine::Transform* cam = mCameraTrans.get();
    if (!cam || cam->position().z - mCameraPosZ <= refreshInterval) return false;
    mCameraPosZ += refreshInterval;
    mMapOffsetZ += refreshInterval;
    const float w = static_cast<float>(mRTWidth);
    const float a = ScrollRows();
    // Copied out because the texture can't be read while it is drawn to. A larger offset puts the
    // same world point on a lower row, so the old picture goes back ScrollRows() rows down and the
    // cleared top rows take the new ground ahead.
    engine::Graphics::Blit(mStampRT, mTempRT, mStampMat.get(), static_cast<int>(DrawType::Cover));
    BeginDraw(mStampRT);
    DrawTexture(nullptr, 0, 0, w, a, DrawType::Clear);
    DrawTexture(mTempRT, 0, a, w, static_cast<float>(mRTHeight), DrawType::Cover);
    EndDraw();
    engine::Shader::SetGlobalFloat(mGlobal_Stamp_OffsetZ_ID, mMapOffsetZ);
    return true;
}

void StampMapRenderer::DrawPendingStamps() {
    if (mStampBufferCount <= 0) return;
    BeginDraw(mStampRT);
    for (int i = 0; i < mStampBufferCount; ++i) DrawStamp(mStamps[static_cast<size_t>(i)]);
    EndDraw();
    mStampBufferCount = 0;
}

// The renderer may wake before the scene's camera does, so the camera is looked up again
// on the first frame; only a scene still without one by then is an error.
void StampMapRenderer::FindCamera() {
    if (const engine::Camera* cam = engine::Camera::main()) mCameraTrans = cam->transform();
}

void StampMapRenderer::LateUpdate() {
    if (!mCameraTrans && !mCameraMissingLogged) {
        FindCamera();
        if (!mCameraTrans) {
            mCameraMissingLogged = true;
            engine::Debug::LogError("StampMapRenderer: there is no main camera; the stamp window stays where it starts");
        }
    }
    // Scrolling first lets this frame's stamps use the new offset; drawn before, those in the
    // ground just opened would miss the texture.
    Scroll();
    DrawPendingStamps();
}

void StampMapRenderer::OnDestroy() {
    if (!mStampRT) return;
    // Unhooked first so shaders don't sample a released texture.
    engine::Shader::SetGlobalTexture(mGlobal_Stamp_Texture_ID, nullptr);
    engine::RenderTexture::ReleaseTemporary(mStampRT);
    engine::RenderTexture::ReleaseTemporary(mTempRT);
    mStampRT.reset();
    mTempRT.reset();
}
