/*
 * Runs the one-life challenge panel: it shows the reward cells and the prize motorcycle, starts or
 * continues a run, and pays out a finished one. ChallengeManager holds the progress, and its state
 * decides through RefreshUI which button, marks and selection frame appear. A claim locks the
 * buttons, pays, then either refreshes the panel after a second or, when the motorcycle is
 * granted, shows it and closes. These two endings are delayed calls, and the grant cancels the
 * first before it sets the second.
 */
#include "activities/OneLifePanel.h"

#include "activities/PanelTexts.h"

#include <algorithm>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopDataMotorcycle.h"
#include "data/state/ShopManager.h"
#include "dialogs/Tips.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"
#include "garage/ShopTag.h"
#include "services/ShareBox.h"
#include "world/GameScene.h"

namespace tw = engine::tween;

namespace {

// An index into rewardsList, so the list needs at least nine rows for the prize to exist.
constexpr int kSuperRow = 8;
// A count of completed levels, not an index: 9 completed levels unlock reward row 8.
constexpr int kAllCleared = 9;

// A name missing from the layout is passed over, so the panel still opens without that button.
void Bind(engine::GameObject* root, const char* name, std::function<void()> fn) {
    if (auto* b = OrukUtils::FindComponent<CustomButton>(root, name)) b->onClick.Add(std::move(fn));
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void OneLifePanel::Create(engine::Transform* parent, std::function<void()> closeCallback,
                          std::function<void()> motorChanged) {
    LayoutOpener::OpenAsync<OneLifePanel>(
        kLayout, parent,
        [closeCallback, motorChanged](OneLifePanel* panel) {
            if (motorChanged) panel->onMotorChanged.Add(motorChanged);
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

engine::GameObject* OneLifePanel::Child(const char* name) {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

// Cells are found by their order under "grids", so the children must stand in level order. An
// index out of range gives null, as does a missing grid.
engine::GameObject* OneLifePanel::Cell(int i) {
    engine::GameObject* grids = Child("grids");
    if (!grids || i < 0 || i >= static_cast<int>(grids->transform()->childCount())) return nullptr;
    return grids->transform()->GetChild(i)->gameObject();
}

// A missing row counts as 0 gems, so callers can add or show the result without a test.
int OneLifePanel::RewardGems(int row) const {
    if (!mActivityChallenge || row < 0 || row >= static_cast<int>(mActivityChallenge->rewardsList.size())) return 0;
    const auto& reward = mActivityChallenge->rewardsList[row];
    return reward ? reward->gemReward : 0;
}

void OneLifePanel::Awake() {
    PopupPanel::Awake();
    PanelTexts::FillAll(gameObject());
    engine::GameObject* root = gameObject();
    engine::Ref<OneLifePanel> self(this);
    Bind(root, "close", [self] {
        if (self) self->Close();
    });
    mActivityChallenge = ChallengeManager::instance().currentChallengeTemplate();
    // Too short a list is logged but does not stop the panel: mSDMotor stays unset and the prize
    // row counts as 0 gems.
    if (!mActivityChallenge || static_cast<int>(mActivityChallenge->rewardsList.size()) <= kSuperRow)
        engine::Debug::LogError("OneLifePanel: the challenge has fewer than nine rewards");
    if (mActivityChallenge && static_cast<int>(mActivityChallenge->rewardsList.size()) > kSuperRow) {
        const auto& prize = mActivityChallenge->rewardsList[kSuperRow];
        if (prize && prize->motor) {
            auto& dic = ShopManager::Instance().motorcycleDic;
            // Shares the shop's own entry for the motorcycle, so its getted flag is the one the
            // shop sees. It stays unset when the shop has no such key.
            if (auto it = dic.find(prize->motor->key); it != dic.end()) mSDMotor = it->second;
        }
    }
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "challengeFlagCount"))
        t->text = "x" + GameManager::KM(ChallengeManager::cost());
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "timelimit")) t->text = GameManager::GetTimeLimitDescription();
    Bind(root, "continue", [self] {
        if (self) self->OnClickContinuePlay();
    });
    Bind(root, "getRewards", [self] {
        if (self) self->OnClickGetRewards();
    });
    Bind(root, "challenge", [self] {
        if (self) self->OnClickPlay();
    });
    if (engine::GameObject* node = Child("ShopTagNode")) {
        mShopTag = engine::Ref<ShopTag>(ShopTag::Create(node->transform()));
        if (mShopTag) {
            // The pointer is null when no prize motorcycle was found.
            mShopTag->SetShopDataUnlock(mSDMotor.get(), true);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(mShopTag->transform())) {
                // Equal anchors and a pivot at the left middle pin the tag's left edge to the left
                // edge of its node, without stretching it.
                rect->SetAnchorMin(engine::Vector2(0, 0.5f));
                rect->SetAnchorMax(engine::Vector2(0, 0.5f));
                rect->SetPivot(engine::Vector2(0, 0.5f));
                rect->SetAnchoredPosition(engine::Vector2(0, 0));
            }
        }
    }
    // The prize display starts invisible; GrantSuperMotor fades it in.
    if (auto* group = OrukUtils::FindComponent<engine::CanvasGroup>(root, "rewardShow")) group->alpha = 0.0f;
    RefreshUI(ChallengeManager::instance().state());
}

// Both delayed calls are ended with the panel; their handlers also test their reference to it.
void OneLifePanel::OnDestroy() {
    refreshCall_.Kill();
    closeCall_.Kill();
}

// Safe to repeat: it is run on opening and again after a claim, and each part is set from the
// given state, not from what was shown before.
void OneLifePanel::RefreshUI(ChallengeManager::State state) {
    for (int i = 0; i < kLevelCells; ++i) RefreshItem(i, state);
    RefreshSuperItem(state);
    RefreshBtnState(state);
    engine::GameObject* selected = Child("selected");
    if (!selected) return;
    // With rewards waiting there is no level to play, so no cell is framed.
    if (state == ChallengeManager::State::rewards) {
        selected->SetActive(false);
        return;
    }
    selected->SetActive(true);
    const int level = ChallengeManager::instance().levelIndex();
    // Before a run starts the frame is on the first cell whatever the level index says. During a
    // run it follows the index, and once past the ordinary cells it goes to the big prize item.
    engine::GameObject* host = state == ChallengeManager::State::waitChallenge ? Cell(0)
                               : level < kLevelCells                           ? Cell(level)
                                                                               : Child("bigItem");
    if (!host) return;
    selected->transform()->SetParent(host->transform(), false);
    // The frame stretches with its host and reaches 4 units past each side, so a 100 by 100 cell
    // gets a 108 by 108 frame. It is set again here because the host changes.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(selected->transform())) {
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
        rect->SetOffsetMin(engine::Vector2(-4, -4));
        rect->SetOffsetMax(engine::Vector2(4, 4));
    }
}

void OneLifePanel::RefreshItem(int i, ChallengeManager::State state) {
    engine::GameObject* cell = Cell(i);
    if (!cell) return;
    if (auto* t = OrukUtils::FindComponent<engine::Text>(cell, "rewards")) t->text = GameManager::KM(RewardGems(i));
    if (engine::GameObject* getted = OrukUtils::FindGameObjectByName(cell, "getted")) {
        // Cells below the level index are passed: index 3 marks cells 0, 1 and 2. While waiting
        // for a new run no cell is marked, whatever the index.
        const bool passed = state != ChallengeManager::State::waitChallenge && i < ChallengeManager::instance().levelIndex();
        getted->SetActive(passed);
    }
}

void OneLifePanel::RefreshSuperItem(ChallengeManager::State state) {
    engine::GameObject* root = gameObject();
    auto* icon = OrukUtils::FindComponent<engine::Image>(root, "bigIcon");
    auto* rewards = OrukUtils::FindComponent<engine::Text>(root, "bigRewards");
    // Ownership decides what the ninth reward is: gems with an amount for an owner, otherwise the
    // motorcycle with its shop tag and no amount.
    const bool owned = mSDMotor && mSDMotor->getted;
    if (mShopTag) mShopTag->gameObject()->SetActive(!owned);
    if (owned) {
        if (icon) {
            if (auto sprite = UGUIAtlas::GetSprite("game_diamond5")) icon->sprite = sprite;
            icon->transform()->SetLocalScale(engine::Vector3(1.66f, 1.66f, 1.66f));
        }
        if (rewards) rewards->text = GameManager::KM(RewardGems(kSuperRow));
    } else {
        if (icon && mSDMotor && mSDMotor->template_)
            if (auto sprite = UGUIAtlas::GetSprite(mSDMotor->template_->icon)) icon->sprite = sprite;
        if (rewards) rewards->text.clear();
    }
    // Comes after the sprite is chosen, because the native size is taken from the current sprite.
    if (icon) icon->SetNativeSize();
    // The gold tint and the share box need all nine levels; a run that ended earlier also reaches
    // the rewards state but gets neither.
    if (state == ChallengeManager::State::rewards && ChallengeManager::instance().completedLevelCount() == kAllCleared) {
        if (auto* big = OrukUtils::FindComponent<engine::Image>(root, "bigItem")) big->color = engine::Color(1, 0.9f, 0, 1);
        if (ShareBox* share = engine::FindObjectOfType<ShareBox>(true))
            share->Init(false, 1000, SharePlace::ChallengeAllClearPrize, 0);
    }
}

// Each button belongs to one state, so at most one of the three is shown.
void OneLifePanel::RefreshBtnState(ChallengeManager::State state) {
    SetActive(Child("challenge"), state == ChallengeManager::State::waitChallenge);
    SetActive(Child("continue"), state == ChallengeManager::State::challenging);
    SetActive(Child("getRewards"), state == ChallengeManager::State::rewards);
}

void OneLifePanel::OnClickPlay() {
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::challengenow);
    const int cost = ChallengeManager::cost();
    // Checked before Start, so a refused click leaves both the challenge and the flags as they
    // were. Having exactly the cost is enough.
    if (GameManager::flag() < cost) {
        Tips::Show(GameManager::GetText("@26034"), 500, 32, 2);
        return;
    }
    ChallengeManager::instance().Start();
    GameManager::ReduceFlag(cost, "challenge");
    GameScene::Enter(GameScene::SceneMode::challenge);
}

// Goes back into the run already started, so no flags are taken and Start is not called.
void OneLifePanel::OnClickContinuePlay() { GameScene::Enter(GameScene::SceneMode::challenge); }

// Close is locked along with the claim, so the player can't close the panel by its button while
// the payout is still on show.
void OneLifePanel::SetClaimButtonsEnabled(bool enabled) {
    for (const char* name : {"getRewards", "close"})
        if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), name)) b->SetEnabled(enabled);
}

void OneLifePanel::OnClickGetRewards() {
    ChallengeManager& challenge = ChallengeManager::instance();
    if (challenge.state() != ChallengeManager::State::rewards) return;
    if (TovuApplication* app = PlatformBridge::Existing()) app->TapticImpact(TovuApplication::TapticImpactType::Heavy);
    engine::Ref<OneLifePanel> self(this);
    // The refresh waits a second, during which the gems fly. It is set before the payout because
    // GrantSuperMotor may need to cancel it.
    refreshCall_ = tw::DelayedCall(1.0f, [self] {
        if (self) self->OnRefreshState();
    });
    SetClaimButtonsEnabled(false);
    // Copied before the payout, since GrantSuperMotor sets the stored count back to 0.
    const int completed = challenge.completedLevelCount();
    int sum = 0;
    // Pays one row for each completed level, up to the ordinary cells: 3 completed levels add rows
    // 0, 1 and 2. The prize row is handled apart below.
    for (int i = 0; i < std::min(completed, kLevelCells); ++i) {
        if (engine::GameObject* cell = Cell(i)) GameManager::FlyGemFrom(cell->transform());
        sum += RewardGems(i);
    }
    // An owner gets the prize row's gems, anyone else the motorcycle. Ownership is tested before
    // the grant, so a motorcycle won now does not also bring its gems. With no shop entry neither
    // is given.
    if (completed >= kAllCleared) {
        if (mSDMotor && mSDMotor->getted) {
            if (engine::GameObject* icon = Child("bigIcon")) GameManager::FlyGemFrom(icon->transform());
            sum += RewardGems(kSuperRow);
        } else if (mSDMotor) {
            GrantSuperMotor();
        }
    }
    GameManager::AddGem(sum, "challenge");
    // The index counts from 0 and the tracked level from 1.
    GameManager::Track("gt_challenge_reward", "challenge_lev", std::to_string(challenge.levelIndex() + 1));
}

// Needs mSDMotor to be set, which the caller has tested. The motorcycle is given before it is
// selected, and listeners are told after both.
void OneLifePanel::GrantSuperMotor() {
    mSDMotor->Get("challenge");
    engine::Debug::Log("challenge");
    ShopManager::Instance().SetSelectedMotorcycle(mSDMotor);
    onMotorChanged.Invoke();
    engine::GameObject* root = gameObject();
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(root, "rewardIcon")) {
        if (mSDMotor->template_)
            if (auto sprite = UGUIAtlas::GetSprite(mSDMotor->template_->icon)) icon->sprite = sprite;
        icon->SetNativeSize();
    }
    if (engine::GameObject* show = Child("rewardShow")) {
        // Starts small so that the scale up to 1 is visible, while the fade brings in the group
        // that Awake made transparent.
        show->transform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
        tw::DOScale(show->transform(), 1.0f, 0.3f).SetEase(tw::Ease::OutBack).SetUpdate(true);
        if (auto* group = show->GetComponent<engine::CanvasGroup>()) tw::DOFade(group, 1.0f, 0.15f).SetUpdate(true);
    }
    if (engine::GameObject* frame = OrukUtils::FindGameObjectByName(root, "frame")) frame->SetActive(false);
    // The count is reset here because the refresh that would otherwise do it is cancelled on the
    // next line.
    ChallengeManager::instance().SetCompletedLevelCount(0);
    // Left running, the refresh would redraw the panel and unlock its buttons while the prize is
    // on show.
    refreshCall_.Kill();
    engine::Ref<OneLifePanel> self(this);
    // Two seconds leave time to see the motorcycle; the claim and close buttons stay locked until
    // then.
    closeCall_ = tw::DelayedCall(2.0f, [self] {
        if (self) self->Close();
    });
}

// The count is reset first and the state read after it, so the panel is drawn from what the reset
// leaves. The buttons are unlocked last.
void OneLifePanel::OnRefreshState() {
    ChallengeManager::instance().SetCompletedLevelCount(0);
    RefreshUI(ChallengeManager::instance().state());
    SetClaimButtonsEnabled(true);
}
