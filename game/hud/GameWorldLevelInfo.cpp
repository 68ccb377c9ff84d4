#include "hud/GameWorldLevelInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HudView.h"

GameWorldLevelInfo* GameWorldLevelInfo::Create(engine::Transform* parent, LevelType type,
                                               GameScene::SceneMode sceneMode) {
    engine::GameObject* go = HudView::Root("GameSceneLevelInfo", parent, 0);
    go->AddComponent<engine::CanvasGroup>();
    auto* info = go->AddComponent<GameWorldLevelInfo>();
    info->SetLevelTypeAndMode(type, sceneMode);
    return info;
}

void GameWorldLevelInfo::SetLevelTypeAndMode(LevelType type, GameScene::SceneMode sceneMode) {
    levelType_ = type;
    sceneMode_ = sceneMode;
}

void GameWorldLevelInfo::Show() {
    shown_ = true;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

void GameWorldLevelInfo::Hide() {
    shown_ = false;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void GameWorldLevelInfo::Play() { playing_ = true; }

void GameWorldLevelInfo::ShowAttackAI(MotorcycleAI*) {
    if (host) ++floatingTexts_;
}
void GameWorldLevelInfo::ShowAttackBoss(Boss*, int, bool) {
    if (host) ++floatingTexts_;
}
void GameWorldLevelInfo::ShowAbsorbHP(Motorcycle*, int) { ++floatingTexts_; }
void GameWorldLevelInfo::ShowReboundHP(Motorcycle*, int) { ++floatingTexts_; }
void GameWorldLevelInfo::ShowReboundHP(Boss*, int) { ++floatingTexts_; }
void GameWorldLevelInfo::ShowAttackVehicle(MapUnitVehicle*) {
    if (host) ++floatingTexts_;
}
void GameWorldLevelInfo::ShowMiss(Motorcycle*) { ++floatingTexts_; }
