/*
 * Creates the star-war continue panel by adding its component to the layout and handing both
 * callbacks to Init; a missing layout is logged and no panel appears.
 */
#include "hud/GameWorldStarWarDeadPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void GameWorldStarWarDeadPanel::Create(engine::Transform* parent, Callback continueCallback, Callback trackCallback) {
    engine::GameObject* go = Instantiate(parent);
    if (!go) {
        engine::Debug::LogError("GameWorldStarWarDeadPanel: the continue layout is missing");
        return;
    }
    auto* panel = go->AddComponent<GameWorldStarWarDeadPanel>();
    panel->Init(0, false, std::move(continueCallback), std::move(trackCallback));
}
