#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;
class RenderTexture;

// Immediate drawing into render textures (or the screen): copies, and
// textured triangles in pixel coordinates of RenderTexture::active(). Runs at
// once on the window's renderer; without one (headless) every call does
// nothing and `available()` is false.
class Graphics {
public:
    static bool available();

    // Copies `source` into `dest` (null: the screen) through `material`'s
    // pass (the plain copy when null).
    static void Blit(const std::shared_ptr<Asset>& source, const std::shared_ptr<RenderTexture>& dest,
                     const Material* material = nullptr, int pass = -1);

    // Pixel coordinates of the active target: origin top-left, y down
    // (the default), or bottom-left when set so.
    static void LoadPixelMatrix();  // top-left origin over the active target
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    static void PushMatrix();
    static void PopMatrix();

    // A texture into a pixel rectangle of the active target.
    static void DrawTexture(const Rect& pixelRect, const std::shared_ptr<Asset>& texture,
                            const Material* material = nullptr, int pass = 0);
    // Textured triangles (a strip or a list) in pixel coordinates.
    static void DrawTriangles(const std::vector<Vector3>& pixelPositions, const std::vector<Vector2>& uvs, bool strip,
                              const std::shared_ptr<Asset>& texture, const Material* material = nullptr, int pass = 0);
    static void Clear(bool clearDepth, bool clearColor, const Color& color);
};

}  // namespace engine
