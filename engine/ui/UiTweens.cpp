/*
 * Adapts UI components to the generic tween functions. Each shortcut wraps a property in a getter
 * and a setter, then passes them on with the end value, the duration and the component itself as
 * the tween's target. The lambdas capture a Ref by value, so they stay callable after the
 * component is freed: the getter then returns a zero or clear value and the setter skips the
 * write.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

// The getters and setters hold weak handles: a tween outliving its object does nothing.
TweenHandle DOFade(CanvasGroup* group, float endValue, float duration) {
    Ref<CanvasGroup> r(group);
    return tween::DOFade([r] { return r ? r->alpha : 0.0f; }, [r](const float& v) { if (r) r->alpha = v; },
                         endValue, duration, group);
}

TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration) {
    Ref<Graphic> r(graphic);
    // The getter and setter carry the whole colour although only an alpha is given as the goal,
    // because alpha is stored inside color and has no property of its own here.
    return DOFadeColor([r] { return r ? r->color : Color::clear(); }, [r](const Color& c) { if (r) r->color = c; },
                       endAlpha, duration, graphic);
}

TweenHandle DOColor(Graphic* graphic, const Color& endValue, float duration) {
    Ref<Graphic> r(graphic);
    return tween::DOColor([r] { return r ? r->color : Color::clear(); },
                          [r](const Color& c) { if (r) r->color = c; }, endValue, duration, graphic);
}

TweenHandle DOFillAmount(Image* image, float endValue, float duration) {
    Ref<Image> r(image);
    // Reads the field directly but writes through SetFillAmount, so each step passes through the
    // image's own setter.
    return tween::DOFillAmount([r] { return r ? r->fillAmount : 0.0f; },
                               [r](const float& v) { if (r) r->SetFillAmount(v); }, endValue, duration, image);
}

namespace {
// Taking a Ref by value lets callers pass a plain RectTransform pointer, and the returned function
// owns its copy of the handle.
Getter<Vector2> AnchorGet(Ref<RectTransform> r) {
    return [r] { return r ? r->anchoredPosition() : Vector2::zero(); };
}
Setter<Vector2> AnchorSet(Ref<RectTransform> r) {
    return [r](const Vector2& v) { if (r) r->SetAnchoredPosition(v); };
}
}  // namespace

TweenHandle DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration) {
    return tween::DOAnchorPos(AnchorGet(rect), AnchorSet(rect), endValue, duration, rect);
}
// The end value is a single float, yet the accessors still read and write the full anchored
// position, so the X and Y variants share them with DOAnchorPos.
TweenHandle DOAnchorPosX(RectTransform* rect, float endValue, float duration) {
    return tween::DOAnchorPosX(AnchorGet(rect), AnchorSet(rect), endValue, duration, rect);
}
TweenHandle DOAnchorPosY(RectTransform* rect, float endValue, float duration) {
    return tween::DOAnchorPosY(AnchorGet(rect), AnchorSet(rect), endValue, duration, rect);
}
TweenHandle DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration) {
    Ref<RectTransform> r(rect);
    return tween::DOSizeDelta([r] { return r ? r->sizeDelta() : Vector2::zero(); },
                              [r](const Vector2& v) { if (r) r->SetSizeDelta(v); }, endValue, duration, rect);
}

}  // namespace engine::tween
