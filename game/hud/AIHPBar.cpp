/*
 * Shows a rider's HP loss as a short fade and drain. Awake finds the image and canvas group, Init
 * sets the starting fill and hides the bar, and Show restarts the tweens for a hit. LateUpdate
 * copies the follow point's position.
 */
#include "hud/AIHPBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void AIHPBar::Declare(engine::ComponentDecl<AIHPBar>& d) { d.Name("AIHPBar").Base<engine::MonoBehaviour>(); }

void AIHPBar::Awake() {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (transform()->childCount() > 0) hpImage = transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}

void AIHPBar::Init(engine::Transform* follow, float initPercentage) {
    followPoint = follow;
    if (auto* group = canvasGroup.get()) group->alpha = 0;
    if (auto* image = hpImage.get()) image->SetFillAmount(initPercentage);
    LateUpdate();
}

void AIHPBar::Show(float rawPercentage, float newPercentage) {
    namespace tw = engine::tween;
    engine::CanvasGroup* group = canvasGroup.get();
    if (group) {
        // Without this, the delayed fade-out of an earlier hit would still run and hide the bar
        // during the new one.
        tw::Kill(group);
        tw::DOFade(group, 1.0f, kFade);
    }
    if (engine::Image* image = hpImage.get()) {
        tw::Kill(image);
        image->SetFillAmount(rawPercentage);
        tw::DOFillAmount(image, newPercentage, kDrain).SetEase(tw::Ease::OutBounce);
    }
    if (!group) return;
    if (newPercentage > 0) {
        tw::DOFade(group, 0.0f, kFade).SetDelay(kShownFor);
    } else {
        // The blinking starts at 0.6 s, as the drain ends. Seven yoyo legs of 0.15 s take 1.05 s,
        // so the bar is gone about 1.65 s after the hit. The leg count must stay odd: an even one
        // would end at full alpha.
        tw::DOFade(group, 0.0f, kFade)
            .SetDelay(kDrain)
            .SetLoops(kBlinks, tw::LoopType::Yoyo)
            .SetEase(tw::Ease::Linear);
    }
}

void AIHPBar::LateUpdate() {
    if (const engine::Transform* follow = followPoint.get()) transform()->SetPosition(follow->position());
}
