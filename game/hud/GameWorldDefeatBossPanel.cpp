#include "hud/GameWorldDefeatBossPanel.h"

#include "activities/ChallengeBossPanel.h"
#include "engine/scene/GameObject.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

void GameWorldDefeatBossPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = HudView::Root("GameSceneDefeatBossPanel", parent, 0.6f);
    auto* panel = go->AddComponent<GameWorldDefeatBossPanel>();
    HudView::Label("title", go->transform(), "Boss defeated", 64, engine::Vector2(0, 260));
    HudView::Button("confirmBtn", go->transform(), "Home", engine::Vector2(0, -120), [panel] { panel->OnClickConfirm(); });
}

void GameWorldDefeatBossPanel::OnClickConfirm() {
    if (confirmed_) return;
    confirmed_ = true;
    ChallengeBossPanel::CompleteGame(true);
    GameScene::Enter(GameScene::SceneMode::normal);
}
