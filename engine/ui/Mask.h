#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

// Shows the children only where the graphic on the same object is (the
// renderer cuts them with the stencil; hit-tests and Graphic clip rects use
// the rectangle). showMaskGraphic false hides the mask's own graphic.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic = true;

    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;
    static void Declare(ComponentDecl<Mask>& d);
};

}  // namespace engine
