#include "hud/GameWorldDeadPanel.h"

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

engine::GameObject* GameWorldDeadPanel::MakeView(const char* layout, engine::Transform* parent, const char* name) {
    if (engine::Resources::LoadPrefab(layout)) {
        if (engine::GameObject* go = OrukUtils::Instantiate(layout, HudView::ParentOrRootCanvas(parent))) return go;
    }
    return HudView::Root(name, parent, 0.6f);
}

GameWorldDeadPanel* GameWorldDeadPanel::Create(engine::Transform* parent, int coinRewardCount, bool beSlain,
                                               Callback continueCallback, Callback trackCallback) {
    engine::GameObject* go = MakeView(kLayout, parent, "GameSceneContinuePanel");
    auto* panel = go->AddComponent<GameWorldDeadPanel>();
    panel->Init(coinRewardCount, beSlain, std::move(continueCallback), std::move(trackCallback));
    return panel;
}

void GameWorldDeadPanel::Init(int coinRewardCount, bool beSlain, Callback continueCallback, Callback trackCallback) {
    coinRewardCount_ = coinRewardCount;
    beSlain_ = beSlain;
    onContinue_ = std::move(continueCallback);
    onTrack_ = std::move(trackCallback);
    BuildButtons();
}

void GameWorldDeadPanel::BuildButtons() {
    engine::Transform* root = transform();
    if (OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "continueBtn")) return;
    HudView::Label("title", root, "Continue?", 64, engine::Vector2(0, 260));
    HudView::Button("continueBtn", root, "Continue", engine::Vector2(0, 0), [this] { OnClickContinue(); });
    HudView::Button("nothanksBtn", root, "No thanks", engine::Vector2(0, -160), [this] { OnClickNoThanks(); });
}

void GameWorldDeadPanel::OnClickContinue() {
    if (refused_) return;
    Callback track = onTrack_;
    Callback resume = onContinue_;
    onContinue_ = nullptr;  // one continue per panel
    engine::Object::Destroy(gameObject());
    if (track) track("noads");
    if (resume) resume("noads");
}

void GameWorldDeadPanel::OnClickNoThanks() {
    if (refused_) return;
    refused_ = true;
    if (onTrack_) onTrack_("nothanks");
    GameScene::Enter(GameScene::SceneMode::normal);
}
