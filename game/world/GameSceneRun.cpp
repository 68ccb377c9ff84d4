// The running race of GameScene: touches and steering, the run start,
// pause, camera views and shakes, bullet time, the boss rocket and the
// feedback of every event of the run.
#include "activities/UrgentTaskPanel.h"
#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "data/state/ThemeManager.h"
#include "dialogs/TokenBox.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Screen.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/CustomButton.h"
#include "framework/LoadingScene.h"
#include "framework/SampleSound2D.h"
#include "framework/UGUIAtlas.h"
#include "framework/UGUIEvent.h"
#include "hud/DragToControlPanel.h"
#include "hud/GameWorldHPBar.h"
#include "hud/GameWorldLevelInfo.h"
#include "hud/PausePage.h"
#include "services/SDKController.h"
#include "world/GameScene.h"
#include "world/GameSceneRules.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleHost.h"

namespace tw = engine::tween;

namespace {
TovuApplication::TapticImpactType Taptic(int type) { return static_cast<TovuApplication::TapticImpactType>(type); }
}  // namespace

// ---- touches -------------------------------------------------------------------

void GameScene::RegistScreenEvent() {
    // Removing first makes a repeated call harmless; otherwise one touch could reach the same
    // handler twice.
    UnregistScreenEvent();
    UGUIEvent* surface = ChildComponent<UGUIEvent>("WholeScreenEvent");
    if (!surface) return;
    surface->onPointerDown.Add(this, &GameScene::OnScreenTouchBegin);
    surface->onDrag.Add(this, &GameScene::OnScreenDrag);
    surface->onPointerUp.Add(this, &GameScene::OnScreenTouchEnd);
}

void GameScene::UnregistScreenEvent() {
    UGUIEvent* surface = ChildComponent<UGUIEvent>("WholeScreenEvent");
    if (!surface) return;
    surface->onPointerDown.Remove(this, &GameScene::OnScreenTouchBegin);
    surface->onDrag.Remove(this, &GameScene::OnScreenDrag);
    surface->onPointerUp.Remove(this, &GameScene::OnScreenTouchEnd);
}

// A touch does double duty: it ends a pause and starts the run. PlayGame returns at once when the
// run is already on, so calling it for each touch is fine.
void GameScene::OnScreenTouchBegin(engine::PointerEventData& ped) {
    MotorcycleHost* motor = host.get();
    if (gamePause) ResumeAfterPause();
    PlayGame();
    if (!motor) motor = host.get();
    if (!motor) return;
    motor->isDrive = true;
    motor->isIdlingDrive = false;
    // Both drag references are reset: the finger's position, so the first drag measures from here,
    // and targetX, so steering starts from where the motorcycle is and not from an old goal.
    lastTouchScreenPoint = ped.position;
    motor->targetX = motor->transform()->position().x;
}

// Second half of leaving a pause. The pause page only sets gamePause and shows the drag hint while
// time stands still; the next touch arrives here and lets the race move again.
void GameScene::ResumeAfterPause() {
    gamePause = false;
    MotorcycleHost* motor = host.get();
    // Coming back through a continue grants a frenzy, and a rush too in challenge mode. The flag
    // is cleared so that a later ordinary pause does not grant them again.
    if (isContinue) {
        if (motor) {
            motor->StartFrenzy();
            if (sceneMode() == SceneMode::challenge) motor->StartRush(99999);
        }
        isContinue = false;
    }
    DragToControlPanel::Hide();
    GameManager::SetTimeScale(1, 0.3f, 0);
    if (levelInfo) {
        levelInfo->host = motor;
        levelInfo->Show();
    }
    if (hpbar) {
        hpbar->player = motor;
        hpbar->Show();
    }
    ShowPause();
}

void GameScene::OnScreenDrag(engine::PointerEventData& ped) {
    // Adds the movement since the last event, not since the touch began: 54 pixels on a 1080 pixel
    // wide screen move the goal by 54 * 16 / 1080 = 0.8 units.
    if (MotorcycleHost* motor = host.get())
        motor->targetX += GameSceneRules::DragGoalDelta(ped.position.x - lastTouchScreenPoint.x,
                                                        static_cast<float>(engine::Screen::width()));
    // Updated even without a rider, so that movement made meanwhile is not added in one jump
    // later.
    lastTouchScreenPoint = ped.position;
}

// isDrive stays set when the finger lifts; only isIdlingDrive changes, and the next touch clears
// it.
void GameScene::OnScreenTouchEnd(engine::PointerEventData&) {
    if (MotorcycleHost* motor = host.get()) motor->isIdlingDrive = true;
}

// ---- the run start -------------------------------------------------------------

void GameScene::PlayGame() {
    // Makes the start happen once. A touch while the boss is loading or before there is a rider
    // starts nothing, and a later touch tries again.
    if (isGamePlaying || !host || bossLoading) return;
    isGamePlaying = true;
    ++playGameCount;
    if (TovuApplication* app = PlatformBridge::Existing()) app->TapticImpact(TovuApplication::TapticImpactType::Light);
    ShowLevelTip();
    if (GameWorldMap* worldMap = map()) worldMap->Play();
    PlayBoss();
    host->StartCapacity();
    if (sceneMode() == SceneMode::challenge) host->StartRush(99999);
    SetCameraFarView();
    if (TokenBox* bar = TokenBox::instance()) bar->Hide();
    if (hpbar) hpbar->Show();
    if (levelInfo) {
        levelInfo->Play();
        levelInfo->host = host.get();
        ShowBossOnLevelInfo();
        levelInfo->gameWorldMap = map();
    }
    HideSetting();
    HideGoback();
    ShowPause();
    HideHomePage();
    TrackRunStart();
    // Start of the run's duration, which leaving from the pause page reports as the time elapsed
    // since this moment.
    playTimeRecord = engine::Time::time();
    // Normal mode cycles through five tracks by theme: index 7 gives 2002 + 7 % 5 = 2004. Other
    // modes keep 2002.
    const int music = sceneMode() == SceneMode::normal
                          ? 2002 + ThemeManager::Instance().currentThemeIndexInThemeList % 5
                          : 2002;
    SampleSound2D::PlayBackground(std::to_string(music), 1.0f, 1.0f);
    if (!currentLevel->urgentTaskList.empty()) {
        const auto& list = currentLevel->urgentTaskList;
        // The cycle index is held inside the list: with 3 tasks, cycle 5 uses index 2 and a
        // negative cycle uses 0. The emptiness test above is needed because size() - 1 would wrap
        // around on an empty list.
        const size_t index = std::min(static_cast<size_t>(std::max(ThemeManager::Instance().cycleIndex(), 0)),
                                      list.size() - 1);
        urgentTaskPanel = UrgentTaskPanel::Create(list[index]);
    }
    SDKController::ShowBannerAd();
}

// Flashes, slides in and fades in the level's tip together after 0.3 seconds. The tweens ignore
// the time scale, so slow motion does not hold them up.
void GameScene::ShowLevelTip() {
    if (currentLevel->tips.empty()) return;
    if (auto* text = ChildComponent<engine::Text>("gameTips")) text->text = GameManager::GetText(currentLevel->tips);
    auto* image = ChildComponent<engine::Image>("gameTipsNode");
    auto* rect = ChildComponent<engine::RectTransform>("gameTipsNode");
    auto* group = ChildComponent<engine::CanvasGroup>("gameTipsNode");
    if (image) {
        image->color = engine::Color(1, 0, 0, 1);
        // Six restarts of 0.15 seconds each flash from red to white for 0.9 seconds.
        tw::DOColor(image, engine::Color(1, 1, 1, 1), 0.15f)
            .SetDelay(0.3f)
            .SetEase(tw::Ease::Linear)
            .SetLoops(6, tw::LoopType::Restart)
            .SetUpdate(true);
    }
    if (rect) {
        const engine::Vector2 at = rect->anchoredPosition();
        // Starts 250 units to the right of the current place, but the slide ends at x 0, not at
        // the place it started from.
        rect->SetAnchoredPosition(engine::Vector2(at.x + 250, at.y));
        tw::DOAnchorPosX(rect, 0, 0.6f).SetDelay(0.3f).SetEase(tw::Ease::OutBounce).SetUpdate(true);
    }
    if (group) {
        tw::DOFade(group, 1, 0.3f).SetDelay(0.3f).SetUpdate(true);
        // With at least one play counted the tip leaves by itself after 8 seconds; before that it
        // stays until HideLevelTip is called.
        if (ThemeManager::Instance().playTimes >= 1)
            tw::DOFade(group, 0, 0.15f).SetDelay(8.0f).SetEase(tw::Ease::Linear).SetUpdate(true);
    }
}

void GameScene::HideLevelTip() {
    if (auto* group = ChildComponent<engine::CanvasGroup>("gameTipsNode")) {
        // Drops fades still waiting for their delay; a pending fade-in could otherwise bring the
        // tip back after it was hidden.
        tw::Kill(group);
        tw::DOFade(group, 0, 0.15f).SetEase(tw::Ease::Linear).SetUpdate(true);
    }
}

void GameScene::Update() {
    SceneBase::Update();
    // The back key quits the app, but not while a scene is loading.
    if (!LoadingScene::Loading() && BackKeyReleased()) {
        if (TovuApplication* app = PlatformBridge::Existing()) app->QuitApp();
    }
}

// ---- pause -----------------------------------------------------------------------

void GameScene::OnClickPause() {
    // Freezes the race and leaves the rest to the page's two callbacks: one returns to the race,
    // the other gives the run up. Both hold the scene by Ref, since it may be destroyed before
    // they are called.
    HidePause();
    ShowLevelInfo(false);
    if (hpbar) hpbar->Hide();
    engine::Time::SetTimeScale(0);
    engine::Ref<GameScene> self(this);
    PausePage::Create(
        PopupLayer(),
        [self] {
            if (!self) return;
            // Time stays at 0 here; the race resumes in ResumeAfterPause, on the next touch.
            self->gamePause = true;
            DragToControlPanel::Show();
        },
        [self] {
            if (!self) return;
            GameWorldMap* worldMap = self->map();
            // The run's figures are read and reported before Enter switches away from this scene.
            GameManager::TrackEndPlay_Incomplete(engine::Time::time() - self->playTimeRecord, self->killPlayerCount,
                                                 worldMap ? worldMap->gameProgress : 0,
                                                 self->host ? self->host->rank : 0, self->continueTimes);
            Enter(SceneMode::normal);
        });
}

// ---- camera ----------------------------------------------------------------------

void GameScene::MoveCamera(const engine::Vector3& position, const engine::Vector3& rotation, float duration,
                           bool unscaled) {
    // Shared by the camera views below. The previous move is killed first, so that two tweens
    // never pull the camera towards different places. With unscaled set, the move runs in real
    // time.
    engine::Transform* cam = children_.GetTransform("MainCamera");
    if (!cam) return;
    tw::Kill(cam);
    tw::DOLocalMove(cam, position, duration).SetEase(tw::Ease::InOutSine).SetUpdate(unscaled);
    tw::DOLocalRotate(cam, rotation, duration).SetEase(tw::Ease::InOutSine).SetUpdate(unscaled);
}

void GameScene::SetCameraFarView() {
    // The view is the camera's zero local position; a boss level also pitches it by -12 degrees.
    MoveCamera(engine::Vector3(0, 0, 0), engine::Vector3(IsBossLevel() ? -12.0f : 0.0f, 0, 0), 1.0f, false);
}

void GameScene::SetCameraNearView() { MoveCamera(initCameraLocalPosition, initCameraLocalRotation, 0.6f, false); }

void GameScene::SetCameraBulletTime(bool enabled) {
    // Runs in real time because bullet time slows the game: at a time scale of 0.1 a scaled 0.6
    // second move would take 6 seconds.
    MoveCamera(engine::Vector3(0, 0, 0), engine::Vector3(enabled ? -8.0f : 0.0f, 0, 0), 0.6f, true);
}

// Type 0 gives only the device's tap; type 1 also shakes for 0.3 seconds, and 2 or more for 0.6.
// The same number serves as the shake's strength. The shake moves its own node, so it and
// MoveCamera do not kill each other's tweens.
void GameScene::ShakeCamera(int tapticImpactType) {
    if (TovuApplication* app = PlatformBridge::Existing()) app->TapticImpact(Taptic(tapticImpactType));
    if (tapticImpactType == 0) return;
    engine::Transform* shake = children_.GetTransform("CameraShake");
    if (!shake) return;
    const float d = tapticImpactType >= 2 ? 0.6f : 0.3f;
    // Completing the old shake, not just stopping it, puts the node back at rest; otherwise the
    // new shake would start from a leftover offset and keep it.
    tw::Kill(shake, true);
    tw::DOShakePosition(shake, d, d, 32, 90, false, true).SetEase(tw::Ease::OutElastic);
}

void GameScene::SetVignettingActive(bool enabled, float duration) {
    auto* vignette = ChildComponent<engine::VignetteEffect>("MainCamera");
    if (!vignette) return;
    // Switched on for the fade-out too, because the effect has to be active to be seen fading; it
    // is switched off when that fade completes.
    vignette->SetEnabled(true);
    // Also cancels an earlier fade-out's completion, which would switch the effect off in the
    // middle of a new fade-in. This finds the tweens only because each one is given the effect as
    // its target.
    tw::Kill(vignette);
    engine::Ref<engine::VignetteEffect> ref(vignette);
    // Tweens one float field chosen by a member pointer. The getter and setter test the Ref, so a
    // tween that outlives the effect does nothing.
    auto to = [ref](float engine::VignetteEffect::*field, float end, float time) {
        return tw::To([ref, field] { return ref ? (*ref).*field : 0.0f; },
                      [ref, field](float v) {
                          if (ref) (*ref).*field = v;
                      },
                      end, time)
            .SetTarget(ref.get())
            .SetEase(tw::Ease::Linear)
            .SetUpdate(true);
    };
    // Fading in starts from fixed values, while fading out below goes on from whatever the fields
    // hold, so an interrupted fade-in turns back without a jump.
    if (enabled) {
        vignette->intensity = 0;
        vignette->blur = 0.5f;
        vignette->blurSpread = 0;
        vignette->chromaticAberration = 0;
        to(&engine::VignetteEffect::intensity, 4, duration);
        to(&engine::VignetteEffect::blurSpread, 3, duration);
        to(&engine::VignetteEffect::chromaticAberration, 8, duration);
        return;
    }
    to(&engine::VignetteEffect::intensity, 0, duration);
    to(&engine::VignetteEffect::blurSpread, 0, duration);
    // The three tweens last equally long, so one completion is enough to end the effect.
    to(&engine::VignetteEffect::chromaticAberration, 0, duration).OnComplete([ref] {
        if (ref) ref->SetEnabled(false);
    });
}

// ---- combo banner --------------------------------------------------------------

void GameScene::ShowCombKill(int comb) {
    const auto& rows = CombKillTemplate::Dic().rows();
    const int row = GameSceneRules::CombKillRow(comb, static_cast<int>(rows.size()));
    if (row < 0) return;  // no combo table: no banner
    const auto& kill = rows[static_cast<size_t>(row)];
    SampleSound2D::PlayEffect(kill->soundKey);
    auto* count = ChildComponent<engine::Image>("KillCountTip");
    auto* title = ChildComponent<engine::Image>("KillTip");
    auto* countRect = ChildComponent<engine::RectTransform>("KillCountTip");
    auto* titleRect = ChildComponent<engine::RectTransform>("KillTip");
    if (count && countRect) {
        count->color = engine::Color(1, 1, 1, 1);
        count->sprite = UGUIAtlas::GetSprite(kill->numbericon);
        count->SetNativeSize();
        // Starts three times as wide and with no height, then bounces to an even 0.9.
        countRect->SetLocalScale(engine::Vector3(3, 0, 1));
        tw::Kill(countRect);
        tw::DOScale(countRect, 0.9f, 0.6f).SetEase(tw::Ease::OutBounce).SetUpdate(true);
    }
    if (title && titleRect) {
        title->color = engine::Color(1, 1, 1, 1);
        title->sprite = UGUIAtlas::GetSprite(kill->icon);
        title->SetNativeSize();
        tw::Kill(titleRect);
        titleRect->SetAnchoredPosition(engine::Vector2(100, titleRect->anchoredPosition().y));
        // Measured after SetNativeSize, so it fits the new number's sprite: at a width of 200 the
        // title stops at x -180. Without the number image the title stops at 0.
        const float width = countRect ? countRect->rect().width : 0;
        tw::DOAnchorPosX(titleRect, -0.9f * width, 0.6f).SetEase(tw::Ease::OutBounce).SetUpdate(true);
    }
    for (engine::Image* image : {count, title}) {
        if (!image) continue;
        // A new kill cancels the previous banner's fade, so the banner stays for a full 3 seconds
        // after the latest kill.
        tw::Kill(image);
        tw::DOFade(image, 0, 0.15f).SetDelay(3.0f).SetEase(tw::Ease::Linear).SetUpdate(true);
    }
    lastCombKillRow = row;
}

// Updates the living rider at once; one created later reads the same setting in CreateHost.
void GameScene::OnSensitivityChanged() {
    if (host) host->mcf_horizontal_sensitivity = GameManager::sensitivityValue();
}
