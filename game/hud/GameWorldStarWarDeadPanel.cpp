#include "hud/GameWorldStarWarDeadPanel.h"

#include "engine/scene/GameObject.h"

void GameWorldStarWarDeadPanel::Create(engine::Transform* parent, Callback continueCallback, Callback trackCallback) {
    engine::GameObject* go = MakeView(kLayout, parent, "GameSceneContinuePanel");
    auto* panel = go->AddComponent<GameWorldStarWarDeadPanel>();
    panel->Init(0, false, std::move(continueCallback), std::move(trackCallback));
}
