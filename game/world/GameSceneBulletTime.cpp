// Bullet time at rocket platforms and the boss rocket pickup in GameScene.
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "framework/UGUIEvent.h"
#include "hud/GameWorldGunsight.h"
#include "hud/GameWorldHPBar.h"
#include "hud/MoneyTips.h"
#include "world/Driver.h"
#include "world/GameScene.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MotorcycleHost.h"
#include "world/Rocket.h"
#include "world/TreasureBox.h"

namespace {
constexpr int kHeavy = 2;

// Null while there is no config; the callers then fall back to a time scale of 0.3 and a reward of
// 0 gems.
std::shared_ptr<const ConstantTemplate> Constants() {
    const auto config = GameManager::config();
    return config ? config->constant : nullptr;
}
}  // namespace

// First stage of bullet time: clears the HUD, raises the rocket and sends in the treasure. Time is
// not slowed and taps are not bound yet; that waits for OnTreasureEntered. Without a rider it
// returns before anything is changed, so there is nothing to undo.
void GameScene::OnHangTimeEnter(MapUnitJumpPlatform* jumpingPlatform) {
    MotorcycleHost* motor = host.get();
    Driver* rider = motor ? motor->driver() : nullptr;
    if (!rider) return;
    HidePause();
    ShowLevelInfo(false);
    if (hpbar) hpbar->Hide();
    isBulletTiming = true;
    SetCameraBulletTime(true);
    if (engine::Animator* animator = rider->mainAnimator()) animator->CrossFade("rocket_attack_start", 0.3f);
    rider->SetWeaponVisiable(false);
    Rocket* rocket = jumpingPlatform ? jumpingPlatform->GetComponentInChildren<Rocket>(true) : nullptr;
    // Stays null when the platform carries no rocket; a tap then ends bullet time without a shot.
    lastRocket = rocket ? rocket->AddToPlayer(rider) : nullptr;
    lastTreasure = TreasureBox::Create(rider);
    if (lastTreasure) lastTreasure->onEnterCompleted.Add(this, &GameScene::OnTreasureEntered);
}

void GameScene::OnTreasureEntered() {
    // The treasure may finish its entry after a landing or a death has ended bullet time. Going on
    // would slow time and bind the tap with nothing left to undo it.
    if (!isBulletTiming || !lastTreasure) return;
    // Created on the first jump and reused on later ones.
    if (!gunsight) gunsight = GameWorldGunsight::Create();
    gunsight->target = lastTreasure->transform();
    gunsight->Show();
    SetVignettingActive(true, 0.3f);
    const auto constant = Constants();
    GameManager::SetTimeScale(constant ? constant->BulletTime_timeScale : 0.3f, 0.3f, 0);
    if (UGUIEvent* surface = ChildComponent<UGUIEvent>("WholeScreenEvent"))
        surface->onPointerDown.Add(this, &GameScene::OnScreenTouchInHangTime);
    if (host && host->driver()) host->driver()->ikTarget = lastTreasure->gunSight();
}

// Allows one shot per jump: ExitBulletTime unbinds this handler, so a second tap does nothing. The
// tap ends bullet time whether or not a shot was possible, and the hit is reported through the
// callback, which may find the scene gone.
void GameScene::OnScreenTouchInHangTime(engine::PointerEventData&) {
    MotorcycleHost* motor = host.get();
    Driver* rider = motor ? motor->driver() : nullptr;
    if (motor && motor->alive() && rider)
        if (engine::Animator* animator = rider->mainAnimator()) animator->Play("rocket_attack", 0, 0);
    if (lastTreasure && lastRocket)
        lastTreasure->BeAttacked(lastRocket->warHead(), [self = engine::Ref<GameScene>(this)](bool hit) {
            if (self) self->OnAttackTreasureCompleted(hit);
        });
    ExitBulletTime();
    if (gunsight) gunsight->Hide();
}

// The gems go two ways: into the run's total and straight to the player. With gemRewardCount at 20
// and a reward of 5, the total becomes 25 and AddGem receives 5. A miss only shakes the camera.
void GameScene::OnAttackTreasureCompleted(bool hitTheTarget) {
    if (hitTheTarget) {
        const auto constant = Constants();
        const int gems = constant ? constant->BulletTime_GemReward : 0;
        gemRewardCount += gems;
        GameManager::AddGem(gems, "treasure");
        Driver* rider = host ? host->driver() : nullptr;
        MoneyTips::Show(gems, rider ? rider->mBip001Spine.get() : nullptr, true);
        if (TaskManager* tasks = TaskManager::Instance()) tasks->HitTreasure();
        ExcuteUrgentTask(UrgentTaskType::treasure);
    }
    ShakeCamera(kHeavy);
}

// Runs in two situations. After a tap, bullet time is already over, and only the weapon, the
// driving pose and the spent rocket are dealt with. Without a tap, the gunsight and the treasure
// must also go and bullet time is closed here.
void GameScene::OnHangTimeExit() {
    if (Driver* rider = host ? host->driver() : nullptr) {
        // Done here and not in ExitBulletTime, because after a tap the rider is still playing the
        // rocket attack.
        rider->SetWeaponVisiable(true);
        if (engine::Animator* animator = rider->mainAnimator()) animator->CrossFade("drive", 0.3f);
    }
    if (lastRocket) engine::Object::Destroy(lastRocket->gameObject());
    if (!isBulletTiming) return;
    if (gunsight) gunsight->Hide();
    if (lastTreasure) lastTreasure->Leave();
    ExitBulletTime();
}

// Undoes what OnHangTimeEnter and OnTreasureEntered switched on, apart from the weapon, the rocket
// and the treasure, which the callers handle. Clearing isBulletTiming first marks the jump as
// closed for OnHangTimeExit.
void GameScene::ExitBulletTime() {
    isBulletTiming = false;
    SetCameraBulletTime(false);
    GameManager::SetTimeScale(1, 0.3f, 0);
    SetVignettingActive(false, 0.3f);
    if (UGUIEvent* surface = ChildComponent<UGUIEvent>("WholeScreenEvent"))
        surface->onPointerDown.Remove(this, &GameScene::OnScreenTouchInHangTime);
    if (host && host->driver()) host->driver()->ikTarget = nullptr;
    ShowPause();
    ShowLevelInfo(true);
    if (hpbar) hpbar->Show();
}

// Unlike ExitBulletTime, this leaves the time scale, the bullet-time camera, the pause button, the
// level info and the HP bar untouched; a caller that wants them changed must do it itself.
void GameScene::CloseBulletTimeOnDeath() {
    // A death in the air must not leave the tap bound, the vignette on or
    // the rocket waiting for the next run's tap.
    if (gunsight) gunsight->Hide();
    if (lastTreasure) lastTreasure->Leave();
    if (lastRocket) engine::Object::Destroy(lastRocket->gameObject());
    lastRocket = nullptr;
    // With the flag down, a treasure that finishes its entry late is ignored, and OnHangTimeExit
    // stops before closing bullet time again.
    isBulletTiming = false;
    SetVignettingActive(false, 0.3f);
    if (UGUIEvent* surface = ChildComponent<UGUIEvent>("WholeScreenEvent"))
        surface->onPointerDown.Remove(this, &GameScene::OnScreenTouchInHangTime);
    if (host && host->driver()) host->driver()->ikTarget = nullptr;
}

