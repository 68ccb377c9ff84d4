/*
 * Turns a press on a box into a reward in steps: the box is opened, its effect loads
 * asynchronously, and only when that arrives is the prize drawn, paid out and reported. The state
 * decides which buttons show and which presses count, while drawing_ covers the wait for the
 * effect and leaving_ shuts everything down at the end. The count of small prizes since the last
 * grand one is kept by GameManager, so it outlives the panel; the count of extra boxes bought with
 * a video lives in the panel and starts at 0 each time. Callbacks that use the panel hold a Ref to
 * it and do nothing once it is gone.
 */
#include "hud/GameWorldLotteryResultPanel.h"

#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "dialogs/Tips.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "framework/UGUIAtlas.h"
#include "hud/HudView.h"
#include "hud/PanelSprites.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"
#include "world/GameScene.h"

namespace {
// Adds the component when the layout's object lacks it. Without such an object the result is null,
// and callers simply skip sharing.
ShareBox* SceneShareBox(engine::GameObject* root) {
    engine::GameObject* box = OrukUtils::FindGameObjectByNameInAllChildren(root, "ShareBox");
    if (!box) return nullptr;
    ShareBox* share = box->GetComponent<ShareBox>();
    return share ? share : box->AddComponent<ShareBox>();
}

// The opened look of a box: its second child.
engine::GameObject* OpenedLook(engine::Transform* box) {
    return box && box->childCount() > 1 ? box->GetChild(1)->gameObject() : nullptr;
}
engine::GameObject* ClosedLook(engine::Transform* box) {
    return box && box->childCount() > 0 ? box->GetChild(0)->gameObject() : nullptr;
}
}  // namespace

// Adding the component is what starts the panel. If the layout is missing, the error is only
// logged and the caller is not told.
void GameWorldLotteryResultPanel::Create(engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("GameWorldLotteryResultPanel: the lottery layout is missing");
        return;
    }
    go->AddComponent<GameWorldLotteryResultPanel>();
}

bool GameWorldLotteryResultPanel::DrawIsBig(const NewyearLotteryTemplate& row, int draws) {
    return row.BigPrizeWins(draws, engine::Random::Range(0, kRandomRange));
}

// Null until a configuration with a lottery row is there, so callers either check it or run after
// a caller that did.
std::shared_ptr<const NewyearLotteryTemplate> GameWorldLotteryResultPanel::lottery() const {
    const auto config = GameManager::config();
    return config ? config->newyearLottery : nullptr;
}

engine::GameObject* GameWorldLotteryResultPanel::Child(const char* name) const {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

void GameWorldLotteryResultPanel::Show(const char* name, bool shown) const {
    if (engine::GameObject* go = Child(name)) go->SetActive(shown);
}

void GameWorldLotteryResultPanel::SetText(const char* name, const std::string& value) const {
    if (auto* t = OrukUtils::FindComponent<engine::Text>(gameObject(), name)) t->text = value;
}

void GameWorldLotteryResultPanel::Awake() {
    PopupPanel::Awake();
    // Shaped like every other panel's texts, so right-to-left languages read right.
    FillTexts();
    // Kept as it was on opening: Draw reports this number for each box of this panel, although the
    // saved counter moves on after a small prize.
    starWarLevelIndex = GameManager::newyearLotteryTimes();
    const auto row = lottery();
    if (!row) engine::Debug::LogError("GameWorldLotteryResultPanel: no star-war lottery row in the configuration");
    // motorData stays null when the row, its motorcycle or the shop item is missing. The rest of
    // the panel treats that like an owned motorcycle and offers gems.
    if (row && row->motor) {
        const auto& dic = ShopManager::Instance().motorcycleDic;
        const auto found = dic.find(row->motor->key);
        if (found != dic.end()) motorData = found->second;
    }
    if (!motorData) engine::Debug::LogError("GameWorldLotteryResultPanel: the grand prize motorcycle is not a shop item");
    ShowBigPrize();
    SetText("lotteryTips", GameManager::GetText("@29011"));
    SetText("nothanks", GameManager::GetText("@29013"));
    SetText("getfreeTryAgainText", GameManager::GetText("@29007", {row ? row->maxChallengeTimes : 0}));
    WireButtons();
    RefreshProbabilityTips();
    // Comes last to set the starting view: the tip shows and the four choice buttons stay hidden
    // until a box has been drawn.
    SetState(State::lottery);
}

void GameWorldLotteryResultPanel::ShowBigPrize() {
    auto* icon = OrukUtils::FindComponent<engine::Image>(gameObject(), "rewardIcon");
    if (!icon) return;
    // The same test as in DrawBigPrize, so the picture shown beforehand matches the kind of grand
    // prize that is paid.
    if (!motorData || motorData->getted) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform()))
            rect->SetSizeDelta(engine::Vector2(270, 204));
        PanelSprites::Set(icon, "game_diamond5", nullptr);
        return;
    }
    const auto& motor = motorData->template_;
    if (motor) PanelSprites::ShowBig(icon, UGUIAtlas::GetSprite(motor->icon), 1.0f);
}

// Meant to run once, from Awake: a second call would register the handlers again and give each box
// another button.
void GameWorldLotteryResultPanel::WireButtons() {
    engine::Ref<GameWorldLotteryResultPanel> self(this);
    const auto wire = [this, self](const char* name, void (GameWorldLotteryResultPanel::*handler)()) {
        // A button missing from the layout is skipped. The handler is a member pointer called
        // through the Ref, so a click that arrives after the panel is destroyed does nothing.
        if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), name)) b->onClick.Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    wire("nothanks", &GameWorldLotteryResultPanel::OnPressNothanks);
    wire("challenge", &GameWorldLotteryResultPanel::OnPressPlayAgain);
    wire("getfreeTryAgain", &GameWorldLotteryResultPanel::OnPressGetfreeAgain);
    wire("getfreeLottery", &GameWorldLotteryResultPanel::OnPressLotteryAgain);
    engine::GameObject* grids = Child("grids");
    if (!grids) return;
    engine::Transform* boxes = grids->transform();
    // Each direct child of "grids" counts as a box and gets its button here. The click passes its
    // sender, which is how the one shared handler knows which box was pressed.
    for (int i = 0; i < boxes->childCount(); ++i) {
        auto* button = boxes->GetChild(i)->gameObject()->AddComponent<CustomButton>();
        button->onClickWithSender.Add([self](CustomButton* sender) {
            if (self) self->OnPressItem(sender);
        });
    }
}

void GameWorldLotteryResultPanel::Update() {
    // Scaled by the frame time to turn 60 degrees a second, a full turn in 6 s at any frame rate.
    if (engine::GameObject* light = Child("light"))
        light->transform()->Rotate(engine::Vector3(0.0f, 0.0f, engine::Time::deltaTime() * 60.0f));
}

void GameWorldLotteryResultPanel::RefreshProbabilityTips() {
    const auto row = lottery();
    // A missing row or a cycle length of 0 or less becomes 1, which keeps the remainder below from
    // dividing by zero. With a counter of 13 and a cycle of 10 the tip gets 3 and 10.
    const int cycle = row && row->lotteryTimes > 0 ? row->lotteryTimes : 1;
    SetText("probabilityTips", GameManager::GetText("@29015", {GameManager::newyearLotteryTimes() % cycle, cycle}));
}

void GameWorldLotteryResultPanel::SetState(State value) {
    _state = value;
    // Hides everything that depends on the state first, so each case below only has to name what
    // it shows and nothing is left over from the previous state.
    for (const char* name : {"nothanks", "getfreeLottery", "getfreeTryAgain", "challenge", "lotteryTips"})
        Show(name, false);
    switch (value) {
        case State::lottery: Show("lotteryTips", true); break;
        case State::tryLotteryAgain:
            Show("nothanks", true);
            Show("getfreeLottery", true);
            break;
        case State::tryPlayAgain: {
            Show("nothanks", true);
            // Decides how the next run is paid for: with challenges left the button starts it
            // directly, with none left the video button takes its place. With 2 of 3 left the text
            // gets 2 and 3.
            const int64_t remaining = GameManager::newyearRemainChallengeTimes();
            if (remaining > 0) {
                Show("challenge", true);
                const auto row = lottery();
                SetText("challengeText",
                        GameManager::GetText("@29014", {remaining, row ? row->maxChallengeTimes : 0}));
            } else {
                Show("getfreeTryAgain", true);
            }
            break;
        }
    }
}

void GameWorldLotteryResultPanel::Refuse(engine::GameObject* box) {
    Tips::Show(GameManager::GetText("@29016"), 500.0f, 32, 2.0f);
    engine::GameObject* closed = box ? ClosedLook(box->transform()) : nullptr;
    if (!closed) return;
    // Completing the running shake puts the box back at rest before the next one starts. Otherwise
    // quick presses would begin from a shifted place and the box would drift.
    engine::tween::Kill(closed->transform(), true);
    engine::tween::DOPunchPosition(closed->transform(), engine::Vector3(16, 0, 0), 1.0f, 10, 1.0f);
}

void GameWorldLotteryResultPanel::OnPressItem(CustomButton* sender) {
    if (leaving_ || !sender) return;
    engine::GameObject* box = sender->gameObject();
    // A box pressed while another one's effect loads counts as a second box.
    if (_state != State::lottery || drawing_) {
        Refuse(box);
        return;
    }
    // Both looks are checked before anything changes, so a box with a broken layout leaves the
    // panel ready for another press.
    engine::GameObject* closed = ClosedLook(box->transform());
    engine::GameObject* opened = OpenedLook(box->transform());
    if (!closed || !opened) {
        engine::Debug::LogError("GameWorldLotteryResultPanel: a box lacks its closed or opened look");
        return;
    }
    closed->SetActive(false);
    opened->SetActive(true);
    SampleSound2D::PlayEffect("1013");
    // Set before the load is requested, because OnEffectLoaded clears it: if the callback ran at
    // once, setting it afterwards would leave it true and every later box would be refused.
    drawing_ = true;
    engine::Ref<GameWorldLotteryResultPanel> self(this);
    engine::Ref<engine::GameObject> openedRef(opened);
    OrukUtils::GetTempHandle(kOpenEffect)->Completed([self, openedRef](engine::PrefabLoad& op) {
        if (!self) return;
        // A failed load is passed on as a null effect rather than dropped, so that OnEffectLoaded
        // still runs and releases drawing_.
        self->OnEffectLoaded(openedRef.get(), op.result ? engine::Instantiate(op.result, openedRef ? openedRef->transform() : nullptr) : nullptr);
    });
}

void GameWorldLotteryResultPanel::OnEffectLoaded(engine::GameObject* opened, engine::GameObject* effect) {
    // Cleared on success and failure alike; otherwise one failed load would block all further
    // boxes.
    drawing_ = false;
    if (!opened || !effect) {
        // The box stays open and nothing is drawn: another box may be tried.
        engine::Debug::LogError("GameWorldLotteryResultPanel: the box-opening effect did not load");
        // The effect loaded but its box is gone, so the copy has no place to be and is removed
        // here.
        if (effect) engine::Object::Destroy(effect);
        return;
    }
    effect->transform()->SetLocalScale(engine::Vector3(100, 100, 100));
    // Checked again because time has passed since the press. A draw always moves the state away
    // from lottery, so one turn cannot pay twice.
    if (!leaving_ && _state == State::lottery) Draw(opened);
}

void GameWorldLotteryResultPanel::Draw(engine::GameObject* opened) {
    const auto row = lottery();
    if (!row) return;
    TrackParams params = {{"newyear_lev", std::to_string(starWarLevelIndex)}};
    // An empty list of small prizes also leads to the grand prize, which lets DrawSmallPrize pick
    // a row without checking for an empty list.
    if (DrawIsBig(*row, GameManager::newyearLotteryTimes()) || row->smallRewardsList.empty())
        DrawBigPrize(opened, params);
    else
        DrawSmallPrize(opened, params);
    // Sent after the branch, since that adds the reward type and id to the parameters.
    GameManager::Track("gt_newyear_reward", params);
    SDKController::ShowFullPageAd(0.75f);
}

// Relies on Draw having checked the row. It leads straight to the choice of the next run, so no
// extra box is offered after a grand prize.
void GameWorldLotteryResultPanel::DrawBigPrize(engine::GameObject* opened, TrackParams& params) {
    const auto row = lottery();
    auto* icon = OrukUtils::FindComponent<engine::Image>(opened, "icon");
    auto* count = OrukUtils::FindComponent<engine::Text>(opened, "count");
    if (icon) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform()))
            rect->SetAnchoredPosition(engine::Vector2(0, 0));
    }
    // Gems replace the motorcycle when it is already owned or was not found in the shop.
    if (!motorData || motorData->getted) {
        PanelSprites::Set(icon, "boxdiamond", "game_diamond5");
        GameManager::FlyGemFrom(icon ? icon->transform() : opened->transform());
        GameManager::AddGem(row->gemReward, "lottery");
        if (count) count->text = "+" + std::to_string(row->gemReward);
    } else {
        if (icon && motorData->template_) {
            PanelSprites::Set(icon, motorData->template_->icon.c_str(), nullptr);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform()))
                rect->SetSizeDelta(engine::Vector2(250, 250));
        }
        // A motorcycle has no amount to show, so the count is hidden instead of being set.
        if (count) count->gameObject()->SetActive(false);
        motorData->Get("lottery");
        engine::Debug::Log("lottery");
        ShopManager::Instance().SetSelectedMotorcycle(motorData);
    }
    SetState(State::tryPlayAgain);
    // Starts a new cycle: the chance of the next draw is worked out from 0 small prizes again.
    GameManager::SetNewyearLotteryTimes(0);
    SetText("probabilityTips", GameManager::GetText("@29017"));
    params.emplace_back("newyear_rewardType", "bigreward");
    params.emplace_back("newyear_rewardid", "none");
    if (ShareBox* share = SceneShareBox(gameObject())) share->Init(false, 1000, SharePlace::StarWarBigPrize, 0);
}

void GameWorldLotteryResultPanel::DrawSmallPrize(engine::GameObject* opened, TrackParams& params) {
    const auto& rows = lottery()->smallRewardsList;
    // The upper bound is exclusive, so with 4 rows the index runs from 0 to 3 and each row is
    // equally likely.
    const auto& prize = rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    // An empty row pays 0 and is treated as gems, so the draw still finishes and the state moves
    // on.
    const int amount = prize ? prize->count : 0;
    const bool coins = prize && prize->PaysCoins();
    auto* icon = OrukUtils::FindComponent<engine::Image>(opened, "icon");
    if (auto* count = OrukUtils::FindComponent<engine::Text>(opened, "count")) count->text = "+" + std::to_string(amount);
    PanelSprites::Set(icon, coins ? "boxcoin" : "boxdiamond", coins ? "game_coin3" : "game_diamond3");
    engine::Transform* from = icon ? icon->transform() : opened->transform();
    if (coins) {
        GameManager::FlyCoinFrom(from);
        GameManager::AddCoin(amount, "lottery");
    } else {
        GameManager::FlyGemFrom(from);
        GameManager::AddGem(amount, "lottery");
    }
    if (ShareBox* share = SceneShareBox(gameObject()))
        share->Init(coins, static_cast<int>(static_cast<float>(amount) * 0.3f), SharePlace::StarWarPrize, 0);
    // The first small prize offers one more box for a video. Once that was used, lotteryAddTimes_
    // is 1 and only the next run or leaving remains.
    SetState(lotteryAddTimes_ > 0 ? State::tryPlayAgain : State::tryLotteryAgain);
    // Must come before the refresh, which reads the saved counter: going from 4 to 5 in a cycle of
    // 10, the tip shows 5 and 10.
    GameManager::SetNewyearLotteryTimes(GameManager::newyearLotteryTimes() + 1);
    RefreshProbabilityTips();
    params.emplace_back("newyear_rewardType", "smallreward");
    params.emplace_back("newyear_rewardid", prize ? prize->key : std::string());
}

void GameWorldLotteryResultPanel::Leave(bool newRun) {
    // Set before anything else, so that presses and video outcomes arriving during the change of
    // scene are ignored.
    leaving_ = true;
    for (const char* name : {"nothanks", "getfreeLottery", "getfreeTryAgain", "challenge"})
        if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), name)) b->SetEnabled(false);
    // With newRun false no scene is entered here; the caller has to do that itself.
    if (newRun) GameScene::Enter(GameScene::SceneMode::newyear);
}

void GameWorldLotteryResultPanel::OnPressNothanks() {
    // There is no way out by this button before a box has been drawn, so a won prize is not
    // skipped by accident.
    if (leaving_ || _state == State::lottery) return;
    Leave(false);
    // The home scene is entered from the ad's callback. It captures nothing of the panel, so it
    // works even if the panel is gone by then.
    GameManager::PlayInterstitialAd(GameManager::eAdsTag::inter_newyear_end,
                                    [] { GameScene::Enter(GameScene::SceneMode::normal); });
}

void GameWorldLotteryResultPanel::OnPressLotteryAgain() {
    // A video that is still pending blocks another request, so repeated presses do not queue
    // several.
    if (leaving_ || _state != State::tryLotteryAgain || GameManager::rewardVideoPending()) return;
    engine::Ref<GameWorldLotteryResultPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_result_lottery_addtimes, [self](bool watched) {
        // A second or late outcome finds the state moved on and buys nothing.
        if (!self || !watched || self->leaving_ || self->_state != State::tryLotteryAgain) return;
        engine::Debug::Log("reward_game_result_lottery_addtimes");
        self->SetState(State::lottery);
        // Remembered for DrawSmallPrize, which then stops offering extra boxes: one per panel.
        ++self->lotteryAddTimes_;
    });
}

void GameWorldLotteryResultPanel::OnPressGetfreeAgain() {
    if (leaving_ || _state != State::tryPlayAgain || GameManager::rewardVideoPending()) return;
    engine::Ref<GameWorldLotteryResultPanel> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_game_result_lottery_playagain, [self](bool watched) {
        // Needs no check of the state: the first watched video sets leaving_ through Leave, and a
        // second outcome stops here.
        if (!self || !watched || self->leaving_) return;
        engine::Debug::Log("reward_game_result_lottery_playagain");
        // This button is offered when no challenges remain, so the clearing has to come before one
        // is used for the new run.
        GameManager::ClearChallengeTime();
        GameManager::UseChallenge();
        self->Leave(true);
    });
}

void GameWorldLotteryResultPanel::OnPressPlayAgain() {
    // Leave sets leaving_, so a double press uses up only one challenge.
    if (leaving_ || _state != State::tryPlayAgain) return;
    GameManager::UseChallenge();
    Leave(true);
}
