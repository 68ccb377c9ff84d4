/*
 * Offers a continue after a death and makes sure the offer ends once. Awake prepares the look,
 * Init stores the callbacks, wires the buttons and starts the countdown. Refusal, timeout and
 * continue all pass through GetRewards, which latches the outcome, stops the countdown and tracks
 * the word for what happened. The first two then leave for the normal scene after an interstitial;
 * a continue destroys the panel and resumes the run.
 */
#include "hud/GameWorldDeadPanel.h"

#include "base/TrackData.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "services/SDKController.h"
#include "world/GameScene.h"

namespace tw = engine::tween;

// With nothing stored the default of 1 applies, so a new installation starts with its free
// continue.
bool GameWorldDeadPanel::firstContinue() { return engine::PlayerPrefs::GetInt(kFirstContinueKey, 1) == 1; }

void GameWorldDeadPanel::SetFirstContinue(bool value) {
    engine::PlayerPrefs::SetInt(kFirstContinueKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

engine::GameObject* GameWorldDeadPanel::Instantiate(engine::Transform* parent) {
    return OrukUtils::Instantiate(kLayout, parent ? parent : OrukUtils::RootCanvas()->transform());
}

GameWorldDeadPanel* GameWorldDeadPanel::Create(engine::Transform* parent, int coinRewardCount, bool beSlain,
                                               Callback continueCallback, Callback trackCallback) {
    engine::GameObject* go = Instantiate(parent);
    if (!go) {
        engine::Debug::LogError("GameWorldDeadPanel: the continue layout is missing");
        return nullptr;
    }
    auto* panel = go->AddComponent<GameWorldDeadPanel>();
    panel->Init(coinRewardCount, beSlain, std::move(continueCallback), std::move(trackCallback));
    return panel;
}

// Searches the whole tree below the panel, unlike a lookup among direct children, so names must be
// unique within the layout to give a definite match.
engine::GameObject* GameWorldDeadPanel::Child(const char* name) {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

engine::Text* GameWorldDeadPanel::ChildText(const char* name) {
    engine::GameObject* go = Child(name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

CustomButton* GameWorldDeadPanel::continueButton() { return OrukUtils::FindComponent<CustomButton>(gameObject(), "continue"); }
CustomButton* GameWorldDeadPanel::nothanksButton() { return OrukUtils::FindComponent<CustomButton>(gameObject(), "nothanks"); }

void GameWorldDeadPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    if (engine::Text* text = ChildText("nothanks")) text->text = GameManager::GetText("@12005");
    engine::GameObject* nothanks = Child("nothanks");
    // Starts at zero scale so that the refuse button can grow in later.
    if (nothanks) nothanks->transform()->SetLocalScale(engine::Vector3::zero());
    if (firstContinue()) {
        if (engine::GameObject* ads = Child("adsIcon")) ads->SetActive(false);
        if (engine::GameObject* go = Child("continueText")) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform()))
                rect->SetAnchoredPosition(engine::Vector2(0, 0));
        }
        // On the free continue the button gets no ad tag and the refuse button keeps its zero
        // scale, which leaves the continue button and the countdown.
        return;
    }
    if (CustomButton* button = continueButton()) button->SetAdsTag(static_cast<int>(continueAdTag()));
    // Appears after 2 s and grows for 0.3 s. It is tweened on unscaled time, so a stopped game
    // clock does not hold it back.
    if (nothanks)
        tw::DOScale(nothanks->transform(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack).SetDelay(2.0f).SetUpdate(true);
}

void GameWorldDeadPanel::OnDestroy() { countDown_.Stop(); }

void GameWorldDeadPanel::Init(int coinRewardCount, bool beSlain, Callback continueCallback, Callback trackCallback) {
    onContinue = std::move(continueCallback);
    onTrack = std::move(trackCallback);
    // With no coins the whole line is hidden instead of showing "+0".
    if (coinRewardCount <= 0) {
        if (engine::GameObject* line = Child("coinCollect")) line->SetActive(false);
    } else if (engine::Text* count = ChildText("coinCount")) {
        count->text = "+" + GameManager::KM(coinRewardCount);
    }
    engine::Ref<GameWorldDeadPanel> self(this);
    if (CustomButton* button = continueButton()) button->onClick.Add([self] {
            if (self) self->OnClickPlay();
        });
    if (CustomButton* button = nothanksButton()) button->onClick.Add([self] {
            if (self) self->OnClickOver();
        });
    engine::GameObject* digits = Child("countDown");
    // A layout without digits still gets a countdown, since null is passed in place of their
    // transform.
    countDown_.Start(digits ? digits->transform() : nullptr, this, [self] {
        if (self) self->OnCountDownOver();
    });
    if (engine::Text* text = ChildText("continueText"))
        text->text = GameManager::GetText(beSlain ? "@25004" : "@12004");
}

void GameWorldDeadPanel::GetRewards(const std::string& behavior, bool resetGame, const Callback& callback) {
    if (outcomeReached_) return;
    // Latched before onTrack and the callback run, so a call that comes back in from either of
    // them returns at once.
    outcomeReached_ = true;
    countDown_.Stop();
    if (onTrack) onTrack(behavior);
    if (CustomButton* button = continueButton()) button->SetEnabled(false);
    if (CustomButton* button = nothanksButton()) button->SetEnabled(false);
    if (resetGame) {
        // The scene change waits in the ad's callback, so it does not happen in this call unless
        // the ad code calls back immediately.
        GameManager::PlayInterstitialAd(interAdTag(), [] { GameScene::Enter(GameScene::SceneMode::normal); });
    }
    if (callback) callback(behavior);
}

void GameWorldDeadPanel::OnCountDownOver() { GetRewards("autoskip", true, nullptr); }

void GameWorldDeadPanel::OnClickOver() { GetRewards("nothanks", true, nullptr); }

void GameWorldDeadPanel::Continued(const std::string& behavior) {
    // Capturing the bare pointer works because GetRewards runs the callback before it returns and
    // does not store it.
    GetRewards(behavior, false, [this](const std::string& word) {
        // The callback is copied out before the panel is destroyed. The word it receives belongs
        // to the caller, not to the panel.
        Callback resume = onContinue;
        engine::Object::Destroy(gameObject());
        if (resume) resume(word);
    });
}

void GameWorldDeadPanel::OnClickPlay() {
    // A second press while a video is pending is dropped, so one offer does not request two
    // videos.
    if (outcomeReached_ || GameManager::rewardVideoPending()) return;
    countDown_.Pause();
    if (firstContinue()) {
        // The free continue is saved as used before the run resumes, so quitting right afterwards
        // does not bring it back.
        SetFirstContinue(false);
        Continued("noads");
        return;
    }
    engine::Ref<GameWorldDeadPanel> self(this);
    GameManager::PlayRewardsVideoAds(
        continueAdTag(),
        [self](bool watched) {
            if (self) self->OnVideoResult(watched);
        },
        [self] {
            // Resumes only while the offer is open; otherwise a countdown stopped by the outcome
            // could start again.
            if (self && !self->outcomeReached_) self->countDown_.Resume();
        });
}

void GameWorldDeadPanel::OnVideoResult(bool watched) {
    if (outcomeReached_) return;
    // An unwatched video is no outcome: the buttons stay enabled and the remaining time runs on,
    // so the player can try again.
    if (!watched) {
        countDown_.Resume();
        return;
    }
    engine::Debug::Log(std::string(GameManager::AdsTagName(continueAdTag())));
    // Counted for watched videos only; the free continue does not come through here.
    SDKController::Track(TrackData::TrackType::gameRevivalTimes);
    Continued("ads");
}
