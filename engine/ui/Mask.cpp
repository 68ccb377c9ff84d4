#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiFields.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Mask::IsRaycastLocationValid(const Vector2& sp, const Camera* cam) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}

void Mask::Deserialize(const Json& f, PrefabReader&) {
    uifields::Bool(f, "showMaskGraphic", showMaskGraphic);
    uifields::Enabled(f, *this);
}

}  // namespace engine
