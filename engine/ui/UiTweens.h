#pragma once
// Tween shortcuts for UI objects, on top of the generic tween functions.
// Each tween targets the component it animates: it stops when that is
// freed, and tween::Kill(component) stops it.
//   tween::DOFade(group, 0.0f, 0.3f).SetUpdate(true);
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

TweenHandle DOFade(CanvasGroup* group, float endValue, float duration);
// The graphic's colour alpha (its r, g, b may change meanwhile).
TweenHandle DOFade(Graphic* graphic, float endAlpha, float duration);
TweenHandle DOColor(Graphic* graphic, const Color& endValue, float duration);
TweenHandle DOFillAmount(Image* image, float endValue, float duration);
TweenHandle DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration);
TweenHandle DOAnchorPosX(RectTransform* rect, float endValue, float duration);
TweenHandle DOAnchorPosY(RectTransform* rect, float endValue, float duration);
TweenHandle DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration);

}  // namespace engine::tween
