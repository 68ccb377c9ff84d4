// GameManager: effects from the resources folder and the time-scale tween.
#include "data/state/GameManager.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Instantiate.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/OrukUtils.h"
#include "framework/ParticleSystemTarget.h"
#include "framework/SampleSound2D.h"

// The name serves as both folder and prefab, so "boom" loads "Effect/boom/boom". The result is
// null when nothing could be instantiated.
engine::Transform* GameManager::PlayEffect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate("Effect/" + name + "/" + name, parent);
    return go ? go->transform() : nullptr;
}

engine::Transform* GameManager::PlayITOEffect(const std::string& name, engine::Transform* parent, float delayDestroy) {
    engine::GameObject* go = OrukUtils::Instantiate("Effect/ITO/" + name, parent);
    if (!go) return nullptr;
    // A delay of zero or less schedules no destruction, which leaves the object's lifetime to the
    // caller or its parent.
    if (delayDestroy > 0.0f) engine::Object::Destroy(go, delayDestroy);
    return go->transform();
}

void GameManager::SetTimeScale(float timeScale, float duration, float delay) {
    // The running tween is stopped first so that two tweens never pull the time scale towards
    // different values.
    KillTimeScale();
    // SetUpdate(true) runs the tween on unscaled time. Otherwise a tween starting from a time
    // scale of 0 would never advance and the game would stay frozen.
    engine::tween::DOTimeScale(timeScale, duration)
        .SetDelay(delay)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true)
        .SetId(kTimeScaleTweenId);
}

// Passing false stops the tween without completing it, so the time scale stays at the value it had
// reached.
void GameManager::KillTimeScale() { engine::tween::Kill(std::string(kTimeScaleTweenId), false); }

void GameManager::PlayFlyEffect(const std::string& path, const engine::Vector3& begin, engine::Transform* end) {
    SampleSound2D::PlayEffect("1010");
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName(path));
    // The load may finish after this method returns, so the start position is copied and the
    // target is held through a Ref instead of a raw pointer.
    load->Completed([begin, target = engine::Ref<engine::Transform>(end)](engine::PrefabLoad& op) {
        if (!op.result) return;
        engine::GameObject* go = engine::Instantiate(op.result, nullptr);
        if (!go) return;
        go->transform()->SetPosition(begin);
        // The attractor is looked for on the root first, then among the children, inactive ones
        // included. If there is none, the effect still plays and is still destroyed after two
        // seconds.
        ParticleSystemTarget* attractor = go->GetComponent<ParticleSystemTarget>();
        if (!attractor) attractor = go->GetComponentInChildren<ParticleSystemTarget>(true);
        if (attractor) attractor->Target = target;
        engine::Object::Destroy(go, 2.0f);
    });
}

void GameManager::PlayFlash(engine::Transform* parent) {
    auto load = engine::Addressables::LoadPrefabAsync(OrukUtils::GetPrefabAAName("Effect/flash/flash"));
    load->Completed([owner = engine::Ref<engine::Transform>(parent)](engine::PrefabLoad& op) {
        // The owner may have been destroyed while the prefab was loading, in which case nothing is
        // created.
        if (!op.result || !owner) return;
        engine::GameObject* go = engine::Instantiate(op.result, owner.get());
        if (!go) return;
        engine::ParticleSystem* ps = go->GetComponent<engine::ParticleSystem>();
        if (!ps) ps = go->GetComponentInChildren<engine::ParticleSystem>(true);
        if (!ps) return;
        // The particles are emitted from the owner's own mesh, so the flash follows the shape of
        // the object it is attached to.
        ps->shape.shapeType = engine::ParticleSystemShapeType::MeshRenderer;
        ps->shape.meshRenderer = owner->GetComponent<engine::MeshRenderer>();
    });
}

void GameManager::TranslateEffectSimulationWorldToCustom(engine::Transform* node, engine::Transform* customSpace) {
    if (!node) return;
    for (engine::ParticleSystem* ps : node->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        // Only world-space systems are switched; those already in local or custom space keep their
        // setting. Inactive children are not visited, so activate them before calling this.
        if (ps->main.simulationSpace != engine::ParticleSystemSimulationSpace::World) continue;
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
        ps->main.customSimulationSpace = customSpace;
    }
}
