/*
 * Places a crosshair widget over a world target and fades it in and out. The owner sets target and
 * calls Show; Update then moves the "gunsight" node each frame, and Hide drops the target, so it
 * must be set again before the next Show.
 */
#include "hud/GameWorldGunsight.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/OrukUtils.h"
#include "hud/CanvasPoint.h"
#include "hud/HudView.h"
#include "world/TreasureBox.h"

namespace tw = engine::tween;

GameWorldGunsight* GameWorldGunsight::Create() {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(nullptr));
    if (!go) {
        engine::Debug::LogError("GameWorldGunsight: the gunsight layout is missing; an empty one stands in");
        go = HudView::Root("GameSceneGunsight", nullptr, 0);
    }
    return go->AddComponent<GameWorldGunsight>();
}

void GameWorldGunsight::Awake() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
    group_->alpha = 0;
    transform()->SetAsFirstSibling();  // behind the other widgets
}

void GameWorldGunsight::Update() {
    if (!target) return;
    const TreasureBox* box = target->GetComponent<TreasureBox>();
    // Aims at the box's own sight point if it has one, otherwise at the target itself, and 0.6
    // units lower in either case.
    const engine::Transform* aim = box && box->gunSight() ? box->gunSight() : target.get();
    const engine::Vector3 p = aim->position() - engine::Vector3(0, 0.6f, 0);
    engine::GameObject* sight = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "gunsight");
    // When the point has no place on the canvas, the sight keeps its last position.
    if (const auto at = CanvasPoint::Of(p, 0.0f); at && sight) sight->transform()->SetPosition(*at);
}

void GameWorldGunsight::Show() {
    shown_ = true;
    engine::CanvasGroup* group = group_;
    tw::DOFade([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.3f, group)
        .SetUpdate(true);
}

void GameWorldGunsight::Hide() {
    target = nullptr;
    shown_ = false;
    // A fade-in still running would raise the alpha again after it is set to zero.
    tw::Kill(group_, false);
    group_->alpha = 0;
}
