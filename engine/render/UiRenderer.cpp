/*
 * Turns the active canvases into GL draws, either over the whole screen or inside a camera's pass.
 * Both entry points walk the same sorted list and pick canvases by their root's render mode;
 * DrawCanvas then gathers the graphics of one canvas, sets the blend and depth state, and draws
 * them in hierarchy order. Each graphic becomes one streamed batch, or for text one batch per
 * glyph atlas page. Atlas pages are uploaded lazily and compared by version, and the flat program,
 * texture cache and draw counter are borrowed from SceneRenderer.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// An object's own graphics come before its children's, and siblings keep their order, so later
// ones paint on top. An inactive object cuts off its whole subtree.
void Collect(const Transform* t, const Canvas& owner, std::vector<const Graphic*>& out) {
    const GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // The test against owner lets the walk pass the canvas it started from. A nested canvas that
    // does not sort for itself is drawn as part of this one.
    if (const Canvas* c = go->GetComponent<Canvas>(); c && c != &owner && c->isActiveAndEnabled() && c->sortingCanvas() == c)
        return;  // drawn in its own turn
    for (const Graphic* g : go->GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (const Transform* child : t->children()) Collect(child, owner, out);
}

}  // namespace

UiRenderer::UiRenderer(SceneRenderer& r) : renderer_(r), glyphs_(std::make_unique<GlyphAtlas>()) {}
// The destructor lives here because unique_ptr needs the full GlyphAtlas type to delete it. The GL
// context must still be current.
UiRenderer::~UiRenderer() {
    for (PageGpu& p : pages_)
        if (p.id) glDeleteTextures(1, &p.id);
}

unsigned UiRenderer::PageTexture(int page) {
    if (page < 0 || page >= glyphs_->pageCount()) return 0;
    if (static_cast<int>(pages_.size()) <= page) pages_.resize(static_cast<size_t>(page) + 1);
    PageGpu& p = pages_[static_cast<size_t>(page)];
    // An unchanged page costs only this comparison; a changed one is uploaded again in full.
    if (p.id && p.version == glyphs_->PageVersion(page)) return p.id;
    if (!p.id) glGenTextures(1, &p.id);
    glBindTexture(GL_TEXTURE_2D, p.id);
    // Rows of single bytes are read without padding. The setting is global to the context, so the
    // default of 4 is put back afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 glyphs_->PagePixels(page).data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The single channel is glyph coverage: it is read as alpha with white colour, so the flat
    // shader's product gives the text colour with coverage as opacity.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    p.version = glyphs_->PageVersion(page);
    return p.id;
}

std::vector<const Canvas*> UiRenderer::SortedCanvases() const {
    std::vector<const Canvas*> out;
    UiSystem* ui = UiSystem::Get();
    if (!ui) return out;
    for (const Canvas* c : ui->canvases())
        if (c && c->isActiveAndEnabled() && c->sortingCanvas() == c) out.push_back(c);
    // The stable sort keeps canvases of equal order as UiSystem lists them, so overlaps do not
    // flicker between frames.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    return out;
}

void UiRenderer::DrawOverlay(int width, int height) {
    // One unit is one pixel, with the origin at the bottom left.
    const Matrix4x4 proj = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -10000, 10000);
    for (const Canvas* c : SortedCanvases()) {
        const Canvas* root = c->rootCanvas() ? c->rootCanvas() : c;
        // A camera canvas without a camera falls back to the overlay. DrawForCamera cannot match
        // it, since its null camera never equals &cam, so it is not drawn twice.
        const bool overlay = root->renderMode == RenderMode::ScreenSpaceOverlay ||
                             (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera.get());
        if (overlay) DrawCanvas(*c, proj, true, width, height);
    }
}

void UiRenderer::DrawForCamera(const Camera& cam, const Matrix4x4& viewProj, int width, int height) {
    for (const Canvas* c : SortedCanvases()) {
        const Canvas* root = c->rootCanvas() ? c->rootCanvas() : c;
        const GameObject* go = c->gameObject();
        const int layer = go ? go->layer() : 0;
        // Layer 5 needs bit 32 of the mask. Layers outside 0 to 31 have no bit to test and count
        // as visible. The result matters only to world-space canvases.
        const bool inMask = layer < 0 || layer > 31 || (cam.cullingMask & (1 << layer)) != 0;
        if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get() == &cam)
            DrawCanvas(*c, viewProj, false, width, height);
        else if (root->renderMode == RenderMode::WorldSpace && inMask)
            DrawCanvas(*c, viewProj, false, width, height);
    }
}

void UiRenderer::DrawCanvas(const Canvas& canvas, const Matrix4x4& viewProj, bool overlay, int width, int height) {
    std::vector<const Graphic*> graphics;
    if (const Transform* t = canvas.transform()) Collect(t, canvas, graphics);
    const Canvas* root = canvas.rootCanvas() ? canvas.rootCanvas() : &canvas;
    if (overlay) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    // Graphics of a canvas usually share a plane, so they are tested against the scene but write
    // no depth; their order decides what covers what.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up properly: 0.5 drawn over 0
    // stores 0.5, where GL_SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Graphic* g : graphics) DrawGraphic(*g, *root, viewProj, overlay, width, height);
    // The last graphic may have left its scissor box on, which would cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Depth writes must be back on, because glClear leaves the depth buffer alone while the mask
    // is off.
    glDepthMask(GL_TRUE);
}

void UiRenderer::DrawGraphic(const Graphic& g, const Canvas& root, const Matrix4x4& viewProj, bool, int width,
                             int height) {
    const UiMesh mesh = g.GenerateCanvasMesh();
    if (mesh.empty()) return;
    // The mesh and the clip rectangle both go through the root canvas's transform, not the
    // graphic's own.
    const Matrix4x4 toWorld = root.transform() ? root.transform()->localToWorldMatrix() : Matrix4x4::identity();
    const Matrix4x4 mvp = viewProj * toWorld;

    // Clip rectangle of the masks above, as a scissor box in pixels.
    Rect clip;
    if (g.GetCanvasClipRect(clip)) {
        // The box starts inverted, so if no corner lies in front of the camera the size test below
        // drops the graphic.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        const Vector3 corners[4] = {{clip.xMin(), clip.yMin(), 0}, {clip.xMax(), clip.yMin(), 0},
                                    {clip.xMin(), clip.yMax(), 0}, {clip.xMax(), clip.yMax(), 0}};
        for (const Vector3& c : corners) {
            const Vector4 p = mvp * Vector4(c.x, c.y, c.z, 1.0f);
            if (p.w <= 0.0f) continue;
            // Clip space -1 to 1 becomes 0 to width: -0.5 on an 800 pixel target gives 200.
            const float sx = (p.x / p.w * 0.5f + 0.5f) * static_cast<float>(width);
            const float sy = (p.y / p.w * 0.5f + 0.5f) * static_cast<float>(height);
            x0 = std::min(x0, sx);
            y0 = std::min(y0, sy);
            x1 = std::max(x1, sx);
            y1 = std::max(y1, sy);
        }
        if (x1 <= x0 || y1 <= y0) return;
        glEnable(GL_SCISSOR_TEST);
        // Both edges are rounded before subtracting, so neighbouring boxes meet without a gap:
        // 10.4 to 20.6 starts at 10 and is 11 wide.
        glScissor(static_cast<int>(std::floor(x0 + 0.5f)), static_cast<int>(std::floor(y0 + 0.5f)),
                  static_cast<int>(std::floor(x1 + 0.5f) - std::floor(x0 + 0.5f)),
                  static_cast<int>(std::floor(y1 + 0.5f) - std::floor(y0 + 0.5f)));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    GlProgram& prog = renderer_.flat_;
    prog.Use();
    prog.SetMatrix("uProj", mvp.data());
    prog.Set("uTex", 0);
    prog.Set("uColor", 1.0f, 1.0f, 1.0f, 1.0f);
    // uTex reads unit 0, and both flush and PageTexture bind to the active unit, so it must be
    // selected before them.
    glActiveTexture(GL_TEXTURE0);

    // Plain graphics: one texture. Text: glyph vertices map into atlas pages.
    const UiTextureInfo info = ResolveGraphicTexture(g);
    std::vector<float> v;
    std::vector<uint32_t> idx;
    // Emptying both arrays lets the next batch number its vertices from 0. A texture of 0 is
    // replaced by the white one, which leaves the vertex colour alone.
    auto flush = [&](unsigned tex) {
        if (idx.empty()) return;
        glBindTexture(GL_TEXTURE_2D, tex ? tex : renderer_.cache_.whiteTexture());
        renderer_.cache_.DrawStream(v, idx, GL_TRIANGLES);
        ++renderer_.stats_.drawCalls;
        v.clear();
        idx.clear();
    };
    auto push = [&](const UIVertex& uv, float u, float w) {
        const Color32& c = uv.color;
        // The same 12 floats per vertex as StreamGeometry; the colour bytes are scaled to 0 to 1,
        // so 255 becomes 1.
        v.insert(v.end(), {uv.position.x, uv.position.y, uv.position.z, 0, 0, 1, c.r / 255.0f, c.g / 255.0f,
                           c.b / 255.0f, c.a / 255.0f, u, w});
    };
    if (!info.text) {
        for (const UIVertex& vx : mesh.vertices) push(vx, vx.uv0.x, vx.uv0.y);
        // The indices can be copied as they are because the vertices were pushed in mesh order
        // into an empty array.
        idx = mesh.indices;
        flush(renderer_.cache_.GetTexture(info.texture));
        return;
    }
    // Text: group triangles by atlas page.
    std::vector<int> pageOf(mesh.vertices.size(), -1);
    std::vector<Vector2> uvs(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& vx = mesh.vertices[i];
        GlyphKey key;
        if (vx.glyph < 0 || !info.glyph || !info.glyph(g, vx.glyph, key) || !key.font) continue;
        // Rasterise at the size the glyph covers on screen, so scaled canvases stay sharp.
        key.pixelSize = std::clamp(static_cast<int>(std::lround(key.pixelSize * root.scaleFactor())), 1, 512);
        const GlyphAtlas::Entry& e = glyphs_->Get(*key.font, key.face, key.glyphIndex, key.pixelSize);
        if (e.page < 0) continue;
        pageOf[i] = e.page;
        // uv0 runs across the glyph's own box and is moved into its place on the page: 0.5 in an
        // entry at 0.25 with width 0.125 gives 0.3125.
        uvs[i] = {e.uv.x + vx.uv0.x * e.uv.width, e.uv.y + vx.uv0.y * e.uv.height};
    }
    for (int page = -1; page < glyphs_->pageCount(); ++page) {
        // Maps mesh vertices to batch vertices for this page, so a vertex shared by two triangles
        // is pushed once. UINT32_MAX means not pushed yet.
        std::vector<uint32_t> remap(mesh.vertices.size(), UINT32_MAX);
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const uint32_t a = mesh.indices[t];
            // The first vertex decides for the whole triangle, so the corners of a glyph's
            // triangles must all lie on one page.
            if (a >= pageOf.size() || pageOf[a] != page) continue;
            for (int k = 0; k < 3; ++k) {
                const uint32_t vi = mesh.indices[t + static_cast<size_t>(k)];
                if (vi >= mesh.vertices.size()) continue;
                if (remap[vi] == UINT32_MAX) {
                    // Taken before push, while the array's length still equals the new vertex's
                    // index.
                    remap[vi] = static_cast<uint32_t>(v.size() / 12);
                    const UIVertex& vx = mesh.vertices[vi];
                    // Plain quads inside text (underlines, shadows of nothing) draw solid.
                    push(vx, page < 0 ? 0.5f : uvs[vi].x, page < 0 ? 0.5f : uvs[vi].y);
                }
                idx.push_back(remap[vi]);
            }
        }
        if (idx.empty()) continue;
        if (page < 0) {
            // Vertices without glyph pixels (spaces) are empty quads: skip them.
            v.clear();
            idx.clear();
            continue;
        }
        // The glyph requests are finished by now, so page changes they made reach the texture
        // before it is drawn.
        flush(PageTexture(page));
    }
}

}  // namespace engine
