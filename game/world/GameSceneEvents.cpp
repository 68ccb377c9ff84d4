// The feedback of the run's events in GameScene: the player's motorcycle,
// the AI riders hit on the map and the map units (gems, walkers, traffic,
// death zones), bullet time at rocket platforms and the boss rocket.
#include "activities/UrgentTaskPanel.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "data/state/ThemeManager.h"
#include "base/PlatformBridge.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "framework/UGUIEvent.h"
#include "hud/AttackCDTips.h"
#include "hud/GameWorldGunsight.h"
#include "hud/GameWorldHPBar.h"
#include "hud/GameWorldLevelInfo.h"
#include "hud/MoneyTips.h"
#include "world/Driver.h"
#include "world/GameScene.h"
#include "world/GameWorldMap.h"
#include "world/MapUnitDeathZone.h"
#include "world/MapUnitGem.h"
#include "world/MapUnitJumpPlatform.h"
#include "world/MapUnitVehicle.h"
#include "world/MapUnitWalker.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"
#include "world/Rocket.h"
#include "world/StampMapRenderer.h"
#include "world/TreasureBox.h"

namespace {
// Strengths for ShakeCamera. The enum is unscoped, so its values convert to a number by themselves
// when passed.
enum Shake { Light = 0, Medium = 1, Heavy = 2 };

}  // namespace

// ---- subscriptions ----------------------------------------------------------------

void GameScene::BindStaticEvents() {
    // These events belong to the classes, not to objects in the scene, so they outlive it. A
    // handler added here must also be removed in UnbindStaticEvents, or the event would call into
    // a destroyed scene.
    MapUnitVehicle::obeStriked().Add(this, &GameScene::OnVehicleBeStriked);
    MapUnitVehicle::beAttacked().Add(this, &GameScene::OnVehicleBeAttacked);
    MapUnitWalker::beStriked().Add(this, &GameScene::OnWalkerBeStriked);
    MapUnitGem::hostGetted().Add(this, &GameScene::OnGemHostGetted);
    MapUnitDeathZone::beStriked().Add(this, &GameScene::OnDeathZoneBeStriked);
    GameManager::sensitivityChanged().Add(this, &GameScene::OnSensitivityChanged);
}

void GameScene::UnbindStaticEvents() {
    MapUnitDeathZone::beStriked().RemoveAll(this);
    MapUnitVehicle::obeStriked().RemoveAll(this);
    MapUnitVehicle::beAttacked().RemoveAll(this);
    // This one is added in BindStamps rather than in BindStaticEvents, but it is static too and
    // has to go with the others.
    Motorcycle::onStepGround.RemoveAll(this);
    MapUnitWalker::beStriked().RemoveAll(this);
    MapUnitGem::hostGetted().RemoveAll(this);
    GameManager::sensitivityChanged().RemoveAll(this);
}

void GameScene::BindStamps() {
    // The renderer is in place before the event is bound, so the first step already has somewhere
    // to leave its stamp.
    stampMapRenderer = gameObject()->AddComponent<StampMapRenderer>();
    Motorcycle::onStepGround.Add(this, &GameScene::OnStepGround);
}

void GameScene::OnStepGround(engine::Vector3 p1, engine::Vector3 p2, int size, std::string brush) {
    if (stampMapRenderer) stampMapRenderer->AddStamp(p1, p2, size, brush);
}

// ---- the player's motorcycle ---------------------------------------------------------

void GameScene::WireHost(MotorcycleHost* motor) {
    // These events sit on the single motorcycle, so the binding has to be done again for each new
    // one, for example after a revival.
    motor->onHangTimeEnter.Add(this, &GameScene::OnHangTimeEnter);
    motor->onHangTimeExit.Add(this, &GameScene::OnHangTimeExit);
    motor->onBeAttacked.Add(this, &GameScene::OnHostBeAttacked);
    motor->onAccelerate.Add(this, &GameScene::OnHostAccelerate);
    motor->onTriggerAttack.Add(this, &GameScene::OnHostTriggerAttack);
    motor->onHitWalker.Add(this, &GameScene::OnHostHitWalker);
    motor->onHitAI.Add(this, &GameScene::OnHostStrikeAI);
    motor->onHitObstacle.Add(this, &GameScene::OnHitObstacle);
    motor->onStartJump.Add(this, &GameScene::OnHostStartJump);
    motor->onGetRocket.Add(this, &GameScene::OnGetRocket);
}

void GameScene::OnHostTriggerAttack() {
    // The handler removes itself, so it runs for the first attack of each motorcycle; WireHost
    // adds it to the next one.
    if (MotorcycleHost* motor = host.get()) motor->onTriggerAttack.Remove(this, &GameScene::OnHostTriggerAttack);
    HideLevelTip();
    // In the very first game the first attack is shown in slow motion: time falls to 0.15 at once
    // and is then eased back to 1.
    if (ThemeManager::Instance().playTimes == 0) {
        engine::Time::SetTimeScale(0.15f);
        GameManager::SetTimeScale(1, 0.3f, 2);
    }
}

void GameScene::OnHostBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int) {
    // Sorts the hit by level: against a boss there is no revenge and no emoji, just the death with
    // its own cause.
    if (!IsBossLevel()) {
        if (sender && sender->HP <= 0) {
            TriggerFailed("AI");
            if (sceneMode() == SceneMode::normal && aggressor) {
                GameManager::SetNeedRevenge(true);
                // One rider at a time carries the revenge mark. A new killer takes it over from
                // the old one; being killed again by the same rider leaves the mark as it is.
                if (aggressor != lastRevengedMotorcycle.get()) {
                    if (Motorcycle* old = lastRevengedMotorcycle.get()) old->UnmarkRevenged();
                    aggressor->MarkRevenged();
                    lastRevengedMotorcycle = aggressor;
                }
            }
        } else if (aggressor) {
            // The player survived the hit, so the attacker gets the emoji. OnAIBeAttacked passes
            // false for the opposite case, a rider who survived the player's hit.
            aggressor->ShowEmoji(true);
        }
    } else if (sender && sender->HP <= 0) {
        TriggerFailed("BOSS");
    }
    ShakeCamera(Heavy);
}

void GameScene::OnHostStrikeAI(float stength) {
    // The limit itself counts as light: a strength of 100 gives Light, 101 gives Medium.
    ShakeCamera(stength > 100 ? Medium : Light);
    SampleSound2D::PlayEffect("1004");
}

void GameScene::OnHitObstacle() {
    ShakeCamera(Light);
    ExcuteUrgentTask(UrgentTaskType::hitObstacle);
}

void GameScene::OnHostHitWalker() {
    ShakeCamera(Heavy);
    SampleSound2D::PlayEffect("1007");
}

void GameScene::OnHostStartJump() { ExcuteUrgentTask(UrgentTaskType::jump); }

void GameScene::OnHostAccelerate(bool start) {
    // Stopping keeps the effect object, so that the next boost can play it again. TriggerFailed
    // also comes this way to silence a boost at death.
    if (!start) {
        if (accEffect) accEffect->Stop();
        SampleSound2D::StopEffect("1027");
        return;
    }
    // Existing() gives the bridge if there is one; without it the boost simply has no haptic
    // feedback.
    if (TovuApplication* app = PlatformBridge::Existing()) app->TapticImpact(TovuApplication::TapticImpactType::Medium);
    // The speed lines are created at the first boost and kept in accEffect, so later boosts skip
    // the creation.
    if (!accEffect) {
        if (engine::Transform* fx = GameManager::PlayITOEffect("suduxian", children_.GetTransform("MainCamera"), 0))
            accEffect = fx->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (accEffect) accEffect->Play();
    if (TaskManager* tasks = TaskManager::Instance()) tasks->Accelerate();
    ExcuteUrgentTask(UrgentTaskType::accelerate);
    // A horse has no engine, so it boosts without this sound.
    if (host && host->vehicleType() != VehicleType::horse) SampleSound2D::PlayEffect("1027");
}

void GameScene::OnGunAttackOver(float cd, int attackTimes) {
    // Once the tips object exists it is reused. Until then the prefab is loaded and the first
    // display happens in the load's callback.
    if (attackCooldownTips) {
        attackCooldownTips->Show(cd, attackTimes, host.get());
        return;
    }
    auto load = OrukUtils::GetTempHandle("UI/Prefabs/AttackCooldownTips");
    load->Completed([self = engine::Ref<GameScene>(this), cd, attackTimes](engine::PrefabLoad& op) {
        if (!self) return;
        engine::Transform* canvas = OrukUtils::RootCanvas() ? OrukUtils::RootCanvas()->transform() : nullptr;
        // If the prefab is missing, an empty object takes its place, so the component below always
        // has something to sit on.
        engine::GameObject* go = op.result ? engine::Instantiate(op.result, canvas)
                                           : engine::GameObject::Create("AttackCooldownTips", canvas);
        // As first child of the canvas it lies beneath the other UI there.
        go->transform()->SetAsFirstSibling();
        self->attackCooldownTips = go->AddComponent<AttackCDTips>();
        // The cooldown figures are those of the original call, but the motorcycle is read now,
        // since it may have been replaced while the prefab was loading.
        self->attackCooldownTips->Show(cd, attackTimes, self->host.get());
    });
}

// ---- AI riders and map units -------------------------------------------------------

void GameScene::OnAIBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int combo) {
    if (!sender) return;
    (void)aggressor;
    if (sender->HP <= 0) {
        killPlayerCount += 1;
        ShowCombKill(killPlayerCount);
        if (TaskManager* tasks = TaskManager::Instance()) tasks->BeatPlayer();
        ExcuteUrgentTask(UrgentTaskType::beat);
        // Without a host or a driver the multiplier is 0, and the reward is worked out without
        // that bonus.
        const float rob = host && host->driver() ? host->driver()->RobCoinMul() : 0;
        // Shows the reward for this single kill; the running total killPlayerCount goes to the
        // results. The tip rises from the rider's spine, or from the motorcycle if it has no
        // driver.
        MoneyTips::Show(GameManager::GetDefeatPlayerRewards(1, rob),
                        sender->driver() ? sender->driver()->mBip001Spine.get() : sender->transform(), false);
        // The kill's slow motion: the tween starts from the instant value set after it.
        GameManager::SetTimeScale(1, 1, 0);
        engine::Time::SetTimeScale(0.15f);
        // Beating the marked rider settles the revenge: the mark and the saved need are both
        // cleared, so the banner shows once per marked killer.
        if (sender == lastRevengedMotorcycle.get()) {
            lastRevengedMotorcycle = nullptr;
            GameManager::SetNeedRevenge(false);
            ShowRevengeBanner();
            GameManager::Track("gt_revenge");
        }
    } else {
        sender->ShowEmoji(false);
    }
    // A combo of 0 or less shakes the camera hard, any higher one less so.
    ShakeCamera(combo <= 0 ? Heavy : Medium);
    if (levelInfo)
        if (auto* ai = dynamic_cast<MotorcycleAI*>(sender)) levelInfo->ShowAttackAI(ai);
}

void GameScene::ShowRevengeBanner() {
    engine::Transform* canvas = OrukUtils::RootCanvas() ? OrukUtils::RootCanvas()->transform() : nullptr;
    // The banner removes itself after five seconds, so no one has to keep a pointer to it.
    if (engine::GameObject* banner = OrukUtils::Instantiate("Spine/revenge", canvas))
        engine::Object::Destroy(banner, 5.0f);
}

void GameScene::OnGemHostGetted() {
    gemRewardCount += 1;
    ExcuteUrgentTask(UrgentTaskType::gem);
}

Motorcycle* GameScene::MotorcycleOf(engine::GameObject* go) const {
    // The object that was hit may be a part of the motorcycle, so the search goes up through its
    // parents. A null result tells the callers that something else was hit.
    return go ? go->GetComponentInParent<Motorcycle>() : nullptr;
}

void GameScene::StrikeMotorcycle(Motorcycle* motorcycle) const {
    // The order sets the protection: fever ignores the hit and keeps the shield, a shield is spent
    // in place of the life, and without either a living motorcycle dies.
    if (!motorcycle || motorcycle->isFever()) return;
    if (motorcycle->hasShield())
        motorcycle->ExpendShield();
    else if (motorcycle->alive())
        motorcycle->Death(0);
}

void GameScene::OnWalkerBeStriked(MapUnitWalker*, engine::Collider* other) {
    Motorcycle* motorcycle = MotorcycleOf(other ? other->gameObject() : nullptr);
    if (!motorcycle) return;
    StrikeMotorcycle(motorcycle);
    // AI riders are struck by the same rules, but the failure, the shake and the sound are for the
    // player alone.
    if (motorcycle != host.get()) return;
    // HP is read after the strike, so a hit taken by the shield or by fever doesn't end the run,
    // though the camera still shakes and the sound plays.
    if (motorcycle->HP <= 0) TriggerFailed("walker");
    ShakeCamera(Heavy);
    SampleSound2D::PlayEffect("1007");
}

void GameScene::OnVehicleBeStriked(MapUnitVehicle*, const engine::Collision& collision) {
    engine::Rigidbody* body = collision.rigidbody;
    // The motorcycle is found through the rigidbody of the collision; a contact without one is
    // ignored.
    if (!body) return;
    Motorcycle* motorcycle = MotorcycleOf(body->gameObject());
    if (!motorcycle) return;
    StrikeMotorcycle(motorcycle);
    if (motorcycle != host.get()) return;
    if (motorcycle->HP <= 0) TriggerFailed("car");
    ShakeCamera(Heavy);
    SampleSound2D::PlayEffect("1005");
}

void GameScene::OnVehicleBeAttacked(MapUnitVehicle* vehicle, Motorcycle* aggressor, int combo) {
    // Vehicles shot by AI riders give the player nothing. Past this line host is known to be set,
    // as it equals a non-null aggressor.
    if (!aggressor || aggressor != host.get()) return;
    // A vehicle that survived the shot gives no kill and no money, but still shakes the camera and
    // shows in the level info.
    if (vehicle && !vehicle->alive()) {
        killVehicleCount += 1;
        ShowCombKill(killVehicleCount);
        const float rob = host->driver() ? host->driver()->RobCoinMul() : 0;
        MoneyTips::Show(GameManager::GetDefeatVehicleRewards(1, rob), vehicle->transform(), false);
    }
    ShakeCamera(combo <= 0 ? Heavy : Medium);
    if (levelInfo && vehicle) levelInfo->ShowAttackVehicle(vehicle);
}

void GameScene::OnDeathZoneBeStriked(MapUnitDeathZone*, const engine::Collision& collision) {
    Motorcycle* motorcycle = MotorcycleOf(collision.gameObject);
    if (!motorcycle) return;
    if (motorcycle->alive()) motorcycle->Death(0);  // no fever or shield protects
    if (motorcycle != host.get()) return;
    if (motorcycle->HP <= 0) TriggerFailed("deathZone");
    ShakeCamera(Heavy);
    SampleSound2D::PlayEffect("1007");
    // Tells Revive to look for a platform. It is set even if the rider was already dying of
    // something else: host still points to the wreck, so a wreck that slides into the zone also
    // revives at a platform.
    isStrikedDeathZone = true;
}

// ---- urgent task -------------------------------------------------------------------

void GameScene::ExcuteUrgentTask(UrgentTaskType type) {
    // The panel is optional; without one the run's events are simply not counted toward an urgent
    // task.
    if (urgentTaskPanel) urgentTaskPanel->Excute(type);
}

void GameScene::TakeUrgentTaskRewards() {
    if (urgentTaskPanel) urgentTaskPanel->TakeRewards();
}
