#include "hud/GameWorldOneLifeResultPanel.h"

#include "data/state/ChallengeManager.h"
#include "engine/scene/GameObject.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

void GameWorldOneLifeResultPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = HudView::Root("GameSceneChallengeResultPanel", parent, 0.6f);
    auto* panel = go->AddComponent<GameWorldOneLifeResultPanel>();
    HudView::Label("title", go->transform(), "Challenge won", 64, engine::Vector2(0, 260));
    HudView::Button("confirmBtn", go->transform(), "Home", engine::Vector2(0, -120), [panel] { panel->OnClickConfirm(); });
}

void GameWorldOneLifeResultPanel::OnClickConfirm() {
    if (confirmed_) return;
    confirmed_ = true;
    ChallengeManager::instance().Complete();
    GameScene::Enter(GameScene::SceneMode::normal);
}
