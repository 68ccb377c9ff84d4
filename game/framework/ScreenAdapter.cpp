/*
 * Turns safe-area fractions into inward offsets: at width 1000, 0.05 on the right gives an
 * offsetMax x of -50. Objects without a RectTransform are left alone.
 */
#include "framework/ScreenAdapter.h"

#include "engine/ui/RectTransform.h"
#include "framework/OrukUtils.h"

void ScreenAdapter::Awake() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const engine::Rect r = rect->rect();
    const float w = r.width;
    const float h = r.height;
    rect->SetOffsetMax(engine::Vector2(-w * OrukUtils::safeAreaRight(), -h * OrukUtils::safeAreaTop()));
    rect->SetOffsetMin(engine::Vector2(w * OrukUtils::safeAreaLeft(), h * OrukUtils::safeAreaBottom()));
}
