/*
 * Shows the coins won in a level and pays them either plain or multiplied after a rewarded video.
 * Create adds the component, whose Awake takes the slider's start value from the layout, and then
 * calls Init, which works out coinRewardsCount_ and fills the texts. Update steps slider_ and
 * redraws it each frame. OnClickFree and OnPressNoThanks both end in GetRewards, which pays,
 * tracks and, a second later, calls OnReplayGame. The flags videoPending_ and outcomeReached_ keep
 * the two choices from overlapping.
 */
#include "hud/GameWorldResultPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/TrackData.h"
#include "data/config/ConfigEnums.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/GradeDesignData.h"
#include "data/state/GradeType.h"
#include "data/state/PlayerGamingGradeData.h"
#include "data/state/ThemeManager.h"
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
#include "framework/UGUIAtlas.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"
#include "world/Driver.h"
#include "world/MotorcycleHost.h"

namespace tw = engine::tween;

namespace {
// Names the level type for the coin source in GetRewards; with no current level it falls back to
// normal.
std::string LevelTypeName() {
    const auto& level = ThemeManager::Instance().currentLevel;
    return std::string(EnumName(level ? level->type : LevelType::normal));
}

// "+10%" for 0.1: the multiplier as a whole percentage.
std::string Percent(float m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%.0f%%", static_cast<double>(m) * 100.0);
    return buf;
}

// The heading badge drops in from above, then its title pops up.
void DropHeading(engine::GameObject* circle, engine::Transform* title) {
    if (title) title->SetLocalScale(engine::Vector3::zero());
    auto* rect = circle ? dynamic_cast<engine::RectTransform*>(circle->transform()) : nullptr;
    if (!rect) return;
    // Only y is moved: the badge jumps to 1200, then falls to 560 within 0.3 seconds.
    rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, 1200.0f));
    engine::Ref<engine::Transform> titleRef(title);
    tw::DOAnchorPosY([rect] { return rect->anchoredPosition(); }, [rect](const engine::Vector2& v) { rect->SetAnchoredPosition(v); },
                     560.0f, 0.3f, rect)
        .SetEase(tw::Ease::OutBounce)
        .OnComplete([titleRef] {
            // The title may be destroyed while the badge falls, so it is reached through the Ref.
            if (titleRef) tw::DOScale(titleRef.get(), 1.0f, 0.3f).SetEase(tw::Ease::OutBounce);
        });
}
}  // namespace

void GameWorldResultPanel::Create(engine::Transform* parent, float gameTime, int continueTimes, int gemCount, int rank,
                                  int defeatPlayerCount, int defeatVehicleCount, float coinMul, MotorcycleHost* mHost,
                                  Callback callback) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, parent ? parent : OrukUtils::RootCanvas()->transform());
    if (!go) {
        engine::Debug::LogError("GameWorldResultPanel: the result layout is missing");
        return;
    }
    auto* panel = go->AddComponent<GameWorldResultPanel>();
    // Init runs before onResultCompleted is set, so nothing in Init may count on that callback.
    panel->Init(gameTime, continueTimes, gemCount, rank, defeatPlayerCount, defeatVehicleCount, coinMul, mHost);
    panel->onResultCompleted = std::move(callback);
    SDKController::ShowFullPageAd(0.4f);
}

// Looks the node up anew on each call and may return null; SetText and SetActive then do nothing,
// so they tolerate a layout without the node.
engine::GameObject* GameWorldResultPanel::Child(const char* name) {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

engine::Text* GameWorldResultPanel::ChildText(const char* name) {
    engine::GameObject* go = Child(name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

void GameWorldResultPanel::SetText(const char* name, const std::string& value) {
    if (engine::Text* t = ChildText(name)) t->text = value;
}

void GameWorldResultPanel::SetActive(const char* name, bool active) {
    if (engine::GameObject* go = Child(name)) go->SetActive(active);
}

// nothanks is not listed here; Awake gives it a delayed scale tween of its own.
std::vector<engine::Transform*> GameWorldResultPanel::popupTransforms() {
    std::vector<engine::Transform*> out;
    for (const char* name : {"part1", "getfree"})
        if (engine::GameObject* go = Child(name)) out.push_back(go->transform());
    return out;
}

void GameWorldResultPanel::Awake() {
    PopupPanel::Awake();
    FillTexts();
    SetText("nothanks", GameManager::GetText("@12005"));
    if (engine::GameObject* nothanks = Child("nothanks")) {
        nothanks->transform()->SetLocalScale(engine::Vector3::zero());
        // The refusal appears later as playTimes grows: 0 gives no delay, 1 gives 0.5 seconds, and
        // from 4 on it stays at 2.
        const float delay = std::min(0.5f * static_cast<float>(ThemeManager::Instance().playTimes), 2.0f);
        tw::DOScale(nothanks->transform(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack).SetDelay(delay).SetUpdate(true);
    }
    if (auto* s = OrukUtils::FindComponent<engine::Slider>(gameObject(), "MultipleSlider")) slider_.SetValue(s->value());
}

// Two multipliers above zero give both words with a space between, one gives its word alone, and
// none gives an empty string without brackets.
std::string GameWorldResultPanel::BonusLabel(float robCoinMul, float luckCoinMul) {
    const bool rob = robCoinMul > 0, luck = luckCoinMul > 0;
    if (!rob && !luck) return {};
    std::string inner = rob ? GameManager::GetText("@1013") : "";
    if (luck) inner += (rob ? " " : "") + GameManager::GetText("@1019");
    return "\xEF\xBC\x88" + inner + "\xEF\xBC\x89";  // full-width brackets
}

void GameWorldResultPanel::Init(float gameTime, int continueTimes, int gemCount, int rank, int defeatPlayerCount,
                                int defeatVehicleCount, float coinMul, MotorcycleHost* mHost) {
    gameTime_ = gameTime;
    continueTimes_ = continueTimes;
    gemCount_ = gemCount;
    rank_ = rank;
    defeatPlayerCount_ = defeatPlayerCount;
    defeatVehicleCount_ = defeatVehicleCount;
    // This sum is the base for the coin line, the share amount, the slider's preview and the
    // payout, so it has to be set before ShareBox and ShowSlider read it.
    coinRewardsCount_ = GameManager::GetRewards(defeatPlayerCount, defeatVehicleCount, rank, coinMul);

    SetText("title", GameManager::GetText("@13008", {ThemeManager::Instance().playTimes + 1}));
    engine::GameObject* title = Child("title");
    DropHeading(OrukUtils::FindGameObjectByName(gameObject(), "circle"), title ? title->transform() : nullptr);
    SetText("rankInfo", GameManager::GetRank(rank));
    SetText("defeatCount", "x " + std::to_string(defeatPlayerCount));
    SetText("defeatVehicleCount", "x " + std::to_string(defeatVehicleCount));
    SetText("defeatReward", GameManager::KM(GameManager::GetDefeatPlayerRewards(defeatPlayerCount, coinMul)));
    SetText("defeatVehicleReward", GameManager::KM(GameManager::GetDefeatVehicleRewards(defeatVehicleCount, coinMul)));
    SetText("rankReward", GameManager::KM(GameManager::GetRankRewards(rank)));
    SetText("coinCount", "+" + GameManager::KM(coinRewardsCount_));

    engine::Ref<GameWorldResultPanel> self(this);
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "getfree")) b->onClick.Add([self] {
            if (self) self->OnClickFree();
        });
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "nothanks")) b->onClick.Add([self] {
            if (self) self->OnPressNoThanks();
        });
    SetActive("killArrow", defeatPlayerCount > 0 && coinMul > 0);
    SetActive("vehicleArrow", defeatVehicleCount > 0 && coinMul > 0);

    // mHost or its driver may be missing; the multipliers then count as 0 and add nothing to the
    // label. The pointer is used only during Init and is not kept.
    const Driver* driver = mHost ? mHost->driver() : nullptr;
    const std::string label = BonusLabel(driver ? driver->RobCoinMul() : 0.0f, mHost ? mHost->LuckCoinMul() : 0.0f);
    if (defeatPlayerCount > 0) SetText("killText", label);
    if (defeatVehicleCount > 0) SetText("vehicleText", label);
    ShowGrade();

    if (engine::GameObject* box = Child("ShareBox")) {
        ShareBox* share = box->GetComponent<ShareBox>();
        if (!share) share = box->AddComponent<ShareBox>();
        // Passes 30 percent of the coins, cut down to a whole number, along with the full sum: 205
        // coins give 61.
        share->Init(true, static_cast<int>(static_cast<float>(coinRewardsCount_) * 0.3f), SharePlace::NormalOver,
                    coinRewardsCount_);
    }
    ShowSlider();
}

void GameWorldResultPanel::ShowGrade() {
    const int index = GradeDesignData::GetGradeIndex(PlayerGamingGradeData::_Ins().GetStarCount());
    const float m = GradeDesignData::GetGradeCoinMul(index);
    engine::GameObject* strip = Child("ShowGradePercentage");
    if (!strip) return;
    // A multiplier of 0 or below hides the strip, and its text and icon are then left untouched.
    strip->SetActive(m > 0);
    if (m <= 0) return;
    if (auto* info = OrukUtils::FindComponent<engine::Text>(strip, "info")) info->text = Percent(m);
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(strip, "gradeIcon"))
        icon->sprite = UGUIAtlas::GetSprite("T_" + std::string(GradeTypes::Name(GradeDesignData::GetGradeType(index))));
}

void GameWorldResultPanel::ShowSlider() {
    auto* s = OrukUtils::FindComponent<engine::Slider>(gameObject(), "MultipleSlider");
    // slider_ holds the real value and the widget only mirrors it; setting it without notify keeps
    // change listeners from firing on every frame.
    if (s) s->SetValueWithoutNotify(slider_.value());
    if (auto* arrow = OrukUtils::FindComponent<engine::Image>(gameObject(), "sliderArrow")) {
        arrow->color = slider_.arrowColor();
        // The arrow rides on the track: from its left end (0) to its right end (1).
        auto* track = s ? dynamic_cast<engine::RectTransform*>(s->transform()) : nullptr;
        auto* rect = dynamic_cast<engine::RectTransform*>(arrow->transform());
        // Subtracting 0.5 puts the zero point at the middle of the track: on a width of 400, value
        // 0 gives -200, 0.5 gives 0 and 0.75 gives 100.
        if (track && rect)
            rect->SetAnchoredPosition(engine::Vector2((slider_.value() - 0.5f) * track->sizeDelta().x,
                                                      rect->anchoredPosition().y));
    }
    SetText("multiple", "x" + std::to_string(slider_.multiple()));
    // A preview of the payout: 120 coins at a multiple of 3 make 360, the same product that
    // GetRewards adds.
    SetText("getfreeCount", GameManager::KM(coinRewardsCount_ * slider_.multiple()));
}

void GameWorldResultPanel::Update() {
    slider_.Step(engine::Time::deltaTime());
    ShowSlider();
}

void GameWorldResultPanel::OnClickFree() {
    if (outcomeReached_ || videoPending_) return;
    // Set before the video starts, so a second press or a refusal is ignored until the result
    // comes back.
    videoPending_ = true;
    slider_.Stop();
    engine::Ref<GameWorldResultPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_result_getfree, [self](bool watched) {
        if (!self) return;
        // Cleared for either result, so after a failed video the player can press again or
        // decline.
        self->videoPending_ = false;
        if (!watched || self->outcomeReached_) return;
        engine::Debug::Log("reward_game_result_getfree");
        SDKController::Track(TrackData::TrackType::doubleRewardClaimTimes);
        // The multiple is read only now, after the video, so it relies on the slider having been
        // stopped at the press.
        self->GetRewards(self->slider_.multiple());
    });
}

void GameWorldResultPanel::OnPressNoThanks() {
    if (videoPending_) return;
    GetRewards(1);
}

void GameWorldResultPanel::GetRewards(int multiple) {
    if (outcomeReached_) return;
    // Set before anything is paid, so a repeated call cannot add the coins twice.
    outcomeReached_ = true;
    slider_.Stop();
    for (const char* name : {"getfree", "nothanks"})
        if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), name)) b->SetEnabled(false);
    // A multiple below 2 is the plain payout: the coins fly from coinIcon and the source ends in
    // _result. From 2 on they fly from getfree and the source ends in _result_ad.
    engine::GameObject* from = Child(multiple < 2 ? "coinIcon" : "getfree");
    GameManager::FlyCoinFrom(from ? from->transform() : nullptr);
    GameManager::AddCoin(multiple * coinRewardsCount_, LevelTypeName() + "_result" + (multiple < 2 ? "" : "_ad"));
    if (GameManager::hasNationalDayActivity()) {
        engine::GameObject* flag = Child("flagIcon");
        GameManager::FlyFlagFrom(flag ? flag->transform() : nullptr);
        GameManager::AddFlag(1, "complete_level");
    }
    engine::Ref<GameWorldResultPanel> self(this);
    tw::DelayedCall(1.0f, [self] {
        if (self) self->OnReplayGame();
    }, false);
    // Reported at once, not after the delay. The multiple and the unmultiplied coins go in
    // separately, so 120 coins tripled are sent as 3 and 120.
    GameManager::TrackEndPlay(GameManager::EndPlayType::success, gameTime_, defeatPlayerCount_, 1.0f, rank_, "none",
                              continueTimes_, "none", gemCount_, multiple, coinRewardsCount_);
}

void GameWorldResultPanel::OnReplayGame() {
    engine::Ref<GameWorldResultPanel> self(this);
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_end, [self] {
        // The callback receives the live panel; if the panel has gone during the ad, nothing is
        // called.
        if (self && self->onResultCompleted) self->onResultCompleted(self.get());
    });
}
