/*
 * Runs the paid revival offer of a boss run, from the random choice of buffs to a single outcome.
 * Awake wires the buttons, starts the countdown and hides two buffs; a press then pauses the
 * countdown and plays a video. A watched video revives the player and passes on the buff, while
 * refusal and timeout both end in GiveUp. The outcomeReached_ flag guards both ends, and a buff's
 * number is also its child position in the layout.
 */
#include "hud/GameWorldChallengeBossDeadPanel.h"

#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "world/Boss.h"
#include "world/GameScene.h"

namespace {
engine::Transform* DirectChild(engine::Transform* parent, const char* name) {
    if (!parent) return nullptr;
    engine::GameObject* go = OrukUtils::FindGameObjectByName(parent->gameObject(), name);
    return go ? go->transform() : nullptr;
}
}  // namespace

// Both callbacks are set only after AddComponent returns, so Awake must not count on them. Null
// means the layout could not be created.
GameWorldChallengeBossDeadPanel* GameWorldChallengeBossDeadPanel::Create(
    engine::Transform* parent, std::function<void()> continueCallback,
    std::function<void(const std::string&)> trackCallback) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldChallengeBossDeadPanel: the challenge-boss continue layout is missing");
        return nullptr;
    }
    auto* panel = go->AddComponent<GameWorldChallengeBossDeadPanel>();
    panel->onContinue = std::move(continueCallback);
    panel->onTrack = std::move(trackCallback);
    return panel;
}

// Removing the first pick from the list keeps the two results different. Draws of 1 and 1 take
// buff 1 from {0, 1, 2, 3, 4}, then buff 2 from {0, 2, 3, 4}, which leaves 0, 3 and 4 on offer.
std::array<int, 2> GameWorldChallengeBossDeadPanel::HiddenBuffs(const std::function<int(int)>& draw) {
    std::vector<int> left = {0, 1, 2, 3, 4};
    const auto take = [&left, &draw] {
        const int n = static_cast<int>(left.size());
        int at = draw(n);
        // A draw outside the list falls back to its first entry, so the erase below stays in
        // range.
        if (at < 0 || at >= n) at = 0;
        const int value = left[static_cast<size_t>(at)];
        left.erase(left.begin() + at);
        return value;
    };
    const int a = take();
    const int b = take();
    return {a, b};
}

void GameWorldChallengeBossDeadPanel::Awake() {
    PopupPanel::Awake();
    boss = engine::FindObjectOfType<Boss>();
    FillTexts();
    countDownDigits_ = DirectChild(transform(), "countDown");
    // The handlers hold a Ref instead of a bare pointer, so a late call after the panel is
    // destroyed does nothing.
    engine::Ref<GameWorldChallengeBossDeadPanel> self(this);
    countDown_.Start(countDownDigits_.get(), this, [self] {
        if (self) self->OnCountDownOver();
    });
    WireButtons();
    OfferThreeBuffs();
}

void GameWorldChallengeBossDeadPanel::OnDestroy() { countDown_.Stop(); }

void GameWorldChallengeBossDeadPanel::WireButtons() {
    engine::Ref<GameWorldChallengeBossDeadPanel> self(this);
    buttons = DirectChild(transform(), "buttons");
    if (engine::Transform* refuse = DirectChild(buttons.get(), "@12005")) {
        nothanks_ = refuse->gameObject()->GetComponent<CustomButton>();
        if (nothanks_) nothanks_->onClick.Add([self] {
                if (self) self->OnClickNoThanks();
            });
    }
    continues = DirectChild(buttons.get(), "continues");
    for (int i = 0; i < kBuffCount; ++i) {
        if (!continues || i >= continues->childCount() || continues->GetChild(i)->childCount() == 0) {
            engine::Debug::LogError("GameWorldChallengeBossDeadPanel: a rebirth buff has no button");
            // Skipping a broken entry leaves its slot null and keeps the numbers of the later
            // buffs unchanged.
            continue;
        }
        CustomButton* button = continues->GetChild(i)->GetChild(0)->gameObject()->GetComponent<CustomButton>();
        buffButtons_[static_cast<size_t>(i)] = button;
        if (button) button->onClick.Add([self, i] {
                if (self) self->OnClickContinue(i);
            });
    }
}

void GameWorldChallengeBossDeadPanel::OfferThreeBuffs() {
    if (!continues) return;
    // Hidden entries are switched off, not removed, so the positions of the others still match
    // their buff numbers.
    for (int hidden : HiddenBuffs([](int n) { return engine::Random::Range(0, n); }))
        if (hidden < continues->childCount()) continues->GetChild(hidden)->gameObject()->SetActive(false);
}

// The active state of the entry is the record of the offer, so switching an entry on or off
// elsewhere changes what can be chosen.
bool GameWorldChallengeBossDeadPanel::offered(int buff) const {
    if (!continues || buff < 0 || buff >= continues->childCount()) return false;
    return continues->GetChild(buff)->gameObject()->activeSelf();
}

CustomButton* GameWorldChallengeBossDeadPanel::buffButton(int buff) const {
    if (buff < 0 || buff >= kBuffCount) return nullptr;
    return buffButtons_[static_cast<size_t>(buff)].get();
}

void GameWorldChallengeBossDeadPanel::DisableButtons() {
    for (auto& button : buffButtons_)
        if (button) button->SetEnabled(false);
    if (nothanks_) nothanks_->SetEnabled(false);
}

void GameWorldChallengeBossDeadPanel::OnClickContinue(int buff) {
    if (outcomeReached_ || !offered(buff) || GameManager::rewardVideoPending()) return;
    // The countdown must not give up the run while the video is up. It resumes after an unwatched
    // video, or through the second callback if no outcome was reached.
    countDown_.Pause();
    engine::Ref<GameWorldChallengeBossDeadPanel> self(this);
    GameManager::PlayRewardsVideoAds(
        GameManager::eAdsTag::reward_challenge_continue,
        [self, buff](bool watched) {
            if (self) self->OnVideoResult(buff, watched);
        },
        [self] {
            if (self && !self->outcomeReached_) self->countDown_.Resume();
        });
}

// Takes the lowest number on offer: with 0 and 1 hidden it continues with buff 2. With nothing on
// offer it does nothing.
void GameWorldChallengeBossDeadPanel::OnClickContinue() {
    for (int buff = 0; buff < kBuffCount; ++buff) {
        if (!offered(buff)) continue;
        OnClickContinue(buff);
        return;
    }
}

void GameWorldChallengeBossDeadPanel::OnVideoResult(int buff, bool watched) {
    if (outcomeReached_) return;
    if (!watched) {
        countDown_.Resume();
        return;
    }
    // Set before any callback runs, so a repeated result or a countdown end stops at its own
    // check.
    outcomeReached_ = true;
    countDown_.Stop();
    DisableButtons();
    // The panel goes first; the buff needs the new motorcycle the continue creates.
    const auto resume = onContinue;
    // Copied to locals because the panel is already marked for destruction when they are called.
    const auto track = onTrack;
    const engine::Ref<Boss> target = boss;
    engine::Object::Destroy(gameObject());
    engine::Debug::Log("reward_challenge_continue");
    if (resume) resume();
    if (track) track("ads");
    // The number is cast straight to the enum, so the order of the layout's children must match
    // the enum's values.
    if (target) target->AddHostRebirthBuff(static_cast<ChallengeBoss_HostRebirthBuff>(buff));
}

// Shared by the refuse button and the countdown, so refused() is also true after a timeout. The
// loss is recorded before the scene changes.
void GameWorldChallengeBossDeadPanel::GiveUp() {
    if (outcomeReached_) return;
    outcomeReached_ = true;
    refused_ = true;
    countDown_.Stop();
    DisableButtons();
    ChallengeBossPanel::CompleteGame(false);
    GameScene::Enter(GameScene::SceneMode::normal);
}

void GameWorldChallengeBossDeadPanel::OnClickNoThanks() { GiveUp(); }

void GameWorldChallengeBossDeadPanel::OnCountDownOver() { GiveUp(); }
