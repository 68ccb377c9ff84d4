#include "hud/GameWorldOneLifeDeadPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

GameWorldOneLifeDeadPanel* GameWorldOneLifeDeadPanel::Create(engine::Transform* parent,
                                                             std::function<void()> continueCallback,
                                                             std::function<void(const std::string&)> trackCallback) {
    return CreatePanel<GameWorldOneLifeDeadPanel>(kLayout, "GameSceneChallengeContinuePanel", parent,
                                                  std::move(continueCallback), std::move(trackCallback));
}

engine::GameObject* GameWorldOneLifeDeadPanel::MakeView(const char* layout, engine::Transform* parent,
                                                        const char* name) {
    if (engine::Resources::LoadPrefab(layout)) {
        if (engine::GameObject* go = OrukUtils::Instantiate(layout, HudView::ParentOrRootCanvas(parent))) return go;
    }
    return HudView::Root(name, parent, 0.6f);
}

void GameWorldOneLifeDeadPanel::BuildButtons() {
    if (OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "continueBtn")) return;
    HudView::Label("title", transform(), "Continue?", 64, engine::Vector2(0, 260));
    HudView::Button("continueBtn", transform(), "Continue", engine::Vector2(0, 0), [this] { OnClickContinue(); });
    HudView::Button("nothanksBtn", transform(), "No thanks", engine::Vector2(0, -160), [this] { OnClickNoThanks(); });
}

void GameWorldOneLifeDeadPanel::OnClickContinue() {
    if (refused_) return;
    auto track = onTrack;
    auto resume = onContinue;
    onContinue = nullptr;
    engine::Object::Destroy(gameObject());
    if (track) track("noads");
    if (resume) resume();
}

void GameWorldOneLifeDeadPanel::OnClickNoThanks() {
    if (refused_) return;
    refused_ = true;
    if (onTrack) onTrack("nothanks");
    GameScene::Enter(GameScene::SceneMode::normal);
}
