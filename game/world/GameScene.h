#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "data/config/ConfigEnums.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "framework/SceneBase.h"
#include "world/CachedChildren.h"
#include "world/Boss.h"

class AttackCDTips;
class BossTemplate;
class GameWorldGunsight;
class GameWorldMap;
class StampMapRenderer;
class GameWorldHPBar;
class GameWorldLevelInfo;
class GamePropertyPanel;
class LevelTemplate;
class Motorcycle;
class MotorcycleHost;
class Rocket;
class GameWorldResultPanel;
class MapUnitDeathZone;
class MapUnitJumpPlatform;
class MapUnitVehicle;
class MapUnitWalker;
class ShopData;
class ShopDataMotorcycle;
class ShopDataWeapon;
class Theme;
class TreasureBox;
class UrgentTaskPanel;
namespace engine {
class Camera;
class Collider;
struct Collision;
class GameObject;
class ParticleSystem;
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace engine

// The controller of the scene "GameScene": before the first touch the home
// page (normal mode) or the pre-run screen of a special mode, after it the
// run. The mode is chosen by Enter before the scene is loaded anew.
//
// The class is split by concern: creation and shared operations
// (GameScene.cpp), the special modes' set-up (GameSceneSetup.cpp), the home
// page (GameSceneHome.cpp), the running race (GameSceneRun.cpp), the end of
// a run with revival and results (GameSceneEnd.cpp) and the run analytics
// (GameSceneTrack.cpp).
class GameScene : public SceneBase {
public:
    enum class SceneMode : int { normal = 0, challenge = 1, newyear = 2, challenge_boss = 3 };

    static void Declare(engine::ComponentDecl<GameScene>& d) { d.Name("GameScene").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kSceneName = "GameScene";
    static constexpr const char* kLoadingSceneName = "LoadingScene";

    // ---- statics (they survive scene reloads) -------------------------------
    // Stores the mode, stops the time-scale tween and loads the scene anew
    // through the loading scene (ignored while another switch runs).
    static void Enter(SceneMode mode);
    static SceneMode sceneMode();
    static void SetSceneMode(SceneMode mode);
    // The level being created or played is a boss level.
    static bool IsBossLevel();
    static void SetIsBossLevel(bool value);
    // The daily task box was opened automatically once in this process.
    static bool HasDisplayTaskPanel();
    static void SetHasDisplayTaskPanel(bool value);
    // Play count + 1 at which the trial offer was last shown.
    static int LastShowTrialLevel();
    static void SetLastShowTrialLevel(int value);
    static void ResetStaticsForTests();

    // The controller of the current scene, if any.
    static GameScene* Current();

    GameScene();
    // Copies (prefab instantiation) are defined where every held type is complete.
    GameScene(const GameScene& other);
    GameScene& operator=(const GameScene&) = delete;
    ~GameScene() override;

    Page page() const override { return Page::GameScene; }

    // ---- creation, destruction, shared operations (GameScene.cpp) -----------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Creates the player's motorcycle at `pos` (height 0) with the selected
    // (or trial) items and wires it to the scene.
    MotorcycleHost* CreateHost(engine::Vector3 pos);
    // Replaces the player's motorcycle after the home page changed its items.
    void RefreshHost();

    void ShowSetting();
    void HideSetting();
    void ShowGoback();
    void HideGoback();
    void ShowPause();
    void HidePause();
    void ShowButton(engine::RectTransform* rectTrans, bool show, float delay);

    // ---- special modes (GameSceneSetup.cpp) --------------------------------
    void InitOneLifeMode();
    void InitStarWarMode();
    void InitPKBossMode() { InitOneLifeMode(); }

    // ---- home page (GameSceneHome.cpp) --------------------------------------
    void InitNormalMode();
    void RegistHomePageButtonEvent();
    void UnregistHomePageButtonEvent();
    void HideHomePage();
    void HideBottomUI(bool hideTokenBox);
    void ShowBottomUI();
    void ShowDotHint(engine::Transform* parent);
    void HideDotHint(engine::Transform* parent);
    void OnClickSetting();
    void OnClickGoback();
    void OnClickSignin();
    void OnClickTask();
    void OnClickShield();
    void OnClickRealNameVerified();
    void OnClickOppoEnter();
    void OnClickExchange();
    void OnPressDailyShare();
    void OnPressFriends();
    void OnPressDesktop();
    void OnClickStarWar();
    void OnClickChallenge();
    void ShowChallengePanel();
    void OnClickChallengeBoss();
    void OnRealNameVerifiedChanged();

    // ---- the run (GameSceneRun.cpp) -----------------------------------------
    void RegistScreenEvent();
    void UnregistScreenEvent();
    void OnScreenTouchBegin(engine::PointerEventData& ped);
    void OnScreenDrag(engine::PointerEventData& ped);
    void OnScreenTouchEnd(engine::PointerEventData& ped);
    void PlayGame();
    void OnClickPause();
    void SetCameraFarView();
    void SetCameraNearView();
    void SetCameraBulletTime(bool enabled);
    void ShakeCamera(int tapticImpactType);
    void SetVignettingActive(bool enabled, float duration);
    void ShowCombKill(int comb);
    void OnSensitivityChanged();

    // ---- end of a run (GameSceneEnd.cpp) ------------------------------------
    void TriggerFailed(const std::string& deathType);
    void OnShowTaskPanelBeforeContinue();
    void OnShowContinuePanel();
    void OnShowChallengeContinuePanel();
    void OnShowNewyearContinuePanel();
    void OnShowChallengeBossContinuePanel();
    void OnGameCompleted();
    void OnShowRateInGame();
    void OnShowTaskPanelBeforeResult();
    void OnShowGemResult();
    void OnShowResultPanel();
    void OnShowChallengeResult();
    void OnShowNewyearLotteryResult();
    void OnShowChallengeBossResult();
    void TriggerTrialPanel();

    // Cached children of the layout, looked up by object name on first use.
    CachedChildren& children() { return children_; }
    engine::GameObject* Child(std::string_view name) { return children_.Get(name); }
    template <class T>
    T* ChildComponent(std::string_view name) {
        return children_.Get<T>(name);
    }
    engine::Transform* PopupLayer() { return children_.GetTransform("PopupLayer"); }
    engine::Transform* TopLayer() { return children_.GetTransform("TopLayer"); }
    GameWorldMap* map();
    engine::Camera* mainCamera();

    // ---- state ---------------------------------------------------------------
    std::shared_ptr<const LevelTemplate> currentLevel;
    std::shared_ptr<Theme> currentTheme;
    engine::Ref<GameWorldGunsight> gunsight;
    engine::Ref<MotorcycleHost> host;
    engine::Ref<Rocket> lastRocket;
    // The boss of a boss level (none elsewhere, or when its asset is missing).
    engine::Ref<Boss> boss;
    // The boss's asset is still loading: the run waits for it.
    bool bossLoading = false;
    engine::Ref<TreasureBox> lastTreasure;
    bool isBulletTiming = false;
    engine::Vector2 lastTouchScreenPoint;
    engine::Vector3 initCameraLocalPosition;
    engine::Vector3 initCameraLocalRotation;
    bool isGamePlaying = false;
    engine::Ref<GameWorldLevelInfo> levelInfo;
    engine::Ref<GameWorldHPBar> hpbar;
    engine::Ref<engine::GameObject> deadHost;
    engine::Ref<GamePropertyPanel> gamePropertyPanel;
    std::string deathType;
    int deathRank = 0;
    bool gamePause = false;
    bool isContinue = false;
    int killPlayerCount = 0;
    int killVehicleCount = 0;
    int continueTimes = 0;
    int gemRewardCount = 0;
    float playTimeRecord = 0;
    std::shared_ptr<ShopData> lastTrialShopData;
    engine::Ref<engine::ParticleSystem> accEffect;
    engine::Ref<AttackCDTips> attackCooldownTips;
    engine::Ref<UrgentTaskPanel> urgentTaskPanel;
    engine::Ref<Motorcycle> lastRevengedMotorcycle;
    float hostStartPosZ = 0;
    engine::Ref<engine::GameObject> challengeFingerHint;
    engine::Ref<engine::GameObject> starWarFingerHint;
    engine::Ref<engine::GameObject> challengeBossFingerHint;
    engine::Ref<StampMapRenderer> stampMapRenderer;
    bool activeChallengeBtn = false;
    bool activeNewyearBtn = false;
    bool hasRocket = false;
    bool isStrikedDeathZone = false;
    // The death of this motorcycle is being handled (two fatal contacts in
    // one frame must not run it twice).
    bool isDying = false;
    // How often the run started (PlayGame's work ran).
    int playGameCount = 0;

    // Handlers of the player's motorcycle, the map and the map units.
    void OnHangTimeEnter(MapUnitJumpPlatform* jumpingPlatform);
    void OnScreenTouchInHangTime(engine::PointerEventData& ped);
    void OnAttackTreasureCompleted(bool hitTheTarget);
    void OnHangTimeExit();
    void ExitBulletTime();
    void OnGetRocket(engine::Collider* other);
    // A challenge-boss revival's buff, once the new motorcycle exists.
    void AddBossRebirthBuff(ChallengeBoss_HostRebirthBuff buff);
    void OnHostBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int combo);
    void OnHostAccelerate(bool start);
    void OnHostTriggerAttack();
    void OnHostHitWalker();
    void OnHostStrikeAI(float stength);
    void OnHitObstacle();
    void OnHostStartJump();
    void OnGunAttackOver(float cd, int attackTimes);
    void OnAIBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int combo);
    void ExcuteUrgentTask(UrgentTaskType type);
    void TakeUrgentTaskRewards();

    // Revival after a continue (the continue panels' callback).
    void Revive(const std::string& behavior);
    // Where a motorcycle that died in a death zone revives: 35 units before
    // the nearest jump platform, at the x of the death, height 0.
    engine::Vector3 DeathZoneRevivalPoint(const engine::Vector3& from, float deadX) const;
    float RunTime() const;
    int lastCombKillRow = -1;
    bool isCompleted = false;
    bool mapSerialized = false;

    // The corner button is bound (tests and the home page).
    bool CornerButtonShown(const char* name);

    static constexpr const char* kDesktopKey = "OnClickDesktop";

private:
    void RegisterMethods();
    void SetUpRiders();
    void SetUpCurvedWorld();
    void CreateLevelInfo(engine::Transform* top);
    void ShowLevelInfo(bool shown);
    void BindStamps();
    void Grey(const char* name);
    void ShowGuideFinger(bool bossShown);
    void OnItemChanged(bool isWeapon);
    void OnLevelUpgrade(ShopDataWeapon* weapon, ShopDataMotorcycle* motor);
    void OnRecommendMotor(ShopDataMotorcycle* motor);
    void OnRecommendWeapon(ShopDataWeapon* weapon);
    static std::shared_ptr<ShopDataWeapon> SelectedWeapon();
    static std::shared_ptr<ShopDataMotorcycle> SelectedMotorcycle();
    void FillTexts();
    void SetUpChannelButtons();
    bool ChooseThemeAndLevel();
    void SetUpMap();
    void SetUpHud();
    void SetUpBoss();
    void OnBossAssetReady(const std::shared_ptr<const BossTemplate>& row, bool loaded);
    void SetUpStamps();
    void BindStaticEvents();
    void UnbindStaticEvents();
    void BindCornerButton(const char* name, void (GameScene::*handler)(), bool show);
    static bool BackKeyReleased();
    void ResumeAfterPause();
    void WireHost(MotorcycleHost* motor);
    void PlaceHomeCamera(const MotorcycleHost* motor);
    void OnTreasureEntered();
    void ShowRevengeBanner();
    void ShowLevelTip();
    void HideLevelTip();
    void PlayBoss();
    void SortRanks();
    void MarkRevengeRider();
    void AimBossAt(Motorcycle* motor);
    void ShowBossOnLevelInfo();
    void MoveCamera(const engine::Vector3& position, const engine::Vector3& rotation, float duration, bool unscaled);
    void CountFailure();
    int MetresDriven(const engine::GameObject* motorcycle) const;
    float CoinMul(bool withGrade) const;
    int HostRank() const;
    float BossHPFraction() const;
    void CloseBulletTimeOnDeath();
    engine::Transform* FindPelvis(Motorcycle* motorcycle) const;
    void FollowTarget(engine::Transform* target);
    void OnResultPanelDone(GameWorldResultPanel* sender);
    void OnTrialCallback(bool isClose);
    void StrikeMotorcycle(Motorcycle* motorcycle) const;
    Motorcycle* MotorcycleOf(engine::GameObject* go) const;
    void OnVehicleBeStriked(MapUnitVehicle* vehicle, const engine::Collision& collision);
    void OnVehicleBeAttacked(MapUnitVehicle* vehicle, Motorcycle* aggressor, int combo);
    void OnWalkerBeStriked(MapUnitWalker* walker, engine::Collider* other);
    void OnGemHostGetted();
    void OnDeathZoneBeStriked(MapUnitDeathZone* zone, const engine::Collision& collision);
    void OnStepGround(engine::Vector3 p1, engine::Vector3 p2, int size, std::string brush);
    engine::Coroutine ShootBossSync(engine::Collider* other);
    void TrackRunStart();
    void TrackRevival(const std::string& behavior);
    void TrackContinueOutcome(const std::string& behavior);
    void TrackModeWon();
    void TrackTrialOffer();
    std::string LevelTypeName() const;
    struct RunItems {
        std::string weaponKey;
        std::string motorKey;
        int weaponLevelIndex = 0;
        int motorLevelIndex = 0;
    };
    RunItems CurrentRunItems() const;
    template <class T>
    static std::shared_ptr<T> Shared(const std::vector<std::shared_ptr<T>>& list, const T* item) {
        for (const auto& entry : list)
            if (entry.get() == item) return entry;
        return nullptr;
    }

    CachedChildren children_;
};
