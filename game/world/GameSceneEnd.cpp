// The end of a run in GameScene: the death and its continue offer, the
// revival at the death spot, the finish and the result of each mode, and
// the trial offer that may stand before a normal run.
#include "activities/TaskBox.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/ShopManager.h"
#include "data/state/TaskManager.h"
#include "data/state/ThemeManager.h"
#include "dialogs/TokenBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/LoadingScene.h"
#include "framework/SampleSound2D.h"
#include "garage/GamePropertyPanel.h"
#include "garage/MotorTrialPanel.h"
#include "garage/MotorcycleScene.h"
#include "garage/WeaponScene.h"
#include "garage/WeaponTrialPanel.h"
#include "hud/DragToControlPanel.h"
#include "hud/GameWorldChallengeBossDeadPanel.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldDefeatBossPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldHPBar.h"
#include "hud/GameWorldLotteryResultPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/GameWorldStarWarDeadPanel.h"
#include "world/GameScene.h"
#include "world/GameSceneRules.h"
#include "world/GameWorldMap.h"
#include "base/EventController.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MotorcycleHost.h"

namespace {
// Loads this same scene again through the loading scene. The gem result, the ordinary result and a
// closed trial panel end here.
void ReloadScene() { LoadingScene::GotoScene(GameScene::kSceneName, GameScene::kLoadingSceneName); }
}  // namespace

// Engine time that has passed since playTimeRecord was set. The ordinary result and the gem result
// both take their run time from here, so they agree.
float GameScene::RunTime() const { return engine::Time::time() - playTimeRecord; }

// ---- death ---------------------------------------------------------------------

void GameScene::CountFailure() {
    // TriggerFailed calls this once per death, after its guards, so a second hit on a rider
    // already going down adds nothing.
    switch (sceneMode()) {
        case SceneMode::normal:
            ThemeManager::Instance().SetCurrentLevelfailedTimes(ThemeManager::Instance().currentLevelfailedTimes() + 1);
            break;
        case SceneMode::challenge:
            ChallengeManager::instance().SetCurrentLevelfailedTimes(
                ChallengeManager::instance().currentLevelfailedTimes() + 1);
            break;
        // These two modes share one counter, so a loss in either raises the same number.
        case SceneMode::newyear:
        case SceneMode::challenge_boss:
            GameManager::SetNewyearBeastCurrentLevelfailedTimes(GameManager::newyearBeastCurrentLevelfailedTimes() + 1);
            break;
    }
}

void GameScene::OnShowTaskPanelBeforeContinue() {
    // Time is eased down to 0 while the offer is up. TriggerFailed calls this step by its name,
    // one second after the death.
    GameManager::SetTimeScale(0, 0.3f, 2);
    switch (sceneMode()) {
        case SceneMode::normal: {
            // The distance is measured on the wreck, which stays in deadHost until Revive destroys
            // it.
            if (TaskManager* tasks = TaskManager::Instance()) tasks->DriveMeters(MetresDriven(deadHost.get()));
            // The continue offer waits for the task box's callback. The callback tests its Ref to
            // the scene first, since the scene may be gone by the time the box answers.
            TaskBox::CreateWhenHasCompletedTask(PopupLayer(), [self = engine::Ref<GameScene>(this)] {
                if (self) self->OnShowContinuePanel();
            });
            // Revive hides this bar again when the player goes on.
            if (TokenBox* bar = TokenBox::instance()) bar->Show();
            break;
        }
        case SceneMode::challenge: OnShowChallengeContinuePanel(); break;
        case SceneMode::newyear: OnShowNewyearContinuePanel(); break;
        case SceneMode::challenge_boss: OnShowChallengeBossContinuePanel(); break;
    }
}

// Distance along z from the start line, cut to whole units: with hostStartPosZ at 10 and the
// motorcycle at 253.7, the result is 243. Sideways movement doesn't count, and without a
// motorcycle it is 0.
int GameScene::MetresDriven(const engine::GameObject* motorcycle) const {
    if (!motorcycle) return 0;
    return static_cast<int>(motorcycle->transform()->position().z - hostStartPosZ);
}

void GameScene::OnShowContinuePanel() {
    engine::Ref<GameScene> self(this);
    // The comparison with "AI" relies on the exact cause that OnHostBeAttacked passes to
    // TriggerFailed; a death by walker, car or death zone gives false. Of the two callbacks, the
    // first brings the rider back and the second just tracks what the player chose.
    GameWorldDeadPanel::Create(
        PopupLayer(), GameManager::GetDefeatPlayerRewards(killPlayerCount, CoinMul(false)), deathType == "AI",
        [self](const std::string& behavior) {
            if (self) self->Revive(behavior);
        },
        [self](const std::string& behavior) {
            if (self) self->TrackContinueOutcome(behavior);
        });
}

void GameScene::OnShowChallengeContinuePanel() {
    // The level info is taken down here, which is why Revive doesn't hide it again for this mode.
    ShowLevelInfo(false);
    engine::Ref<GameScene> self(this);
    GameWorldOneLifeDeadPanel::Create(
        PopupLayer(),
        [self] {
            // This offer's revive callback carries no argument, unlike those of the normal and
            // newyear offers.
            if (self) self->Revive("");
        },
        [self](const std::string& behavior) {
            if (self) self->TrackContinueOutcome(behavior);
        });
}

void GameScene::OnShowNewyearContinuePanel() {
    engine::Ref<GameScene> self(this);
    GameWorldStarWarDeadPanel::Create(
        PopupLayer(),
        [self](const std::string& behavior) {
            if (self) self->Revive(behavior);
        },
        [self](const std::string& behavior) {
            if (self) self->TrackContinueOutcome(behavior);
        });
}

void GameScene::OnShowChallengeBossContinuePanel() {
    engine::Ref<GameScene> self(this);
    GameWorldChallengeBossDeadPanel::Create(
        PopupLayer(),
        [self] {
            if (self) self->Revive("");
        },
        [self](const std::string& behavior) {
            if (self) self->TrackContinueOutcome(behavior);
        });
}

// ---- completion ------------------------------------------------------------------

void GameScene::OnShowRateInGame() {
    // The rating step stands before the result: tasks and rewards are settled when its callback
    // comes, not earlier.
    GameManager::RateInGame([self = engine::Ref<GameScene>(this)] {
        if (self) self->OnShowTaskPanelBeforeResult();
    });
}

void GameScene::OnShowGemResult() {
    // Ends bonus and boss levels in place of the ordinary result panel. The callback captures
    // nothing of the scene, so it needs no check that the scene is still there.
    GameWorldGemResultPanel::Create(PopupLayer(), currentLevel, continueTimes, RunTime(), gemRewardCount,
                                    [](GameWorldGemResultPanel*) {
                                        ThemeManager::Instance().CompleteGame();
                                        ReloadScene();
                                    });
}

void GameScene::OnShowChallengeResult() {
    // No callback is passed, so what follows the result is up to the panel. Task progress and
    // CompleteGame belong to the normal mode's path and aren't touched here.
    GameWorldOneLifeResultPanel::Create(PopupLayer());
    TrackModeWon();
}

void GameScene::OnShowNewyearLotteryResult() {
    GameWorldLotteryResultPanel::Create(PopupLayer());
    TrackModeWon();
}

void GameScene::OnShowChallengeBossResult() { GameWorldDefeatBossPanel::Create(PopupLayer()); }

void GameScene::OnResultPanelDone(GameWorldResultPanel* sender) {
    // The level is completed before either way out, so it counts whether the scene reloads or the
    // player goes on to the garage.
    ThemeManager::Instance().CompleteGame();
    // Set when the player rode this run with a trial item. Without one the scene simply reloads;
    // with one the item is offered once more, this time to keep.
    if (!lastTrialShopData) {
        ReloadScene();
        return;
    }
    if (sender) engine::Object::Destroy(sender->gameObject());
    // A shared copy, because the callback below keeps the item for as long as the panel needs it,
    // apart from the scene's own member.
    const auto item = lastTrialShopData;
    const bool isWeapon = std::dynamic_pointer_cast<ShopDataWeapon>(item) != nullptr;
    // Both branches are cast to the base class because the conditional operator needs one common
    // type for the two panel pointers.
    TrialPanel* panel = isWeapon ? static_cast<TrialPanel*>(WeaponTrialPanel::Create(PopupLayer()))
                                 : static_cast<TrialPanel*>(MotorTrialPanel::Create(PopupLayer()));
    panel->SetState(TrialPanel::State::get);
    panel->SetShopData(item);
    panel->onCallback.Add([item, isWeapon](bool isClose) {
        // Closing the panel means no interest: back to the game scene. Any other answer leads to
        // the garage scene for that kind of item.
        if (isClose) {
            ReloadScene();
            return;
        }
        if (isWeapon) {
            // The selection is written before the scene change, so that the garage scene can open
            // on this item.
            WeaponScene::selected() = std::dynamic_pointer_cast<ShopDataWeapon>(item);
            LoadingScene::GotoScene("WeaponScene", GameScene::kLoadingSceneName);
        } else {
            MotorcycleScene::selected() = std::dynamic_pointer_cast<ShopDataMotorcycle>(item);
            LoadingScene::GotoScene("MotorcycleScene", GameScene::kLoadingSceneName);
        }
    });
}

void GameScene::TriggerFailed(const std::string& cause) {
    // All causes of death meet here: AI, boss, walker, car and death zone. The first one wins,
    // because isDying turns later ones away until Revive clears it.
    MotorcycleHost* motor = host.get();
    // A won run is not lost to a shot still in flight: its result panel is up.
    if (!motor || !motor->driver() || isDying || isCompleted) return;
    isDying = true;
    CountFailure();
    // Stops the speed lines and the engine sound, which would otherwise run on behind the death
    // scene.
    OnHostAccelerate(false);
    if (hpbar) hpbar->Hide();
    UnregistScreenEvent();
    if (isBulletTiming) CloseBulletTimeOnDeath();
    // Time drops to a quarter at once, and the next call eases it back to 1, so the crash plays in
    // slow motion.
    engine::Time::SetTimeScale(0.25f);
    GameManager::SetTimeScale(1, 0.3f, 0.5f);
    deathType = cause;
    // Noted now, while the motorcycle still exists; Revive destroys it and makes another.
    deathRank = motor->rank;
    // The camera moves over to the rider's body. If no pelvis is found it keeps the target it had.
    if (engine::Transform* pelvis = FindPelvis(motor)) FollowTarget(pelvis);
    deadHost = motor->gameObject();
    HidePause();
    // The delay leaves time to see the crash, and lets a boss that falls meanwhile still turn the
    // death into a win. OnGameCompleted looks this call up by the same string, so the name must
    // stay equal in both methods.
    Invoke("OnShowTaskPanelBeforeContinue", 1.0f);
}

void GameScene::Revive(const std::string& behavior) {
    engine::GameObject* dead = deadHost.get();
    // The position has to be read before the wreck is destroyed on the next line. If there is no
    // wreck, the rider comes back at the origin.
    const engine::Vector3 at = dead ? dead->transform()->position() : engine::Vector3(0, 0, 0);
    if (dead) engine::Object::Destroy(dead);
    deadHost = nullptr;
    // Must be cleared before the end of this method: OnGameCompleted turns away a rider who is
    // dying with no offer pending, and so would refuse the waiting win.
    isDying = false;
    // x and z are kept, but y goes back to 0, so a rider who fell or was thrown up starts at
    // ground level.
    host = CreateHost(engine::Vector3(at.x, 0, at.z));
    MotorcycleHost* motor = host.get();
    // Reviving on the spot would put the rider back at the death zone, so in normal mode the new
    // motorcycle is moved to a jump platform. The flag is cleared so that a later, ordinary death
    // revives in place.
    if (sceneMode() == SceneMode::normal && isStrikedDeathZone) {
        if (motor) motor->transform()->SetPosition(DeathZoneRevivalPoint(motor->transform()->position(), at.x));
        isStrikedDeathZone = false;
    }
    // Every revival: after a cliff fall the follow camera stopped following.
    EventController::stopFollowCameraEvent().Invoke(false);
    if (motor) {
        motor->Play();
        motor->StartFrenzy(99999);
    }
    SetCameraFarView();
    DragToControlPanel::Show();
    // Takes down the token bar that the normal mode's offer brought up, along with the level info.
    if (sceneMode() == SceneMode::normal || sceneMode() == SceneMode::newyear) {
        ShowLevelInfo(false);
        if (TokenBox* bar = TokenBox::instance()) bar->Hide();
    }
    // Gives back the screen input that TriggerFailed took away.
    RegistScreenEvent();
    gamePause = true;
    isContinue = true;
    // Both the gem result and the ordinary result panel receive this count.
    continueTimes += 1;
    TrackRevival(behavior);
    if (IsBossLevel() && (!boss || !boss->alive())) OnGameCompleted();  // beaten while the rider was down
}

// Finds the platform nearest to the given point by straight distance, in any direction, and
// returns a point 35 units short of it on z. With platforms at z 400 and 900 and a death at z 430,
// the first wins (30 against 470, if x and y match) and the rider starts at z 365, which leaves a
// run-up. x stays that of the death.
engine::Vector3 GameScene::DeathZoneRevivalPoint(const engine::Vector3& from, float deadX) const {
    const MapUnitJumpPlatform* nearest = nullptr;
    float best = 0;
    for (MapUnitJumpPlatform* platform : gameObject()->GetComponentsInChildren<MapUnitJumpPlatform>(false)) {
        const float d = engine::Vector3::Distance(platform->transform()->position(), from);
        // The first platform is taken without a comparison, since best holds no real distance yet.
        // On a tie the one found first stays.
        if (!nearest || d < best) {
            nearest = platform;
            best = d;
        }
    }
    // Without a platform behind the zone the motorcycle revives where it died.
    if (!nearest) return engine::Vector3(deadX, 0, from.z);
    return engine::Vector3(deadX, 0, nearest->transform()->position().z - 35.0f);
}

void GameScene::OnGameCompleted() {
    // The win is handled once, however often it is reported.
    if (isCompleted) return;
    if (isDying) {
        // The boss fell while the rider was going down. Before the continue
        // offer is up the win stands; once it is up the win waits for the
        // revival (Revive completes the run).
        if (!IsInvoking("OnShowTaskPanelBeforeContinue")) return;
        CancelInvoke("OnShowTaskPanelBeforeContinue");
        isDying = false;
    }
    // From here on TriggerFailed refuses any death, so the rider can't lose during the second
    // before the result.
    isCompleted = true;
    SampleSound2D::PlayEffect("1031");
    GameManager::PlayITOEffect("victory", children_.GetTransform("MainCamera"), 3.0f);
    HideLevelTip();
    UnregistScreenEvent();
    SetCameraNearView();
    if (GameWorldMap* worldMap = map()) worldMap->Stop();
    if (hpbar) hpbar->Hide();
    ShowLevelInfo(false);
    HidePause();
    if (host) host->StartFrenzy(5);
    // The rules give the name of the method that ends this mode, and it is called by that name a
    // second later. A renamed step must be renamed in the rules as well.
    Invoke(GameSceneRules::CompletionStep(static_cast<int>(sceneMode())), 1.0f);
}

void GameScene::OnShowTaskPanelBeforeResult() {
    // Urgent task rewards are taken first, before the ordinary tasks are reported and any panel
    // opens.
    TakeUrgentTaskRewards();
    if (TokenBox* bar = TokenBox::instance()) bar->Show();
    MotorcycleHost* motor = host.get();
    // All progress is reported before the task box is created, because the box shows up for tasks
    // that are completed by then.
    if (TaskManager* tasks = TaskManager::Instance(); tasks && motor) {
        tasks->Pass();
        if (motor->HPProgress() >= 1) tasks->PassWithFullBlood();
        // Ranks count from 0, so 0 is first place.
        if (motor->rank == 0) tasks->Win();
        tasks->GetCoin(GameManager::GetRewards(killPlayerCount, killVehicleCount, motor->rank, CoinMul(true)));
        tasks->DriveMeters(MetresDriven(motor->gameObject()));
    }
    // Bonus and boss levels end with the gem panel, other types with the ordinary result.
    const bool gems = currentLevel->type == LevelType::bonus || currentLevel->type == LevelType::boss;
    TaskBox::CreateWhenHasCompletedTask(PopupLayer(), [self = engine::Ref<GameScene>(this), gems] {
        if (!self) return;
        if (gems)
            self->OnShowGemResult();
        else
            self->OnShowResultPanel();
    });
}

void GameScene::OnShowResultPanel() {
    MotorcycleHost* motor = host.get();
    GameWorldResultPanel::Create(PopupLayer(), RunTime(), continueTimes, gemRewardCount, motor ? motor->rank : 0,
                                 killPlayerCount, killVehicleCount, CoinMul(true), motor,
                                 [self = engine::Ref<GameScene>(this)](GameWorldResultPanel* sender) {
                                     if (self) self->OnResultPanelDone(sender);
                                 });
}

// ---- the trial offer -------------------------------------------------------------

void GameScene::TriggerTrialPanel() {
    // playTimes counts from 0, so the level about to be played is one more: with playTimes 6, n is
    // 7.
    const int n = ThemeManager::Instance().playTimes + 1;
    const RecommendType recommend = currentLevel->EffectiveRecommend();
    std::shared_ptr<ShopData> item;
    // One offer per level at most. Once 7 has been stored, a reload before level 7 is passed
    // brings no second offer.
    if (LastShowTrialLevel() != n && recommend != RecommendType::empty) {
        ShopManager& shop = ShopManager::Instance();
        std::shared_ptr<ShopData> weapon = Shared(shop.weapons, shop.trialWeapon());
        std::shared_ptr<ShopData> motor = Shared(shop.motorcycles, shop.trialMotor());
        SetLastShowTrialLevel(n);
        // The recommended kind comes first and the other one fills in when it is missing: with a
        // weapon recommended but none to try, the motorcycle is offered. If both are missing, item
        // stays null.
        item = recommend == RecommendType::weapon ? (weapon ? weapon : motor) : (motor ? motor : weapon);
    }
    // Stored even when null, so that no item of an earlier offer is left for OnResultPanelDone to
    // find.
    lastTrialShopData = item;
    // Without an offer the motorcycle is made at once. With one, it is made in OnTrialCallback,
    // when the player's answer is known.
    if (!item) {
        host = CreateHost(engine::Vector3(0, 0, 0));
        return;
    }
    TrialPanel* panel = nullptr;
    if (auto weapon = std::dynamic_pointer_cast<ShopDataWeapon>(item)) {
        panel = WeaponTrialPanel::Create(PopupLayer());
        // The ad state is the default. It also stays when there is no config or the weapon isn't
        // in TrialWeaponList.
        TrialPanel::State state = TrialPanel::State::trialAds;
        const auto config = GameManager::config();
        if (config) {
            for (const auto& row : config->TrialWeaponList)
                if (row == weapon->template_) state = TrialPanel::State::trial;
        }
        // The index moves on just for weapons from the list; an offer in the ad state leaves it
        // where it is.
        if (state == TrialPanel::State::trial)
            ShopManager::Instance().SetTrialWeaponIndex(ShopManager::Instance().trialWeaponIndex() + 1);
        panel->SetState(state);
    } else {
        panel = MotorTrialPanel::Create(PopupLayer());
        panel->SetState(TrialPanel::State::trialAds);
    }
    // Covers the home page while the offer is up; OnTrialCallback uncovers it.
    HideBottomUI(true);
    panel->SetShopData(item);
    panel->onCallback.Add([self = engine::Ref<GameScene>(this)](bool isClose) {
        if (self) self->OnTrialCallback(isClose);
    });
}

void GameScene::OnTrialCallback(bool isClose) {
    ShowBottomUI();
    TrackTrialOffer();
    // Clearing a declined item has two effects: both casts below fail, so the panel shows the
    // player's own choice, and the run later ends with a plain reload instead of an offer to keep
    // the item.
    if (isClose) lastTrialShopData = nullptr;
    host = CreateHost(engine::Vector3(0, 0, 0));
    // InitNormalMode creates this panel just for some play counts, so it may not exist.
    if (!gamePropertyPanel) return;
    // The player's own weapon and motorcycle are the starting point. The trial item replaces one
    // of them, and the flag that goes with it marks which one is on trial.
    auto weapon = SelectedWeapon();
    auto motor = SelectedMotorcycle();
    bool weaponTrial = false;
    bool motorTrial = false;
    if (auto w = std::dynamic_pointer_cast<ShopDataWeapon>(lastTrialShopData)) {
        weapon = w;
        weaponTrial = true;
    } else if (auto m = std::dynamic_pointer_cast<ShopDataMotorcycle>(lastTrialShopData)) {
        motor = m;
        motorTrial = true;
    }
    gamePropertyPanel->SetDataWeapon(weapon, weaponTrial, motor, motorTrial);
}
