#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

// Clips the children to this rectangle (drawn with a scissor rectangle, no
// graphic needed); points outside it do not reach them.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    Vector4 padding;  // left, bottom, right, top
    Vector2 softness;

    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;
    static void Declare(ComponentDecl<RectMask2D>& d);
};

}  // namespace engine
