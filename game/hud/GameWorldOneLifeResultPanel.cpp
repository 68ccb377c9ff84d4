/*
 * Shows the result of a cleared one-life level and turns one button press into the next step of
 * the challenge. Awake does the whole set-up: it starts the badge animation, reads the level
 * position from ChallengeManager, fills the texts and wires the confirm button. OnClickConfirm and
 * OnClickNext both pass through Press, then call Complete before they change the scene.
 */
#include "hud/GameWorldOneLifeResultPanel.h"

#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"
#include "world/GameScene.h"

namespace tw = engine::tween;

void GameWorldOneLifeResultPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldOneLifeResultPanel: the challenge result layout is missing");
        return;
    }
    go->AddComponent<GameWorldOneLifeResultPanel>();
}

void GameWorldOneLifeResultPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    engine::GameObject* root = gameObject();
    if (engine::GameObject* circle = OrukUtils::FindGameObjectByName(root, "circle")) {
        engine::GameObject* badge = OrukUtils::FindGameObjectByName(circle, "@26032");
        // The scale tween starts only once the drop ends, so the badge is held by a Ref and
        // checked again then; a missing badge gives an empty Ref and just skips the scaling.
        engine::Ref<engine::Transform> badgeRef(badge ? badge->transform() : nullptr);
        if (badgeRef) badgeRef->SetLocalScale(engine::Vector3::zero());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(circle->transform())) {
            // Starts the circle at y 1200 and keeps its x, so the bounce down to 560 is purely
            // vertical.
            rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 1200.0f));
            tw::DOAnchorPosY([rect] { return rect->anchoredPosition(); },
                             [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); }, 560.0f, 0.3f, rect)
                .SetEase(tw::Ease::OutBounce)
                .OnComplete([badgeRef] {
                    if (badgeRef) tw::DOScale(badgeRef.get(), 1.0f, 0.3f).SetEase(tw::Ease::OutBounce);
                });
        }
    }
    const ChallengeManager& challenge = ChallengeManager::instance();
    const int level = challenge.levelIndex();
    // The challenge's own last level, not a fixed count.
    const int last = challenge.maxLevelIndex();
    // With level 6 and last 9 the title gets 7 and the description 3; level 9 makes lastLevel_
    // true and picks the other texts. The >= also covers an index past the end.
    lastLevel_ = level >= last;
    auto set = [root](const char* name, const std::string& value) {
        if (auto* t = OrukUtils::FindComponent<engine::Text>(root, name)) t->text = value;
    };
    set("title", GameManager::GetText("@26031", {level + 1}));
    set("desc", lastLevel_ ? GameManager::GetText("@26035") : GameManager::GetText("@26026", {last - level}));
    set("confirmDesc", GameManager::GetText(lastLevel_ ? "@26030" : "@26033"));
    engine::Ref<GameWorldOneLifeResultPanel> self(this);
    if (auto* b = OrukUtils::FindComponent<CustomButton>(root, "confirm")) b->onClick.Add([self] {
            if (!self) return;
            if (self->lastLevel_)
                self->OnClickConfirm();
            else
                self->OnClickNext();
        });
    SDKController::ShowFullPageAd(0.4f);
    if (engine::GameObject* box = OrukUtils::FindGameObjectByNameInAllChildren(root, "ShareBox")) {
        // Reuses a ShareBox already on the node, so a layout that carries one does not end up with
        // two.
        ShareBox* share = box->GetComponent<ShareBox>();
        if (!share) share = box->AddComponent<ShareBox>();
        share->Init(true, 200, SharePlace::ChallengePrize, 0);
    }
}

// Latches the first press for both handlers and returns false to later ones, so Complete runs once
// per panel even if the handlers are called directly and not through the button.
bool GameWorldOneLifeResultPanel::Press() {
    if (pressed_) return false;
    pressed_ = true;
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "confirm")) b->SetEnabled(false);
    return true;
}

void GameWorldOneLifeResultPanel::OnClickConfirm() {
    if (!Press()) return;
    ChallengeManager::instance().Complete();
    GameScene::Enter(GameScene::SceneMode::normal);
}

void GameWorldOneLifeResultPanel::OnClickNext() {
    if (!Press()) return;
    ChallengeManager::instance().Complete();
    // The callback captures nothing, so it does not depend on the panel still existing when the ad
    // ends.
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_challenge_end,
                                    [] { GameScene::Enter(GameScene::SceneMode::challenge); });
}
