/*
 * Accepts or rejects screen points by testing them in the mask's local space against its padded
 * rectangle.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool RectMask2D::IsRaycastLocationValid(const Vector2& sp, const Camera* cam) const {
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    Vector2 local;
    // A point that cannot be mapped into the rectangle's space counts as outside.
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, sp, cam, local)) return false;
    const Rect r = rt->rect();
    // Padding moves each edge inwards, edges included: x from 0 to 100 with padding.x 10 and
    // padding.z 20 accepts 10 to 80.
    return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z && local.y >= r.yMin() + padding.y &&
           local.y <= r.yMax() - padding.w;
}

void RectMask2D::Declare(ComponentDecl<RectMask2D>& d) {
    d.Name("RectMask2D").Field("padding", &RectMask2D::padding).Field("softness", &RectMask2D::softness).Base<Behaviour>();
}

}  // namespace engine
