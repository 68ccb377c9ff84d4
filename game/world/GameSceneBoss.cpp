// The boss of a boss level in GameScene: its asset loaded before the run
// may start, its creation, target and start, what the run reports of it,
// the challenge-boss rebirth buffs and the boss rocket pickup.
#include "data/config/BossTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "hud/GameWorldLevelInfo.h"
#include "world/Driver.h"
#include "world/GameScene.h"
#include "world/MotorcycleHost.h"

void GameScene::SetUpBoss() {
    // Runs ahead of the level type test, so levels without a boss go through it too.
    Boss::InitBossGo();
    // The flag is static and still holds the previous scene's value, so it is written for both
    // outcomes.
    SetIsBossLevel(currentLevel->type == LevelType::boss);
    if (!IsBossLevel()) return;
    const auto& list = currentLevel->bossList;
    if (list.empty() || !list.front()) {
        engine::Debug::LogError("GameScene: the boss level " + currentLevel->key + " names no boss");
        return;
    }
    // Picks an index from 0 to size - 1, which relies on the upper bound being exclusive: three
    // bosses give 0, 1 or 2. Only the first entry was tested above, so the drawn one is tested
    // again.
    const auto row = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    if (!row) {
        engine::Debug::LogError("GameScene: the boss level " + currentLevel->key + " names a missing boss");
        return;
    }
    // Set before the preload starts, so a callback that fires immediately can clear it and is not
    // overwritten afterwards.
    bossLoading = true;
    // The load may outlast the scene. The Ref turns null when the scene is destroyed, and the
    // captured row keeps the template alive until the callback has run.
    Boss::PreloadBossGo(row->type, [self = engine::Ref<GameScene>(this), row](bool loaded) {
        if (self) self->OnBossAssetReady(row, loaded);
    });
}

// Ends the loading state on success and on failure alike, since the run waits for it. On failure
// boss stays null and the level is played without one, which is why the methods below test for it.
void GameScene::OnBossAssetReady(const std::shared_ptr<const BossTemplate>& row, bool loaded) {
    bossLoading = false;
    Boss* made = loaded ? Boss::Create(row) : nullptr;
    if (!made) {
        engine::Debug::LogError("GameScene: the boss level " + currentLevel->key + " runs without its boss " +
                                row->key);
        return;
    }
    boss = made;
    // The boss's death is what completes the level.
    made->onDeath.Add(this, &GameScene::OnGameCompleted);
    if (host) made->SetTargetHost(host.get());
    // Covers a run that is already going when the asset arrives.
    if (isGamePlaying) PlayBoss();
}

void GameScene::PlayBoss() {
    if (Boss* b = boss.get()) b->Play();
}

void GameScene::AimBossAt(Motorcycle* motor) {
    Boss* b = boss.get();
    if (!b) return;
    // The cast gives null for any motorcycle that is not the player's, so the boss is then left
    // without a target.
    b->SetTargetHost(dynamic_cast<MotorcycleHost*>(motor));
}

void GameScene::ShowBossOnLevelInfo() {
    // Hands over the boss as it is now; one created later needs another call.
    if (levelInfo) levelInfo->boss = boss.get();
}

// Returns 0 without a boss and for a maxHP of zero or less, which avoids the division. The casts
// keep it from being an integer division: 150 of 600 HP gives 0.25, not 0.
float GameScene::BossHPFraction() const {
    const Boss* b = boss.get();
    if (!b || !b->templateRow || b->templateRow->maxHP <= 0) return 0;
    return static_cast<float>(b->HP) / static_cast<float>(b->templateRow->maxHP);
}

void GameScene::AddBossRebirthBuff(ChallengeBoss_HostRebirthBuff buff) {
    if (Boss* b = boss.get(); b && b->alive()) b->AddHostRebirthBuff(buff);
}

// ---- the boss rocket ---------------------------------------------------------------

namespace {
constexpr int kHeavyShake = 2;
}  // namespace

void GameScene::OnGetRocket(engine::Collider* other) {
    // One rocket at a time: hasRocket is set when the coroutine begins and cleared at the shot,
    // not at its end.
    if (hasRocket || !other) return;
    StartCoroutine(ShootBossSync(other));
}

// Moves the pickup's rocket to the rider, aims for a second, fires if both sides still live, then
// restores the riding pose. The motorcycle, the rocket and the boss can vanish during a wait, so
// the first two are held as Refs and the boss and driver are fetched again afterwards; the raw
// pointers rider, pickup and other are used only before the first wait.
engine::Coroutine GameScene::ShootBossSync(engine::Collider* other) {
    hasRocket = true;
    SampleSound2D::PlayEffect("1032");
    engine::Ref<MotorcycleHost> motor = host;
    Driver* rider = motor ? motor->driver() : nullptr;
    engine::GameObject* pickup = other->gameObject();
    engine::GameObject* rocketObject = OrukUtils::FindGameObjectByName(pickup, "weaponRocket");
    engine::Ref<engine::GameObject> rocket(rocketObject);
    if (rocketObject && rider) {
        // The rocket has to leave the pickup before the pickup is destroyed below, or it would go
        // with it.
        rocketObject->transform()->SetParent(rider->rockectMountPoint(), false);
        rocketObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        rocketObject->transform()->SetLocalRotation(engine::Quaternion::identity());
        rocketObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // Stops a tween left from the pickup, which would otherwise move the rocket off the mount
        // point.
        engine::tween::Kill(rocketObject->transform());
    }
    engine::Object::Destroy(pickup);
    if (rocketObject)
        if (engine::Transform* fx = GameManager::PlayEffect("Explode", rocketObject->transform()))
            engine::Object::Destroy(fx->gameObject(), 2.0f);
    if (rider) {
        if (engine::Animator* animator = rider->mainAnimator()) animator->CrossFade("rocket_attack_start", 0.3f);
        rider->SetWeaponVisiable(false);
        if (Boss* b = boss.get()) rider->ikTarget = b->attackTargetTransform();
    }
    co_await engine::WaitForSeconds(1.0f);
    Boss* target = boss.get();
    if (motor && motor->alive() && target && target->alive()) {
        ShakeCamera(kHeavyShake);
        engine::GameObject* warhead = rocket ? OrukUtils::FindGameObjectByName(rocket.get(), "warhead") : nullptr;
        target->BeRocketAttacked(warhead, motor.get());
        if (Driver* r = motor->driver())
            if (engine::Animator* animator = r->mainAnimator()) animator->CrossFade("rocket_attack", 0.3f);
        // Cleared before the wait, so a new pickup may start while this shot is still playing out.
        hasRocket = false;
        co_await engine::WaitForSeconds(0.6f);
    } else {
        // Nothing to fire at (the boss is gone or was never there): the
        // rocket is put away as after a shot, so the rider gets its weapon back.
        hasRocket = false;
    }
    if (rocket) engine::Object::Destroy(rocket.get());
    // A set flag here means a second rocket was taken meanwhile. With pickups at 0 s and 1.3 s,
    // the first coroutine gets here at 1.6 s, sees the flag and leaves pose, aim and weapon to the
    // second.
    if (motor && motor->alive() && !hasRocket)
        if (Driver* r = motor->driver()) {
            if (engine::Animator* animator = r->mainAnimator()) animator->CrossFade("drive", 1.0f);
            r->ikTarget = nullptr;
            r->SetWeaponVisiable(true);
        }
}
