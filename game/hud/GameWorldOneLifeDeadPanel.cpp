/*
 * Builds a prefab panel that asks the player to go on or stop, and turns the answer into calls on
 * ChallengeManager. Create instantiates the layout, and Awake fills the texts and wires the
 * buttons that fit the lives left. A press then runs either through OnPressEnd, which stops the
 * challenge and enters the normal scene after an interstitial, or through OnPressContinue and
 * OnVideoResult, which resume the run. Both paths share outcomeReached_, and whichever sets it
 * first shuts out the other.
 */
#include "hud/GameWorldOneLifeDeadPanel.h"

#include "activities/OneLifeLevelsInfo.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "world/GameScene.h"

GameWorldOneLifeDeadPanel* GameWorldOneLifeDeadPanel::Create(engine::Transform* parent,
                                                             std::function<void()> continueCallback,
                                                             std::function<void(const std::string&)> trackCallback) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldOneLifeDeadPanel: the one-life continue layout is missing");
        return nullptr;
    }
    auto* panel = go->AddComponent<GameWorldOneLifeDeadPanel>();
    // The callbacks are set only after AddComponent returns, so Awake cannot count on them; the
    // press handlers read them later.
    panel->onContinue = std::move(continueCallback);
    panel->onTrack = std::move(trackCallback);
    return panel;
}

CustomButton* GameWorldOneLifeDeadPanel::Button(const char* name) const {
    return OrukUtils::FindComponent<CustomButton>(gameObject(), name);
}

void GameWorldOneLifeDeadPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    engine::GameObject* root = gameObject();
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "nothanks")) t->text = GameManager::GetText("@12005");
    const ChallengeManager& challenge = ChallengeManager::instance();
    // levelIndex counts from zero, so index 4 is shown as level 5.
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "level"))
        t->text = GameManager::GetText("@26025", {challenge.levelIndex() + 1});
    LoadLevelsInfo();
    OfferByLives(challenge.remainingTimes());
}

void GameWorldOneLifeDeadPanel::LoadLevelsInfo() {
    engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "LevelsInfoNode");
    if (!node) return;
    engine::Ref<engine::Transform> at(node->transform());
    // The layout may finish loading after the panel has gone, so the callback holds a Ref to the
    // node and checks it before building the strip under it.
    OrukUtils::GetTempHandle(kLevelsInfoLayout)->Completed([at](engine::PrefabLoad& op) {
        if (!op.result || !at) return;
        engine::GameObject* strip = engine::Instantiate(op.result, at.get());
        if (!strip) return;
        strip->AddComponent<OneLifeLevelsInfo>()->MarkDeath();
    });
}

void GameWorldOneLifeDeadPanel::OfferByLives(int lives) {
    engine::GameObject* root = gameObject();
    engine::Ref<GameWorldOneLifeDeadPanel> self(this);
    // The two branches wire different buttons: with 0 lives only endChallenge gets a handler, with
    // 2 only nothanks and continue do.
    if (lives <= 0) {
        if (engine::GameObject* offer = OrukUtils::FindGameObjectByNameInAllChildren(root, "continueNode"))
            offer->SetActive(false);
        if (CustomButton* end = Button("endChallenge")) end->onClick.Add([self] {
                if (self) self->OnPressEnd();
            });
        return;
    }
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "challengeTimes"))
        t->text = GameManager::GetText("@26028", {lives});
    if (engine::GameObject* end = OrukUtils::FindGameObjectByNameInAllChildren(root, "endChallenge")) {
        // Hides the parent, so whatever shares that node with endChallenge disappears with it.
        if (engine::Transform* parent = end->transform()->parent()) parent->gameObject()->SetActive(false);
    }
    if (CustomButton* b = Button("nothanks")) b->onClick.Add([self] {
            if (self) self->OnPressNothanks();
        });
    if (CustomButton* b = Button("continue")) b->onClick.Add([self] {
            if (self) self->OnPressContinue();
        });
}

void GameWorldOneLifeDeadPanel::DisableButtons() {
    for (const char* name : {"continue", "nothanks", "endChallenge"})
        if (CustomButton* b = Button(name)) b->SetEnabled(false);
}

void GameWorldOneLifeDeadPanel::OnPressNothanks() { OnPressEnd(); }

void GameWorldOneLifeDeadPanel::OnPressEnd() {
    if (outcomeReached_) return;
    outcomeReached_ = true;
    refused_ = true;
    DisableButtons();
    ChallengeManager::instance().Stop();
    // Copied because the lambda runs after the ad, when the panel and its onTrack may be gone.
    const auto track = onTrack;
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_challenge_end, [track] {
        if (track) track("nothanks");
        GameScene::Enter(GameScene::SceneMode::normal);
    });
}

void GameWorldOneLifeDeadPanel::OnPressContinue() {
    if (outcomeReached_ || GameManager::rewardVideoPending()) return;
    // Lives are read afresh at the press, since the count given to OfferByLives may be out of
    // date.
    if (ChallengeManager::instance().remainingTimes() <= 0) return;
    engine::Ref<GameWorldOneLifeDeadPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_challenge_continue, [self](bool watched) {
        if (self) self->OnVideoResult(watched);
    });
}

void GameWorldOneLifeDeadPanel::OnVideoResult(bool watched) {
    // A failed video leaves the offer as it stands.
    if (outcomeReached_ || !watched) return;
    outcomeReached_ = true;
    DisableButtons();
    // Both callbacks are members of the panel, so they are copied out before Destroy and called
    // from the copies.
    const auto resume = onContinue;
    const auto track = onTrack;
    engine::Object::Destroy(gameObject());
    engine::Debug::Log("reward_challenge_continue");
    // Continue runs before resume, so the challenge has been told of the revival by the time the
    // caller's code runs.
    ChallengeManager::instance().Continue();
    if (resume) resume();
    if (track) track("ads");
}
