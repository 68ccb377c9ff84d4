/*
 * Lets a mask's rectangle decide whether a screen point may hit, and declares the mask's one field
 * to the prefab system.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::IsRaycastLocationValid(const Vector2& sp, const Camera* cam) const {
    // A disabled or inactive mask filters nothing, so the point passes.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}

void Mask::Declare(ComponentDecl<Mask>& d) {
    d.Name("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic).Base<Behaviour>();
}

}  // namespace engine
