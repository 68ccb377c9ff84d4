/*
 * Hands immediate drawing calls to the current SceneRenderer and keeps the pixel matrix that
 * DrawTexture and DrawTriangles draw with. That matrix sits in one static state shared by all
 * callers, so code that changes it for a while brackets the change with PushMatrix and PopMatrix.
 * It is looked up at the moment of the draw, and the matrix calls change it even when there is no
 * renderer. Blit does not use it.
 */
#include "engine/render/Graphics.h"

#include <vector>

#include "engine/graphics/RenderTexture.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

// While custom is false, matrix is ignored and a fresh one is built for the draw. The stack
// therefore saves the flag along with the matrix.
struct PixelState {
    bool custom = false;
    Matrix4x4 matrix;
    std::vector<std::pair<bool, Matrix4x4>> stack;
};
PixelState& State() {
    static PixelState s;
    return s;
}

// The default follows the target active at the draw: for 720x1280 it is Ortho(0, 720, 1280, 0),
// with bottom and top swapped so that y = 0 is the upper edge.
Matrix4x4 CurrentMatrix(SceneRenderer& r) {
    if (State().custom) return State().matrix;
    int w = 1, h = 1;
    r.ActiveTargetSize(w, h);
    return Matrix4x4::Ortho(0, static_cast<float>(w), static_cast<float>(h), 0, -1, 1);
}

}  // namespace

bool Graphics::available() { return SceneRenderer::Current() != nullptr; }

void Graphics::Blit(const std::shared_ptr<Asset>& source, const std::shared_ptr<RenderTexture>& dest,
                    const Material* material, int pass) {
    if (SceneRenderer* r = SceneRenderer::Current()) r->Blit(source, dest, material, pass);
}

void Graphics::LoadPixelMatrix() { State().custom = false; }

void Graphics::LoadPixelMatrix(float left, float right, float bottom, float top) {
    State().custom = true;
    State().matrix = Matrix4x4::Ortho(left, right, bottom, top, -1, 1);
}

void Graphics::PushMatrix() { State().stack.emplace_back(State().custom, State().matrix); }

void Graphics::PopMatrix() {
    auto& s = State();
    // An unmatched pop falls back to the default matrix instead of reading an empty stack.
    if (s.stack.empty()) {
        s.custom = false;
        return;
    }
    s.custom = s.stack.back().first;
    s.matrix = s.stack.back().second;
    s.stack.pop_back();
}

void Graphics::DrawTexture(const Rect& p, const std::shared_ptr<Asset>& texture, const Material* material, int pass) {
    SceneRenderer* r = SceneRenderer::Current();
    if (!r) return;
    // Texture v runs up while top-left pixel rows run down.
    r->DrawPixelGeometry({{p.xMin(), p.yMin(), 0}, {p.xMax(), p.yMin(), 0}, {p.xMin(), p.yMax(), 0},
                          {p.xMax(), p.yMax(), 0}},
                         {{0, 1}, {1, 1}, {0, 0}, {1, 0}}, true, texture, material, pass, CurrentMatrix(*r));
}

void Graphics::DrawTriangles(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs, bool strip,
                             const std::shared_ptr<Asset>& texture, const Material* material, int pass) {
    if (SceneRenderer* r = SceneRenderer::Current()) r->DrawPixelGeometry(positions, uvs, strip, texture, material, pass, CurrentMatrix(*r));
}

void Graphics::Clear(bool clearDepth, bool clearColor, const Color& c) {
    if (SceneRenderer* r = SceneRenderer::Current()) r->ClearTarget(clearDepth, clearColor, c.r, c.g, c.b, c.a);
}

}  // namespace engine
