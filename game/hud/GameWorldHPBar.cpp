/*
 * Shows the player's HP by polling it: Update compares it with lastHP and redraws on a change.
 * Show and Hide both go through Fade. Update does not look at shown_, so a hidden bar stays
 * current and is right when it fades in.
 */
#include "hud/GameWorldHPBar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "world/Motorcycle.h"

namespace tw = engine::tween;

GameWorldHPBar* GameWorldHPBar::Create(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldHPBar: the HP bar layout is missing; an empty bar stands in");
        go = HudView::Root("GameSceneBloodGroove", parent, 0);
    }
    return go->AddComponent<GameWorldHPBar>();
}

void GameWorldHPBar::Awake() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
    group_->alpha = 0;
    // The invisible bar must not catch touches meant for what lies beneath; Fade switches this
    // along with the alpha.
    group_->blocksRaycasts = false;
    group_->interactable = false;
    hpImage_ = OrukUtils::FindComponent<engine::Image>(gameObject(), "HPImage");
    hpText_ = OrukUtils::FindComponent<engine::Text>(gameObject(), "HP");
    if (engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "rootNode"))
        rootNode_ = node->transform();
}

float GameWorldHPBar::fill() const { return hpImage_ ? hpImage_->fillAmount : 0.0f; }

void GameWorldHPBar::Update() {
    // lastHP starts at -1, so a first HP of 0 or more counts as a change and fills the bar.
    if (!player || player->HP == lastHP) return;
    lastHP = player->HP;
    if (hpText_) hpText_->text = std::to_string(lastHP);
    // Of the starting HP, as the motorcycle's own progress: a raised maximum
    // must not leave the bar full.
    if (hpImage_) hpImage_->fillAmount = player->HPProgress();
    if (rootNode_) {
        // Finishes the previous jolt first, so the node is back at rest and quick hits do not add
        // up to a lasting offset.
        tw::Kill(rootNode_.get(), true);
        tw::DOPunchPosition(rootNode_.get(), engine::Vector3(0, 12, 0), 1.0f, 10, 1.0f).SetUpdate(true);
    }
}

void GameWorldHPBar::Fade(float alpha, bool on) {
    shown_ = on;
    // Stops a running fade where it stands. Hide called at alpha 0.4 goes from 0.4 down to 0,
    // without a jump.
    tw::Kill(group_, false);
    engine::CanvasGroup* group = group_;
    tw::DOFade([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, 0.15f, group)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
    // Touch handling switches at once, not at the end of the fade.
    group->blocksRaycasts = on;
    group->interactable = on;
}

void GameWorldHPBar::Show() { Fade(1.0f, true); }
void GameWorldHPBar::Hide() { Fade(0.0f, false); }
