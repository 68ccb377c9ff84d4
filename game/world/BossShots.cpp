/*
 * Builds and plays the parts that boss shots share, as static helpers without state of their own.
 * Effects come from GameManager and may be null, so positioning is skipped when there is none. A
 * projectile is put together by ShotObject and then AddBody, while a strafe goes from StrafeHit
 * through StrafeVictim to the damage; its timing lives in a variable the caller keeps.
 */
#include "world/BossShots.h"

#include "base/GameLayers.h"
#include "data/state/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SampleSound2D.h"
#include "world/Boss.h"
#include "world/Motorcycle.h"

engine::Transform* BossShots::EffectUnder(const std::string& name, engine::Transform* parent, float seconds,
                                          const engine::Vector3& localPosition) {
    engine::Transform* fx = GameManager::PlayITOEffect(name, parent, seconds);
    if (fx) fx->SetLocalPosition(localPosition);
    return fx;
}

engine::Transform* BossShots::EffectAt(const std::string& name, const engine::Vector3& position, float seconds) {
    engine::Transform* fx = GameManager::PlayITOEffect(name, nullptr, seconds);
    if (fx) fx->SetPosition(position);
    return fx;
}

engine::GameObject* BossShots::ShotObject(const std::string& name, engine::Transform* followNode) {
    constexpr float kLife = 5.0f;
    engine::Transform* fx = GameManager::PlayITOEffect(name, nullptr, kLife);
    if (!fx) {
        engine::GameObject* bare = engine::GameObject::Create(name);
        // The bare object has no effect timer behind it, so it needs its own timed destruction to
        // last the same 5 s.
        engine::Object::Destroy(bare, kLife);
        return bare;
    }
    if (followNode) GameManager::TranslateEffectSimulationWorldToCustom(fx, followNode);
    return fx->gameObject();
}

engine::Rigidbody* BossShots::AddBody(engine::GameObject* shot, bool useGravity, const engine::Vector3& velocity) {
    // A body already on the effect is reused, but its gravity, interpolation and velocity are
    // overwritten.
    engine::Rigidbody* rb = shot->GetComponent<engine::Rigidbody>();
    if (!rb) rb = shot->AddComponent<engine::Rigidbody>();
    rb->useGravity = useGravity;
    rb->interpolation = engine::RigidbodyInterpolation::Interpolate;
    rb->SetVelocity(velocity);
    return rb;
}

void BossShots::Tracer(engine::Transform* parent, const engine::Vector3& localPosition) {
    constexpr float kLife = 0.15f;
    engine::Transform* fx = EffectUnder("saoshedandao", parent, kLife, localPosition);
    if (!fx) return;
    // The move lasts as long as the effect, so the tracer runs its full distance: 12 to 24 units
    // in 0.15 s is 80 to 160 units per second.
    engine::tween::DOLocalMoveZ(fx, engine::Random::Range(12.0f, 24.0f), kLife).SetEase(engine::tween::Ease::Linear);
}

Motorcycle* BossShots::StrafeVictim(const engine::Vector3& aim) {
    // The aim's height is ignored: an aim of (2, 3, 10) tests around (2, 0, 9).
    const engine::Vector3 point(aim.x, 0, aim.z - 1);
    // The query takes a bit mask, hence the shift of the layer number.
    const std::vector<engine::Collider*> hits = engine::Physics::OverlapSphere(point, 0.5f, 1 << GameLayers::Motor);
    if (hits.empty() || !hits.front()) return nullptr;
    return hits.front()->GetComponentInParent<Motorcycle>();
}

// The gap must be exceeded, not just reached: with minGap 0.25 and a last hit at 10, a call at
// 10.25 is refused and one at 10.5 may hit. A miss leaves lastHitTime alone, so the next call can
// try again at once.
bool BossShots::StrafeHit(Boss& boss, const engine::Vector3& aim, float& lastHitTime, float minGap) {
    const float now = engine::Time::time();
    if (now - lastHitTime <= minGap) return false;
    Motorcycle* victim = StrafeVictim(aim);
    if (!victim) return false;
    lastHitTime = now;
    EffectUnder("hit", victim->transform(), 1.0f, engine::Vector3(0, 1, 0));
    victim->BeAttacked(boss.GetATK(), &boss);
    return true;
}

engine::GameObject* BossShots::MakeFollowNode(const std::string& name) { return engine::GameObject::Create(name); }

void BossShots::KeepFollowNode(engine::Transform* node, float z) {
    if (node) node->SetPosition(engine::Vector3(0, 0, z));
}

void BossShots::StopSound(const std::string& key) {
    engine::AudioSource* source = SampleSound2D::QueryEffect(key);
    if (source && source->isPlaying()) SampleSound2D::StopEffect(key);
}

void BossShots::FadeOutSound(const std::string& key) {
    engine::AudioSource* source = SampleSound2D::QueryEffect(key);
    if (!source || !source->isPlaying()) return;
    // Without this an earlier fade on the same source would keep writing the volume alongside the
    // new one.
    engine::tween::Kill(source);
    // The source may be destroyed during the 0.3 s fade, so the callbacks hold a Ref and check it
    // on each use.
    engine::Ref<engine::AudioSource> ref(source);
    engine::tween::DOVolume([ref] { return ref ? ref->volume : 0.0f; },
                            [ref](float v) {
                                if (ref) ref->volume = v;
                            },
                            0.0f, 0.3f, source)
        .SetEase(engine::tween::Ease::Linear);
}
