#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture2D.h"

namespace engine {

// Draws a texture with any texture coordinates: uvRect beyond 0..1 tiles a
// texture whose wrapMode is Repeat (scrolling backgrounds).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void SetNativeSize() override;
    static void Declare(ComponentDecl<RawImage>& d);

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace engine
