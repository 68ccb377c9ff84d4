/*
 * Creates the gem result popup and carries it from the first frame to the payout. Create loads the
 * layout, Init stores the run's figures and wires the two buttons, and Update moves the slider and
 * redraws the amounts that depend on it. Both buttons lead to GetRewards: no-thanks directly with
 * multiple 1, the free button through a watched video with the slider's multiple. outcomeReached_
 * lets a single payment through, while videoPending_ blocks both buttons until the video reports
 * back. After the payment a one-second delay leads to ResultCompleted, which plays the
 * interstitial and then calls onResultCompleted.
 */
#include "hud/GameWorldGemResultPanel.h"

#include <string>

#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"

namespace tw = engine::tween;

void GameWorldGemResultPanel::Create(engine::Transform* parent, std::shared_ptr<const LevelTemplate> level,
                                     int continueTimes, float gameTime, int gemCount, Callback callback) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldGemResultPanel: the gem result layout is missing");
        // Without the layout there is no panel, and callback is not called.
        return;
    }
    auto* panel = go->AddComponent<GameWorldGemResultPanel>();
    panel->Init(std::move(level), continueTimes, gameTime, gemCount);
    // Can be set after Init, because nothing calls it until a button has been pressed and the
    // one-second delay has run out.
    panel->onResultCompleted = std::move(callback);
}

engine::GameObject* GameWorldGemResultPanel::Child(const char* name) {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

void GameWorldGemResultPanel::SetText(const char* name, const std::string& value) {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(gameObject(), name)) t->text = value;
}

std::vector<engine::Transform*> GameWorldGemResultPanel::popupTransforms() {
    std::vector<engine::Transform*> out;
    // A node the layout lacks is left out, so the list may be shorter than two or empty.
    for (const char* name : {"part1", "getfree"})
        if (engine::GameObject* go = Child(name)) out.push_back(go->transform());
    return out;
}

void GameWorldGemResultPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    engine::GameObject* title = Child("title");
    engine::Ref<engine::Transform> titleRef(title ? title->transform() : nullptr);
    // The title starts at scale zero and grows when the circle has landed, in the OnComplete
    // below. The Ref is checked again there because the title may be gone by then.
    if (titleRef) titleRef->SetLocalScale(engine::Vector3::zero());
    engine::GameObject* circle = OrukUtils::FindGameObjectByName(gameObject(), "circle");
    if (auto* rect = circle ? dynamic_cast<engine::RectTransform*>(circle->transform()) : nullptr) {
        // Starts the circle at y 1200 with its x unchanged, then drops it to 560 in 0.3 seconds
        // with a bounce.
        rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 1200.0f));
        tw::DOAnchorPosY([rect] { return rect->anchoredPosition(); },
                         [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); }, 560.0f, 0.3f, rect)
            .SetEase(tw::Ease::OutBounce)
            .OnComplete([titleRef] {
                if (titleRef) tw::DOScale(titleRef.get(), 1.0f, 0.3f).SetEase(tw::Ease::OutBounce);
            });
    }
    SetText("nothanks", GameManager::GetText("@12005"));
    if (engine::GameObject* nothanks = Child("nothanks")) {
        nothanks->transform()->SetLocalScale(engine::Vector3::zero());
        // The no-thanks button stays at scale zero for two seconds before it pops up, which leaves
        // the free button alone on offer at first.
        tw::DOScale(nothanks->transform(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack).SetDelay(2.0f).SetUpdate(true);
    }
    // The slider logic starts from the value set in the layout, so the first redraw does not make
    // the handle jump.
    if (auto* s = OrukUtils::FindComponent<engine::Slider>(gameObject(), "MultipleSlider")) slider_.SetValue(s->value());
}

void GameWorldGemResultPanel::Init(std::shared_ptr<const LevelTemplate> level, int continueTimes, float gameTime,
                                   int gemCount) {
    level_ = std::move(level);
    continueTimes_ = continueTimes;
    gameTime_ = gameTime;
    gemCount_ = gemCount;
    SetText("gemCount", "+" + GameManager::KM(gemCount));
    // Call Init once per panel, since each call adds another listener to both buttons. The
    // listeners hold a Ref and do nothing once the panel is destroyed.
    engine::Ref<GameWorldGemResultPanel> self(this);
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "getfree")) b->onClick.Add([self] {
            if (self) self->OnClickFree();
        });
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "nothanks")) b->onClick.Add([self] {
            if (self) self->OnClickNoThanks();
        });
    const bool bonus = level_ && level_->type == LevelType::bonus;
    SetText("title", GameManager::GetText(bonus ? "@19002" : "@20003"));
    ShowSlider();
}

void GameWorldGemResultPanel::ShowSlider() {
    auto* s = OrukUtils::FindComponent<engine::Slider>(gameObject(), "MultipleSlider");
    // slider_ is the source of the value and the widget merely mirrors it, so the widget is set
    // without telling its listeners.
    if (s) s->SetValueWithoutNotify(slider_.value());
    if (auto* arrow = OrukUtils::FindComponent<engine::Image>(gameObject(), "sliderArrow")) {
        arrow->color = slider_.arrowColor();
        auto* track = s ? dynamic_cast<engine::RectTransform*>(s->transform()) : nullptr;
        auto* rect = dynamic_cast<engine::RectTransform*>(arrow->transform());
        // Value 0.5 is the middle of the track. With a track 400 wide, value 0.75 puts the arrow
        // at x = 0.25 * 400 = 100, and value 0 at -200. The arrow's y is kept.
        if (track && rect)
            rect->SetAnchoredPosition(engine::Vector2((slider_.value() - 0.5f) * track->sizeDelta().x,
                                                      rect->anchoredPosition().y));
    }
    SetText("multiple", "x" + std::to_string(slider_.multiple()));
    // The amount on the button follows the slider: 40 gems at multiple 3 are shown as the short
    // form of 120.
    SetText("getfreeCount", GameManager::KM(gemCount_ * slider_.multiple()));
}

void GameWorldGemResultPanel::Update() {
    slider_.Step(engine::Time::deltaTime());
    ShowSlider();
}

void GameWorldGemResultPanel::OnClickFree() {
    // A second press during the video, or one after the payment, is ignored.
    if (outcomeReached_ || videoPending_) return;
    engine::Debug::Log("OnClickGetfree " + std::to_string(slider_.multiple()));
    videoPending_ = true;
    // Stopping the slider before the video fixes the multiple the player saw at the press. The
    // video's callback reads the same slider again when it pays.
    slider_.Stop();
    engine::Ref<GameWorldGemResultPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_bonus_result_getfree, [self](bool watched) {
        if (!self) return;
        // Cleared before the watched check, so that after an unwatched video both buttons respond
        // again and the player can still take the plain reward.
        self->videoPending_ = false;
        if (!watched || self->outcomeReached_) return;
        engine::Debug::Log("reward_game_bonus_result_getfree");
        self->GetRewards(self->slider_.multiple());
    });
}

void GameWorldGemResultPanel::OnClickNoThanks() {
    // While a video is open its callback decides the outcome, so the plain reward cannot be taken
    // alongside it.
    if (videoPending_) return;
    GetRewards(1);
}

void GameWorldGemResultPanel::GetRewards(int multiple) {
    if (outcomeReached_) return;
    // Set before anything is paid, so a repeated call returns above without adding gems or
    // reporting the run twice.
    outcomeReached_ = true;
    slider_.Stop();
    for (const char* name : {"getfree", "nothanks"})
        if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), name)) b->SetEnabled(false);
    // A multiple below 2 is the plain reward and flies from the gem icon, a higher one from the
    // free button. The same limit picks the ending of the reason below: 40 gems at multiple 3 add
    // 120 with "_result_ad", at multiple 1 they add 40 with "_result".
    engine::GameObject* from = Child(multiple < 2 ? "gemIcon" : "getfree");
    GameManager::FlyGemFrom(from ? from->transform() : nullptr);
    const std::string type(EnumName(level_ ? level_->type : LevelType::bonus));
    GameManager::AddGem(multiple * gemCount_, type + "_result" + (multiple < 2 ? "" : "_ad"));
    engine::Ref<GameWorldGemResultPanel> self(this);
    tw::DelayedCall(1.0f, [self] {
        if (self) self->ResultCompleted();
    }, false);
    // Reports the gems before multiplication, with the multiple as its own argument.
    GameManager::TrackEndPlay(GameManager::EndPlayType::success, gameTime_, 0, 1.0f, 1, "none", continueTimes_, "none",
                              gemCount_, multiple, 0);
}

void GameWorldGemResultPanel::ResultCompleted() {
    engine::Ref<GameWorldGemResultPanel> self(this);
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_end, [self] {
        // The panel may be destroyed while the ad is up, and the callback may be empty; in both
        // cases nothing is called. The panel does not close itself here but passes itself to the
        // callback.
        if (self && self->onResultCompleted) self->onResultCompleted(self.get());
    });
}
