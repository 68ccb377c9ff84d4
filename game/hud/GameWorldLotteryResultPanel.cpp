#include "hud/GameWorldLotteryResultPanel.h"

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

void GameWorldLotteryResultPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = HudView::Root("GameSceneLotteryResultPanel", parent, 0.6f);
    auto* panel = go->AddComponent<GameWorldLotteryResultPanel>();
    HudView::Label("title", go->transform(), "Beast defeated", 64, engine::Vector2(0, 260));
    HudView::Button("confirmBtn", go->transform(), "Home", engine::Vector2(0, -120), [panel] { panel->OnClickConfirm(); });
}

void GameWorldLotteryResultPanel::OnClickConfirm() {
    if (confirmed_) return;
    confirmed_ = true;
    GameManager::SetNewyearLotteryTimes(GameManager::newyearLotteryTimes() + 1);
    GameScene::Enter(GameScene::SceneMode::normal);
}
