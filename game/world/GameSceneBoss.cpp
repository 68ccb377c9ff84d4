// The boss of a boss level in GameScene: its set-up, its start, what the
// run reports of it and the boss rocket pickup.
//
// Bosses are built by their own work; until they exist a boss level runs
// without one (logged), its percentage reads 0 and a rocket pickup is
// taken and abandoned, as with a boss that is no longer alive.
#include "data/config/LevelTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "engine/animation/Animator.h"
#include "world/Driver.h"
#include "world/GameScene.h"
#include "world/MotorcycleHost.h"

void GameScene::SetUpBoss() {
    SetIsBossLevel(currentLevel->type == LevelType::boss);
    if (!IsBossLevel()) return;
    if (currentLevel->bossList.empty())
        engine::Debug::LogError("GameScene: the boss level " + currentLevel->key + " names no boss");
    else
        engine::Debug::LogWarning("GameScene: the boss level " + currentLevel->key + " runs without its boss");
}

void GameScene::PlayBoss() {}
void GameScene::AimBossAt(Motorcycle*) {}
void GameScene::ShowBossOnLevelInfo() {}
float GameScene::BossHPFraction() const { return 0; }  // no boss: no percentage

void GameScene::OnGetRocket(engine::Collider* other) {
    if (hasRocket || !other) return;
    StartCoroutine(ShootBossSync(other));
}

engine::Coroutine GameScene::ShootBossSync(engine::Collider* other) {
    hasRocket = true;
    SampleSound2D::PlayEffect("1032");
    engine::Ref<MotorcycleHost> motor = host;
    Driver* rider = motor ? motor->driver() : nullptr;
    engine::GameObject* pickup = other->gameObject();
    engine::GameObject* rocketObject = OrukUtils::FindGameObjectByName(pickup, "weaponRocket");
    engine::Ref<engine::GameObject> rocket(rocketObject);
    if (rocketObject && rider) {
        rocketObject->transform()->SetParent(rider->rockectMountPoint(), false);
        rocketObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        rocketObject->transform()->SetLocalRotation(engine::Quaternion::identity());
        rocketObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::tween::Kill(rocketObject->transform());
    }
    engine::Object::Destroy(pickup);
    if (rocketObject)
        if (engine::Transform* fx = GameManager::PlayEffect("Explode", rocketObject->transform()))
            engine::Object::Destroy(fx->gameObject(), 2.0f);
    if (rider) {
        if (engine::Animator* animator = rider->mainAnimator()) animator->CrossFade("rocket_attack_start", 0.3f);
        rider->SetWeaponVisiable(false);
    }
    co_await engine::WaitForSeconds(1.0f);
    // No boss to hit: the shot is abandoned.
    hasRocket = false;
    if (rocket) engine::Object::Destroy(rocket.get());
    if (motor && motor->alive())
        if (Driver* r = motor->driver()) {
            if (engine::Animator* animator = r->mainAnimator()) animator->CrossFade("drive", 1.0f);
            r->ikTarget = nullptr;
            r->SetWeaponVisiable(true);
        }
}
