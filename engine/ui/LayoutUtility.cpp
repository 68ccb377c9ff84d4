/*
 * Works out how large a rectangle wants to be by asking the layout elements on its own object, not
 * those of its children. The public queries choose the getter for the axis (0 is width, anything
 * else height) and hand it to one shared scan, which settles between components. Nothing is cached
 * here, so an answer is only as fresh as what the elements report at that moment.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class F>
float Property(const RectTransform* rect, F&& get, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        const float v = get(*e);
        // Skipped before its priority counts: a priority 5 element answering -1 does not hide a
        // priority 0 element answering 40.
        if (v < 0.0f) continue;
        const int p = e->layoutPriority();
        // Values 90, 30 and 50 at priorities 0, 1 and 1 give 50.
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float mn = GetMinSize(rect, axis);
    const float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                                 : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // A minimum of 80 with a preferred size of 50 reports 80.
    return std::max(mn, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
