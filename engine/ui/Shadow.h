#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// A tinted copy of the graphic's mesh drawn under it, moved by effectDistance.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;
    static void Declare(ComponentDecl<Shadow>& d);
};

}  // namespace engine
