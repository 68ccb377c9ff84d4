#include "hud/GameWorldHPBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HudView.h"

GameWorldHPBar* GameWorldHPBar::Create(engine::Transform* parent) {
    engine::GameObject* go = HudView::Root("GameSceneBloodGroove", parent, 0);
    go->AddComponent<engine::CanvasGroup>()->alpha = 0;
    return go->AddComponent<GameWorldHPBar>();
}

void GameWorldHPBar::Show() {
    shown_ = true;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1;
}

void GameWorldHPBar::Hide() {
    shown_ = false;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
}
