/*
 * Lines children up in a row or a column, with `isVertical` giving the direction and `axis` the
 * dimension being worked on. CalcAlongAxis reports the group's minimum, preferred and flexible
 * totals for an axis, and SetChildrenAlongAxis later shares out the real size using those totals,
 * so it must run after the calculation for the same axis. Both get child sizes from GetChildSizes
 * with the same flags, which keeps the totals and the placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size isn't controlled counts with its present size as both minimum and
    // preferred, so it can't be squeezed.
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the share to at least 1: a child with 0 now takes part, one with 3 keeps its 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True for the dimension across the line: height in a row, width in a column. There the
    // largest child counts; along the line sizes add up.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float mn, pref, flex;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
        if (alongOtherAxis) {
            totalMin = std::max(mn + combinedPadding, totalMin);
            totalPreferred = std::max(pref + combinedPadding, totalPreferred);
            totalFlexible = std::max(flex, totalFlexible);
        } else {
            totalMin += mn + spacing;
            totalPreferred += pref + spacing;
            totalFlexible += flex;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        // The loop adds a gap after each child, so the last one is removed: minimums 30 and 50
        // with spacing 10 and padding 20 give 120 - 10 = 110.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = axis == 0 ? rt->rect().width : rt->rect().height;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(childAlignment, axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const size_t n = rectChildren_.size();
    // Reversing only changes the order of visiting, so rectChildren_ itself stays as it is.
    auto childAt = [&](size_t i) { return rectChildren_[reverseArrangement ? n - 1 - i : i]; };

    if (alongOtherAxis) {
        const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (size_t i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            float mn, pref, flex;
            GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
            // Fills the inner size if flexible, otherwise stops at the preferred size. With size
            // 200, inner 180, minimum 50 and preferred 100 the result is 180 or 100. The inner max
            // keeps the upper bound from falling below the minimum, which std::clamp requires.
            const float required = std::clamp(inner, mn, std::max(mn, flex > 0.0f ? size : pref));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside its cell: 100 wide in a cell
                // of 180 at alignment 0.5 moves by 40.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float totalPreferred = totalPreferred_[axis], totalMin = totalMin_[axis], totalFlex = totalFlexible_[axis];
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // Spare room with nobody to take it moves the whole line by the alignment. Padding is
        // subtracted because GetStartOffset is given the size without it, as in the branch above.
        if (totalFlex == 0.0f)
            pos = GetStartOffset(axis, totalPreferred -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlex > 0.0f)
            itemFlexibleMultiplier = surplus / totalFlex;
    }
    float minMaxLerp = 0.0f;
    // Places all children equally far between minimum and preferred: size 150 with totals 100 and
    // 200 gives 0.5. Below the minimum it stays 0 and the line overflows. The check avoids
    // dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (size_t i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        float mn, pref, flex;
        GetChildSizes(child, axis, controlSize, forceExpand, mn, pref, flex);
        float childSize = Mathf::Lerp(mn, pref, minMaxLerp);
        childSize += flex * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child doesn't
        // shift the ones after it.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Declare(ComponentDecl<HorizontalOrVerticalLayoutGroup>& d) {
    using G = HorizontalOrVerticalLayoutGroup;
    // The direction is not among the fields, since it reaches the methods as the isVertical
    // argument.
    d.Base<LayoutGroup>()
        .Field("spacing", &G::spacing)
        .Field("childForceExpandWidth", &G::childForceExpandWidth)
        .Field("childForceExpandHeight", &G::childForceExpandHeight)
        .Field("childControlWidth", &G::childControlWidth)
        .Field("childControlHeight", &G::childControlHeight)
        .Field("reverseArrangement", &G::reverseArrangement);
}

}  // namespace engine
