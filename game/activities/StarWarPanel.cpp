/*
 * Shows the star-war challenge entry and leads into the newyear scene, either with a remaining
 * attempt or after a rewarded video. Awake fills the texts that stay fixed while the panel is open
 * and decides between the motorcycle and diamond pictures. OnUpdate then runs each second to
 * redraw the countdown and swap the play and video buttons by the attempts left. Both ways into
 * the scene stop that repetition first.
 */
#include "activities/StarWarPanel.h"

#include "activities/PanelTexts.h"

#include <cstdio>

#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/OrukUtils.h"
#include "world/GameScene.h"

namespace {

// Gives null when either the configuration or its lottery is absent, so callers test one pointer.
// The returned shared_ptr keeps the lottery alive while they use it.
std::shared_ptr<const NewyearLotteryTemplate> Lottery() {
    auto config = GameManager::config();
    return config ? config->newyearLottery : nullptr;
}

}  // namespace

void StarWarPanel::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<StarWarPanel>(
        kLayout, parent,
        [closeCallback](StarWarPanel* panel) {
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

void StarWarPanel::SetText(const char* name, const std::string& value) {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(gameObject(), name)) t->text = value;
}

void StarWarPanel::Awake() {
    PopupPanel::Awake();
    PanelTexts::FillAll(gameObject());
    const auto lottery = Lottery();
    if (!lottery) engine::Debug::LogError("StarWarPanel: the main configuration has no star-war lottery");
    // Without a lottery the panel still opens and its texts show 0.
    const int draws = lottery ? lottery->lotteryTimes : 0;
    const int cap = lottery ? lottery->maxChallengeTimes : 0;
    SetText("rewardTips", GameManager::GetText("@29004", {draws}));
    SetText("lotteryTimes", GameManager::GetText("@29005", {GameManager::newyearLotteryTimes()}));
    SetText("getfreeText", GameManager::GetText("@29007", {cap}));
    if (lottery && lottery->motor) {
        auto& dic = ShopManager::Instance().motorcycleDic;
        if (auto it = dic.find(lottery->motor->key); it != dic.end()) mMotorData = it->second;
    }
    // Owned needs both a shop entry and its getted flag, so a motorcycle that wasn't found counts
    // as not owned and the "icon" picture stays.
    const bool owned = mMotorData && mMotorData->getted;
    engine::GameObject* root = gameObject();
    if (engine::GameObject* icon = OrukUtils::FindGameObjectByNameInAllChildren(root, "icon")) icon->SetActive(!owned);
    if (engine::GameObject* diamond = OrukUtils::FindGameObjectByNameInAllChildren(root, "iconDiamond"))
        diamond->SetActive(owned);
    engine::Ref<StarWarPanel> self(this);
    // A button missing from the layout is skipped without a log entry.
    auto bind = [root](const char* name, std::function<void()> fn) {
        if (auto* b = OrukUtils::FindComponent<CustomButton>(root, name)) b->onClick.Add(std::move(fn));
    };
    bind("close", [self] {
        if (self) self->Close();
    });
    bind("getfree", [self] {
        if (self) self->OnClickFree();
    });
    bind("challenge", [self] {
        if (self) self->OnClickPlay();
    });
    // The name has to be registered before RepeatOnUpdate, which schedules the method by that
    // string.
    RegisterMethod("OnUpdate", [this] { OnUpdate(); });
    RepeatOnUpdate();
}

void StarWarPanel::RepeatOnUpdate() {
    // Called directly because the repetition starts a second later; otherwise the layout's own
    // texts and buttons would show until then.
    OnUpdate();
    InvokeRepeating("OnUpdate", 1.0f, 1.0f);
}

void StarWarPanel::CancelOnUpdate() { CancelInvoke("OnUpdate"); }

void StarWarPanel::OnUpdate() {
    const auto lottery = Lottery();
    const int cap = lottery ? lottery->maxChallengeTimes : 0;
    const long long c = GameManager::newyearRecoverCountdown();
    char clock[32];
    // Minutes are not split into hours: 754 seconds give "12:34" and 3725 give "62:05".
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", c / 60, c % 60);
    SetText("countdown", GameManager::GetText("@29019", {std::string(clock)}));
    const long long left = GameManager::newyearRemainChallengeTimes();
    engine::GameObject* root = gameObject();
    engine::GameObject* play = OrukUtils::FindGameObjectByNameInAllChildren(root, "challenge");
    engine::GameObject* free = OrukUtils::FindGameObjectByNameInAllChildren(root, "getfree");
    // With no attempt left only the video button shows, and the early return leaves the countdown
    // written above in view.
    if (left < 1) {
        if (play) play->SetActive(false);
        if (free) free->SetActive(true);
        return;
    }
    if (play) play->SetActive(true);
    if (free) free->SetActive(false);
    SetText("challengeText", GameManager::GetText("@29006", {static_cast<int>(left), cap}));
    // Clears the countdown written earlier in this same call, so it must stay after that write; at
    // full attempts there is nothing to wait for.
    if (GameManager::isFullChallengeTimes()) SetText("countdown", "");
}

void StarWarPanel::OnClickPlay() {
    GameManager::UseChallenge();
    CancelOnUpdate();
    GameScene::Enter(GameScene::SceneMode::newyear);
}

void StarWarPanel::OnClickFree() {
    engine::Ref<StarWarPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_newyear_challenge, [self](bool watched) {
        // An unfinished video changes nothing, so the panel stays as it was.
        if (!watched) return;
        engine::Debug::Log("reward_newyear_challenge");
        GameManager::ClearChallengeTime();
        GameManager::UseChallenge();
        // Only stopping the repetition needs the panel. The attempt is used and the scene entered
        // even if the panel went away during the video, so a watched video still leads to its run.
        if (self) self->CancelOnUpdate();
        GameScene::Enter(GameScene::SceneMode::newyear);
    });
}
