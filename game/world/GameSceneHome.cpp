// The home page of GameScene: what shows for the play count, the buttons,
// the guide fingers and red dots, and covering the page while a popup is up.
#include "activities/ChallengeBossPanel.h"
#include "activities/DailySharePanel.h"
#include "activities/OneLifePanel.h"
#include "activities/SigninPage.h"
#include "activities/StarWarPanel.h"
#include "activities/TaskBox.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "data/state/ThemeManager.h"
#include "dialogs/RealNameBox.h"
#include "dialogs/SettingPage.h"
#include "dialogs/Tips.h"
#include "dialogs/TokenBox.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "garage/GamePropertyPanel.h"
#include "garage/MysticShopPanel.h"
#include "services/MoreGameManager.h"
#include "services/SDKController.h"
#include "world/GameScene.h"
#include "world/GameSceneRules.h"
#include "world/MotorcycleHost.h"

namespace {
const engine::Color kLockedGrey(0.5f, 0.5f, 0.5f, 1.0f);

// The result is null when there is no config or it has no constants, so callers must test it
// before use.
std::shared_ptr<const ConstantTemplate> Constants() {
    const auto config = GameManager::config();
    return config ? config->constant : nullptr;
}

}  // namespace

std::shared_ptr<ShopDataWeapon> GameScene::SelectedWeapon() {
    ShopManager& shop = ShopManager::Instance();
    return Shared(shop.weapons, shop.selectedWeapon());
}

std::shared_ptr<ShopDataMotorcycle> GameScene::SelectedMotorcycle() {
    ShopManager& shop = ShopManager::Instance();
    return Shared(shop.motorcycles, shop.selectedMotorcycle());
}

void GameScene::InitNormalMode() {
    ShowSetting();
    RegistHomePageButtonEvent();
    const int a = ThemeManager::Instance().playTimes;
    const auto constant = Constants();
    // What the page shows is decided in one place, from the play count and the constants. The
    // constants may be null here, so the rules have to cope with that.
    const GameSceneRules::HomePage page = GameSceneRules::HomePageFor(a, constant.get());
    // Some play counts have no attribute panel, so the other methods test gamePropertyPanel before
    // they use it.
    if (page.attributePanel) {
        gamePropertyPanel = GamePropertyPanel::Create(
            children_.GetTransform("MainPage"),
            [this](ShopDataWeapon* weapon, ShopDataMotorcycle* motor) { OnLevelUpgrade(weapon, motor); },
            [this](ShopDataWeapon* weapon) { OnRecommendWeapon(weapon); },
            [this](ShopDataMotorcycle* motor) { OnRecommendMotor(motor); });
        gamePropertyPanel->SetDataWeapon(SelectedWeapon(), false, SelectedMotorcycle(), false);
    }
    children_.SetActive("signinBtn", page.signin);
    children_.SetActive("taskBtn", page.task);
    children_.SetActive("exchangeBtn", page.exchange);
    children_.SetActive("challengeBtn", page.challengeShown);
    children_.SetActive("newyearBtn", page.newyearShown);
    activeChallengeBtn = page.challengeActive;
    // A locked button that is shown stays clickable. It turns grey, and a click brings a tip with
    // the level that opens it.
    if (!activeChallengeBtn) Grey("challengeBtn");
    activeNewyearBtn = page.newyearActive;
    if (!activeNewyearBtn) Grey("newyearBtn");
    const bool bossShown = ChallengeBossPanel::GetUnlockBossCount() > 0;
    children_.SetActive("challengeBossBtn", bossShown);
    ShowGuideFinger(bossShown);
    // The dot appears just on an unlocked button, so it never points to something that can't be
    // opened.
    if (GameManager::isFullChallengeTimes() && activeNewyearBtn) ShowDotHint(children_.GetTransform("newyearBtn"));
    if (ChallengeBossPanel::enterNormalOpen()) OnClickChallengeBoss();
    // Challenge rewards that are waiting come before everything below, so there is no trial offer
    // on this visit. Each way through this method makes the motorcycle once, so a new branch must
    // do it too.
    if (ChallengeManager::instance().state() == ChallengeManager::State::rewards) {
        host = CreateHost(engine::Vector3(0, 0, 0));
        ShowChallengePanel();
        return;
    }
    if (a > 0) {
        if (page.hideDragHint) children_.SetActive("dragTooPlay", false);
        MoreGameManager::Instance()->ShowWithSite("Moregame_home", "UI/Prefabs/MoreGame",
                                                  children_.GetTransform("MoreGameNode"));
        // On the first visit after a played level this is still false: the tasks are brought to
        // notice and the flag is set. Later visits get the trial offer instead.
        if (HasDisplayTaskPanel()) {
            // No CreateHost on this path, because the offer makes the motorcycle itself, at once
            // or after the player's answer.
            TriggerTrialPanel();
            return;
        }
        SetHasDisplayTaskPanel(true);
        host = CreateHost(engine::Vector3(0, 0, 0));
        // After one game the task button just gets a red dot; from two games on the task box opens
        // by itself.
        if (a > 1)
            OnClickTask();
        else
            ShowDotHint(children_.GetTransform("taskBtn"));
        return;
    }
    host = CreateHost(engine::Vector3(0, 0, 0));
}

void GameScene::Grey(const char* name) {
    // Image and shadow are tinted separately, and a button that lacks one of them is still greyed
    // by the other.
    if (auto* image = ChildComponent<engine::Image>(name)) image->color = kLockedGrey;
    if (auto* shadow = ChildComponent<engine::Shadow>(name)) shadow->effectColor = kLockedGrey;
}

void GameScene::ShowGuideFinger(bool bossShown) {
    // At most one finger shows, in the order upgrade, challenge, newyear, boss. A guide that is
    // still open holds back those after it even while its own button is locked: with the challenge
    // guide open and its button locked, no finger shows at all.
    const bool upgrade = GameManager::guideFirstUpgrade();
    const bool challenge = GameManager::guideFirstClickChallenge();
    const bool newyear = GameManager::guideFirstClickNewyearBeast();
    if (bossShown && !challenge && !upgrade && !newyear && GameManager::guideFirstClickChallengeBoss())
        challengeBossFingerHint = GameManager::ShowFingerHint(children_.GetTransform("challengeBossBtn"));
    if (activeNewyearBtn && !challenge && !upgrade && newyear)
        starWarFingerHint = GameManager::ShowFingerHint(children_.GetTransform("newyearBtn"));
    if (activeChallengeBtn && challenge && !upgrade)
        challengeFingerHint = GameManager::ShowFingerHint(children_.GetTransform("challengeBtn"));
}

namespace {
// Ties a child of the page to the method that handles its click.
struct HomeButton {
    const char* name;
    void (GameScene::*handler)();
};
// Adding and removing both walk this table, so a button entered here is bound and released without
// further code. A name with no button on the page is skipped.
constexpr HomeButton kHomeButtons[] = {
    {"signinBtn", &GameScene::OnClickSignin},         {"taskBtn", &GameScene::OnClickTask},
    {"shieldBtn", &GameScene::OnClickShield},         {"realNameBtn", &GameScene::OnClickRealNameVerified},
    {"oppoEnter", &GameScene::OnClickOppoEnter},      {"exchangeBtn", &GameScene::OnClickExchange},
    {"dailyShareBtn", &GameScene::OnPressDailyShare}, {"playWithFriendBtn", &GameScene::OnPressFriends},
    {"desktopBtn", &GameScene::OnPressDesktop},       {"newyearBtn", &GameScene::OnClickStarWar},
    {"challengeBtn", &GameScene::OnClickChallenge},   {"challengeBossBtn", &GameScene::OnClickChallengeBoss},
};
}  // namespace

void GameScene::RegistHomePageButtonEvent() {
    // Removing first lets this run twice without a click being handled twice.
    UnregistHomePageButtonEvent();
    for (const HomeButton& b : kHomeButtons)
        if (auto* button = ChildComponent<CustomButton>(b.name)) button->onClick.Add(this, b.handler);
}

void GameScene::UnregistHomePageButtonEvent() {
    for (const HomeButton& b : kHomeButtons)
        if (auto* button = ChildComponent<CustomButton>(b.name)) button->onClick.Remove(this, b.handler);
}

void GameScene::HideHomePage() {
    // The handlers are released along with the page. HideBottomUI just covers the page for a while
    // and leaves them bound.
    UnregistHomePageButtonEvent();
    children_.SetActive("MainPage", false);
}

void GameScene::HideBottomUI(bool hideTokenBox) {
    ShowLevelInfo(false);
    // Popups that need the token bar pass false and keep it in view. ShowBottomUI brings it back
    // in either case.
    if (hideTokenBox)
        if (TokenBox* bar = TokenBox::instance()) bar->Hide();
    children_.SetActive("MainPage", false);
    children_.SetActive("ConcealPage", true);
    HideSetting();
}

// Undoes HideBottomUI. Popups that cover the page must call it when they close, or the home page
// stays hidden.
void GameScene::ShowBottomUI() {
    ShowLevelInfo(true);
    if (TokenBox* bar = TokenBox::instance()) bar->Show();
    children_.SetActive("MainPage", true);
    children_.SetActive("ConcealPage", false);
    ShowSetting();
}

void GameScene::ShowDotHint(engine::Transform* parent) {
    if (!parent) return;
    auto load = OrukUtils::GetTempHandle("UI/Prefabs/HomeDotHint");
    // The prefab arrives later, so the callback holds a Ref to the button and gives up if the
    // button is gone by then.
    load->Completed([target = engine::Ref<engine::Transform>(parent)](engine::PrefabLoad& op) {
        if (!target) return;
        engine::GameObject* dot = op.result ? engine::Instantiate(op.result, target.get())
                                            : engine::GameObject::Create("HomeDotHint", target.get());
        // HideDotHint searches for exactly this name, and an instance of the prefab needn't carry
        // it by itself.
        if (dot) dot->name = "HomeDotHint";
    });
}

void GameScene::HideDotHint(engine::Transform* parent) {
    if (!parent) return;
    if (engine::GameObject* dot = OrukUtils::FindGameObjectByName(parent->gameObject(), "HomeDotHint"))
        engine::Object::Destroy(dot);
}

// ---- button handlers -----------------------------------------------------------

void GameScene::OnClickSetting() {
    // Outside normal mode the same button leads back to normal mode instead of opening the
    // settings.
    if (sceneMode() != SceneMode::normal) {
        Enter(SceneMode::normal);
        return;
    }
    HideBottomUI(true);
    SettingPage::Create(PopupLayer(), [self = engine::Ref<GameScene>(this)] {
        if (self) self->ShowBottomUI();
    });
}

void GameScene::OnClickGoback() { Enter(SceneMode::normal); }

void GameScene::OnClickSignin() {
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::signin);
    HideBottomUI(false);
    engine::Ref<GameScene> self(this);
    SigninPage::Create(
        PopupLayer(),
        [self] {
            if (self) self->ShowBottomUI();
        },
        [self](bool isWeapon) {
            // A reward may change what the player rides or carries, so the page is brought up to
            // date while the panel is still open.
            if (self) self->OnItemChanged(isWeapon);
        });
}

void GameScene::OnItemChanged(bool isWeapon) {
    // The motorcycle in the scene is renewed first, even when there is no property panel to
    // update.
    RefreshHost();
    if (!gamePropertyPanel) return;
    // Just the half that changed is read again; the other keeps its data, which may be a trial
    // item.
    if (isWeapon)
        gamePropertyPanel->shopDataWeapon = SelectedWeapon();
    else
        gamePropertyPanel->shopDataMotorcycle = SelectedMotorcycle();
    gamePropertyPanel->RefreshButtons();
}

void GameScene::OnClickTask() {
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::task);
    HideDotHint(children_.GetTransform("taskBtn"));
    HideBottomUI(false);
    TaskBox::Create(PopupLayer(), [self = engine::Ref<GameScene>(this)] {
        if (self) self->ShowBottomUI();
    });
}

void GameScene::OnClickShield() {
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_shield, [self = engine::Ref<GameScene>(this)](bool ok) {
        // Nothing is granted and the button stays if the video wasn't seen through or the scene is
        // gone.
        if (!self || !ok) return;
        SampleSound2D::PlayEffect("1033");
        self->children_.SetActive("shieldBtn", false);
        if (self->host) self->host->AppendShield();
    });
}

void GameScene::OnClickRealNameVerified() { RealNameBox::Show(); }

void GameScene::OnClickOppoEnter() {
    engine::Debug::Log("GameScene: the channel's leisure page belongs to the host activity, which this build has not");
}

void GameScene::OnClickExchange() {
    HideBottomUI(false);
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::ceremony);
    engine::Ref<GameScene> self(this);
    MysticShopPanel::Create(
        PopupLayer(),
        [self] {
            if (self) self->ShowBottomUI();
        },
        [self] {
            // The shop reports weapon and motorcycle changes through two callbacks; the flag true
            // stands for a weapon, false for a motorcycle.
            if (self) self->OnItemChanged(true);
        },
        [self] {
            if (self) self->OnItemChanged(false);
        });
}

void GameScene::OnPressDailyShare() { DailySharePanel::Create(PopupLayer()); }
void GameScene::OnPressFriends() { SDKController::PlayWithFriend(); }

void GameScene::OnPressDesktop() {
    SDKController::CreateShortCut();
    // The flag first, saved: a crash after the gems must not bring the button (and its gems) back.
    engine::PlayerPrefs::SetInt(kDesktopKey, 1);
    engine::PlayerPrefs::Save();
    children_.SetActive("desktopBtn", false);
    GameManager::AddGem(50, "desktop");
    GameManager::FlyGemFrom(children_.GetTransform("desktopBtn"));
}

void GameScene::OnClickStarWar() {
    if (!activeNewyearBtn) {
        // The stored level counts from 0 and the tip counts from 1: a value of 4 is shown as level
        // 5. Without constants the tip says 1.
        const int level = Constants() ? Constants()->Home_Newyear_OpenLevel : 0;
        Tips::Show(GameManager::GetText("@18005", {level + 1}), 500, 32, 2);
        return;
    }
    if (starWarFingerHint) engine::Object::Destroy(starWarFingerHint.get());
    // Clearing the flag ends this guide for good and lets the boss finger have its turn the next
    // time ShowGuideFinger runs.
    GameManager::SetGuideFirstClickNewyearBeast(false);
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::newyear);
    HideBottomUI(true);
    StarWarPanel::Create(PopupLayer(), [self = engine::Ref<GameScene>(this)] {
        if (self) self->ShowBottomUI();
    });
}

void GameScene::OnClickChallenge() {
    if (!activeChallengeBtn) {
        const int level = Constants() ? Constants()->Home_Challenge_OpenLevel : 0;
        Tips::Show(GameManager::GetText("@18004", {level + 1}), 500, 32, 2);
        return;
    }
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::challenge);
    ShowChallengePanel();
}

// Opened by the button and also by InitNormalMode when rewards are waiting. The lock check and the
// click tracking therefore stay in OnClickChallenge, so that rewards can be collected without
// either.
void GameScene::ShowChallengePanel() {
    if (challengeFingerHint) engine::Object::Destroy(challengeFingerHint.get());
    // With this guide done, the newyear finger is next in line.
    GameManager::SetGuideFirstClickChallenge(false);
    HideBottomUI(false);
    engine::Ref<GameScene> self(this);
    OneLifePanel::Create(
        PopupLayer(),
        [self] {
            if (self) self->ShowBottomUI();
        },
        [self] {
            if (self) self->OnItemChanged(false);
        });
}

void GameScene::OnClickChallengeBoss() {
    // InitNormalMode may call this right after ShowGuideFinger, so the finger removed here can be
    // one that was just made.
    if (challengeBossFingerHint) engine::Object::Destroy(challengeBossFingerHint.get());
    GameManager::SetGuideFirstClickChallengeBoss(false);
    GameManager::TrackClickButton(GameManager::eTrackClickButtonType::challenge_boss);
    HideBottomUI(true);
    ChallengeBossPanel::Create(PopupLayer(), [self = engine::Ref<GameScene>(this)] {
        if (self) self->ShowBottomUI();
    });
}

// The button stays just as long as verification is still needed, and goes once it is done.
void GameScene::OnRealNameVerifiedChanged() { children_.SetActive("realNameBtn", GameManager::needRealNameVerified()); }
