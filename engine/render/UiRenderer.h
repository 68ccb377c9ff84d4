#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneRenderer;
class GlyphAtlas;

// Draws canvases: overlay canvases over everything in sorting order, camera
// and world-space canvases inside their camera's pass. Every graphic's
// canvas mesh is drawn with its texture (sprite, raw texture or glyph
// atlas), cut by its masks' clip rectangle.
class UiRenderer {
public:
    explicit UiRenderer(SceneRenderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void DrawOverlay(int width, int height);
    void DrawForCamera(const Camera& camera, const Matrix4x4& viewProj, int width, int height);

private:
    void DrawCanvas(const Canvas& canvas, const Matrix4x4& viewProj, bool overlay, int width, int height);
    void DrawGraphic(const Graphic& g, const Canvas& root, const Matrix4x4& viewProj, bool overlay, int width,
                     int height);
    std::vector<const Canvas*> SortedCanvases() const;
    unsigned PageTexture(int page);

    SceneRenderer& renderer_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    struct PageGpu {
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::vector<PageGpu> pages_;
};

}  // namespace engine
