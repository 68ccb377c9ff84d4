/*
 * Expresses the screen's safe area as fractions of the screen and uses them as anchors, with size
 * and offset zeroed so the rectangle matches the area exactly.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/ComponentDecl.h"

namespace engine {

void SafeAreaFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const Rect a = Screen::safeArea();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a screen 2000 high, a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
    const Vector2 mn(a.xMin() / w, a.yMin() / h), mx(a.xMax() / w, a.yMax() / h);
    if (rt->anchorMin() != mn || rt->anchorMax() != mx || rt->sizeDelta() != Vector2::zero() ||
        rt->anchoredPosition() != Vector2::zero()) {
        rt->SetAnchors(mn, mx);
        rt->SetSizeDelta(Vector2::zero());
        rt->SetAnchoredPosition(Vector2::zero());
    }
}

void SafeAreaFitter::Declare(ComponentDecl<SafeAreaFitter>& d) { d.Name("SafeAreaFitter").Base<Behaviour>(); }

}  // namespace engine
