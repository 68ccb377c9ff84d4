/*
 * Creates and tears down the scene controller and holds the state that outlives it. A caller
 * stores the mode through Enter, and the Awake of the newly loaded scene reads it back to choose
 * theme and level, then builds the environment, map, HUD and boss before the set-up of that mode.
 * Everything after the choice relies on currentTheme and currentLevel being set, so a failed
 * choice ends Awake early. The corner buttons at the end share one routine that ties the click
 * handler to the slide, so the binding itself tells whether a button counts as shown.
 */
#include "world/GameScene.h"

#include "activities/ChallengeBossPanel.h"
#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/PublishSettingData.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GameManager.h"
#include "data/state/Theme.h"
#include "data/state/ThemeManager.h"
#include "dialogs/TokenBox.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/CustomButton.h"
#include "framework/LoadingScene.h"
#include "hud/GameWorldHPBar.h"
#include "services/SDKController.h"
#include "world/GameSceneRules.h"
#include "world/GameWorldMap.h"
#include "activities/UrgentTaskPanel.h"
#include "engine/graphics/ParticleSystem.h"
#include "garage/GamePropertyPanel.h"
#include "hud/AttackCDTips.h"
#include "hud/GameWorldGunsight.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/MotorcycleHost.h"
#include "world/Rocket.h"
#include "world/StampMapRenderer.h"
#include "world/TreasureBox.h"

namespace {
// Lives inside a function-local static, so it is built on first use and does not depend on the
// order in which globals are initialised.
struct GameSceneStatics {
    GameScene::SceneMode sceneMode = GameScene::SceneMode::normal;
    bool isBossLevel = false;
    bool hasDisplayTaskPanel = false;
    // -1 stands for "not shown yet": it cannot equal a play count + 1 while the count is zero or
    // more.
    int lastShowTrialLevel = -1;
    engine::Ref<GameScene> current;
};
GameSceneStatics& Statics() {
    static GameSceneStatics statics;
    return statics;
}

// Anchored x of a corner button at rest and tucked away; a full slide covers 85 - (-150) = 235
// units.
constexpr float kButtonShownX = 85.0f;
constexpr float kButtonHiddenX = -150.0f;
}  // namespace

// The mode must be stored before the load, because the next scene's Awake picks its level and
// set-up from it.
void GameScene::Enter(SceneMode mode) {
    Statics().sceneMode = mode;
    GameManager::KillTimeScale();
    LoadingScene::GotoScene(kSceneName, kLoadingSceneName);
}

GameScene::SceneMode GameScene::sceneMode() { return Statics().sceneMode; }
void GameScene::SetSceneMode(SceneMode mode) { Statics().sceneMode = mode; }
bool GameScene::IsBossLevel() { return Statics().isBossLevel; }
void GameScene::SetIsBossLevel(bool value) { Statics().isBossLevel = value; }
bool GameScene::HasDisplayTaskPanel() { return Statics().hasDisplayTaskPanel; }
void GameScene::SetHasDisplayTaskPanel(bool value) { Statics().hasDisplayTaskPanel = value; }
int GameScene::LastShowTrialLevel() { return Statics().lastShowTrialLevel; }
void GameScene::SetLastShowTrialLevel(int value) { Statics().lastShowTrialLevel = value; }
// Also drops the current scene, so Current() returns null until another GameScene awakes.
void GameScene::ResetStaticsForTests() { Statics() = GameSceneStatics{}; }
GameScene* GameScene::Current() { return Statics().current.get(); }

GameScene::GameScene() = default;
GameScene::GameScene(const GameScene& other) = default;
GameScene::~GameScene() = default;

GameWorldMap* GameScene::map() { return ChildComponent<GameWorldMap>("MapRoot"); }
engine::Camera* GameScene::mainCamera() { return ChildComponent<engine::Camera>("MainCamera"); }

void GameScene::Awake() {
    // Set first, so that whatever the rest of Awake calls can already reach this scene through
    // Current().
    Statics().current = this;
    // The lookups by name need the owner, and the first of them comes a few lines below.
    children_.SetOwner(gameObject());
    RegisterMethods();
    SceneBase::Awake();
    FillTexts();
    children_.SetActive("oppoEnter", PlatformBridge::Existing() && PlatformBridge::Existing()->channel() ==
                                                                        TovuApplication::Channel::android_oppo);
    BindStaticEvents();
    GameManager::realNameVerifiedStateChanged().Add(this, &GameScene::OnRealNameVerifiedChanged);
    // The event reports later changes only, so the handler is run once by hand for the state at
    // start.
    OnRealNameVerifiedChanged();
    SetUpChannelButtons();
    // The resting camera pose is recorded before the map, HUD and mode set-up run, so later views
    // can be worked out from it.
    if (engine::Transform* cam = children_.GetTransform("MainCamera")) {
        initCameraLocalPosition = cam->localPosition();
        initCameraLocalRotation = cam->localEulerAngles();
    }
    RegistScreenEvent();
    // Without a theme and a level the set-up below would dereference null. A special mode falls
    // back to the normal one; the normal mode just stops here, since entering itself again would
    // reload the scene without end.
    if (!ChooseThemeAndLevel()) {
        engine::Debug::LogError("GameScene: the mode has no level to play; going home");
        if (sceneMode() != SceneMode::normal) Enter(SceneMode::normal);
        return;
    }
    currentTheme->SetupGlobalEnvironment();
    // The level's own reward is the starting amount; a treasure hit adds to it during the run. A
    // level worth 20 and one hit worth 5 end at 25.
    gemRewardCount = currentLevel->gemReward;
    SetUpMap();
    SetUpHud();
    SetUpBoss();
    switch (sceneMode()) {
        case SceneMode::normal: InitNormalMode(); break;
        case SceneMode::challenge:
        case SceneMode::challenge_boss: InitOneLifeMode(); break;
        case SceneMode::newyear: InitStarWarMode(); break;
    }
    SetUpStamps();
    SDKController::HideBannerAd();
}

// The object's name doubles as the text key, with the '@' kept: an object named "@start" shows
// GetText("@start"). Texts on objects without the prefix keep what the layout gave them.
void GameScene::FillTexts() {
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(false)) {
        const std::string& name = text->gameObject()->name;
        if (!name.empty() && name[0] == '@') text->text = GameManager::GetText(name);
    }
}

void GameScene::SetUpChannelButtons() {
    const ChannelType channel = PublishSettingData::channelType();
    if (channel == ChannelType::Taptap) children_.SetActive("dailyShareBtn", true);
    if (channel == ChannelType::FacebookMini) {
        children_.SetActive("playWithFriendBtn", true);
        // A preference that was never written reads as 0, so the button shows until the stored
        // value is 1.
        children_.SetActive("desktopBtn", engine::PlayerPrefs::GetInt(kDesktopKey, 0) != 1);
    }
}

// Fills both fields from the source that belongs to the mode and succeeds only when neither is
// null. Each branch may leave a field empty; the final test catches that, so branches need no
// error path of their own.
bool GameScene::ChooseThemeAndLevel() {
    switch (sceneMode()) {
        case SceneMode::normal:
            currentTheme = ThemeManager::Instance().currentTheme;
            currentLevel = ThemeManager::Instance().currentLevel;
            break;
        case SceneMode::challenge:
            currentTheme = ChallengeManager::instance().currentTheme();
            currentLevel = ChallengeManager::instance().currentLevel();
            break;
        case SceneMode::newyear: {
            const auto config = GameManager::config();
            const auto lottery = config ? config->newyearLottery : nullptr;
            if (!lottery || !lottery->theme) return false;
            currentTheme = std::make_shared<Theme>(lottery->theme);
            const int index =
                GameSceneRules::NewyearLevelIndex(GameManager::newyearLotteryTimes(), lottery->theme->LevelCount());
            // A negative index means no level fits; currentLevel then stays null and the choice
            // fails.
            if (index >= 0) currentLevel = lottery->theme->levelList[static_cast<size_t>(index)];
            break;
        }
        case SceneMode::challenge_boss:
            // The template is tested first because a Theme built around a null one would pass the
            // final check.
            if (ChallengeBossPanel::CurBossThemeTemplate())
                currentTheme = std::make_shared<Theme>(ChallengeBossPanel::CurBossThemeTemplate());
            currentLevel = ChallengeBossPanel::CurLevelTemplate();
            break;
    }
    return currentTheme && currentLevel;
}

void GameScene::OnDestroy() {
    SceneBase::OnDestroy();
    UnbindStaticEvents();
    // The event is static and outlives the scene, so a handler left on it would be called on a
    // destroyed object.
    GameManager::realNameVerifiedStateChanged().RemoveAll(this);
    // A newer scene may already have registered itself in its Awake; only the own entry is
    // cleared.
    if (Statics().current.get() == this) Statics().current = nullptr;
}

// ---- corner buttons ----------------------------------------------------------

void GameScene::ShowButton(engine::RectTransform* rectTrans, bool show, float delay) {
    if (!rectTrans) return;
    namespace tw = engine::tween;
    // A slide still running the other way would fight the new one over the same x. The delay
    // argument counts only when showing; hiding starts at once.
    tw::Kill(rectTrans);
    if (show)
        tw::DOAnchorPosX(rectTrans, kButtonShownX, 0.6f).SetDelay(delay).SetEase(tw::Ease::OutBounce).SetUpdate(true);
    else
        tw::DOAnchorPosX(rectTrans, kButtonHiddenX, 0.15f).SetEase(tw::Ease::Linear).SetUpdate(true);
}

// Removing the handler before adding it keeps it bound once, even when a button is shown twice in
// a row; otherwise one click would run it twice. A missing child is tolerated: nothing is bound
// and ShowButton returns on null.
void GameScene::BindCornerButton(const char* name, void (GameScene::*handler)(), bool show) {
    CustomButton* button = ChildComponent<CustomButton>(name);
    if (button) button->onClick.Remove(this, handler);
    if (button && show) button->onClick.Add(this, handler);
    ShowButton(ChildComponent<engine::RectTransform>(name), show, show ? 0.15f : 0.0f);
}

void GameScene::ShowSetting() { BindCornerButton("setting", &GameScene::OnClickSetting, true); }
void GameScene::HideSetting() { BindCornerButton("setting", &GameScene::OnClickSetting, false); }
void GameScene::ShowGoback() { BindCornerButton("back", &GameScene::OnClickGoback, true); }
void GameScene::HideGoback() { BindCornerButton("back", &GameScene::OnClickGoback, false); }

void GameScene::ShowPause() {
    // Only this mode is refused: challenge_boss shares the one-life set-up but still gets the
    // button. Testing here also covers ExitBulletTime, which calls ShowPause in every mode.
    if (sceneMode() == SceneMode::challenge) return;  // the one-life run cannot pause
    BindCornerButton("pause", &GameScene::OnClickPause, true);
}

void GameScene::HidePause() { BindCornerButton("pause", &GameScene::OnClickPause, false); }

// Reads the click binding, not the position, so it is true as soon as the button is bound, even
// while it is still sliding in.
bool GameScene::CornerButtonShown(const char* name) {
    CustomButton* button = ChildComponent<CustomButton>(name);
    return button && button->onClick.Count() > 0;
}
