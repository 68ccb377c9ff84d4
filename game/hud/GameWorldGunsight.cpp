#include "hud/GameWorldGunsight.h"

#include "engine/scene/GameObject.h"
#include "hud/HudView.h"

GameWorldGunsight* GameWorldGunsight::Create() {
    return HudView::Root("GameSceneGunsight", nullptr, 0)->AddComponent<GameWorldGunsight>();
}

void GameWorldGunsight::Show() { shown_ = true; }

void GameWorldGunsight::Hide() {
    target = nullptr;
    shown_ = false;
}
