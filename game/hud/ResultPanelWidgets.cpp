/*
 * Finds result panel widgets by name and animates or refreshes them, keeping no state of its own.
 * A widget that the panel lacks is skipped, so the same calls work on layouts with different
 * parts. ShowSlider only copies what the MultipleSlider holds, so it has to be called again after
 * each step for the view to follow.
 */
#include "hud/ResultPanelWidgets.h"

#include <string>

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/MultipleSlider.h"

namespace tw = engine::tween;

namespace {
void SetText(engine::GameObject* panel, const char* name, const std::string& value) {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(panel, name)) t->text = value;
}
}  // namespace

void ResultPanelWidgets::DropHeading(engine::GameObject* circle, engine::Transform* title) {
    // Hidden at once, because the title only scales up after the badge has landed.
    if (title) title->SetLocalScale(engine::Vector3::zero());
    auto* rect = circle ? dynamic_cast<engine::RectTransform*>(circle->transform()) : nullptr;
    if (!rect) return;
    // Only y is animated, from 1200 down to 560; x stays as the layout has it.
    rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 1200.0f));
    // The title may be destroyed during the drop, so the completion callback checks a Ref before
    // it starts the second tween.
    engine::Ref<engine::Transform> titleRef(title);
    tw::DOAnchorPosY([rect] { return rect->anchoredPosition(); },
                     [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); }, 560.0f, 0.3f, rect)
        .SetEase(tw::Ease::OutBounce)
        .OnComplete([titleRef] {
            if (titleRef) tw::DOScale(titleRef.get(), 1.0f, 0.3f).SetEase(tw::Ease::OutBounce);
        });
}

void ResultPanelWidgets::ScaleInNoThanks(engine::GameObject* panel, float delay) {
    SetText(panel, "nothanks", GameManager::GetText("@12005"));
    if (engine::GameObject* nothanks = OrukUtils::FindGameObjectByNameInAllChildren(panel, "nothanks")) {
        // The scale is zeroed right away, so the button stays invisible during the delay and not
        // just from the tween's start.
        nothanks->transform()->SetLocalScale(engine::Vector3::zero());
        tw::DOScale(nothanks->transform(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack).SetDelay(delay).SetUpdate(true);
    }
}

void ResultPanelWidgets::ShowSlider(engine::GameObject* panel, const MultipleSlider& slider, int amount) {
    auto* s = OrukUtils::FindComponent<engine::Slider>(panel, "MultipleSlider");
    // The widget only mirrors the model, so its change listeners are not to be told.
    if (s) s->SetValueWithoutNotify(slider.value());
    if (auto* arrow = OrukUtils::FindComponent<engine::Image>(panel, "sliderArrow")) {
        arrow->color = slider.arrowColor();
        // The arrow rides on the track: from its left end (0) to its right end (1).
        auto* track = s ? dynamic_cast<engine::RectTransform*>(s->transform()) : nullptr;
        auto* rect = dynamic_cast<engine::RectTransform*>(arrow->transform());
        // The 0.5 shift makes the offset relative to the track's middle: on a track 400 wide, a
        // value of 0.75 puts the arrow at x = 100 and a value of 0 at -200. The arrow keeps its
        // own y.
        if (track && rect)
            rect->SetAnchoredPosition(
                engine::Vector2((slider.value() - 0.5f) * track->sizeDelta().x, rect->anchoredPosition().y));
    }
    SetText(panel, "multiple", "x" + std::to_string(slider.multiple()));
    // An amount of 50 at a multiple of 5 is passed on as 250, and KM turns it into the text shown.
    SetText(panel, "getfreeCount", GameManager::KM(amount * slider.multiple()));
}

// Switches off both ways of answering the panel together, so that neither can be pressed after the
// other.
void ResultPanelWidgets::DisableRewardButtons(engine::GameObject* panel) {
    for (const char* name : {"getfree", "nothanks"})
        if (auto* b = OrukUtils::FindComponent<CustomButton>(panel, name)) b->SetEnabled(false);
}
