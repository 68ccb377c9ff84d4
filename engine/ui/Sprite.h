#pragma once
#include <memory>

#include "engine/scene/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Texture2D.h"

namespace engine {

// A part of a texture drawn by images. `rect` is in texture pixels from the
// bottom-left; `border` (left, bottom, right, top, pixels) marks the edges a
// sliced image keeps unstretched; `pivot` is normalised over the rect.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
    float pixelsPerUnit = 100.0f;
    // The magenta stand-in for a sprite that could not be found.
    bool placeholder = false;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = {});
    // One shared magenta-and-black checker sprite.
    static std::shared_ptr<Sprite> Placeholder();

    // Texture coordinates of the rect: (uMin, vMin, uMax, vMax).
    Vector4 outerUV() const;
    // Texture coordinates of the inner (border-free) part.
    Vector4 innerUV() const;
};

}  // namespace engine
