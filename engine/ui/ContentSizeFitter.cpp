/*
 * Resizes the object's own rectangle to the minimum or preferred size that LayoutUtility reports,
 * one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps its size, as does an object whose transform is not a
    // RectTransform.
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const float current = axis == 0 ? rt->rect().width : rt->rect().height;
    // Writing only a different size leaves a rectangle that already fits untouched. The size is
    // set through the current anchors, so a stretched rectangle also ends up at exactly this size.
    if (current != size) rt->SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::Declare(ComponentDecl<ContentSizeFitter>& d) {
    static const EnumNames<FitMode> names = {
        {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}};
    d.Name("ContentSizeFitter")
        .Enum("horizontalFit", &ContentSizeFitter::horizontalFit, names)
        .Enum("verticalFit", &ContentSizeFitter::verticalFit, names)
        .Base<Behaviour>();
}

}  // namespace engine
