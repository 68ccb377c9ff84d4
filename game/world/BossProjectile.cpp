/*
 * Runs the life of a boss's shot, from each frame's check that its boss still exists to the hit or
 * burst that ends it. Update and OnCollisionEnter both go quiet once done_ is set, and Finish sets
 * it, so a shot ends once. Subclasses vary the flight through Step and the endings through the
 * other hooks; a hook that replaces an ending has to call Finish itself.
 */
#include "world/BossProjectile.h"

#include <cmath>

#include "data/state/GameManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/Boss.h"
#include "world/Motorcycle.h"

void BossProjectile::Declare(engine::ComponentDecl<BossProjectile>& d) {
    d.Name("BossProjectile").Base<engine::MonoBehaviour>();
    d.Field("ATK", &BossProjectile::ATK);
}

Motorcycle* BossProjectile::MotorcycleOn(engine::GameObject* go) {
    return go ? go->GetComponentInParent<Motorcycle>() : nullptr;
}

engine::Vector3 BossProjectile::RandomUnitVector() {
    engine::Vector3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                      engine::Random::Range(-1.0f, 1.0f));
    const float length = v.magnitude();
    // Dividing by a length near zero would blow up, so callers must accept a zero vector.
    if (length < 0.00001f) return engine::Vector3(0, 0, 0);
    return v / length;
}

void BossProjectile::Update() {
    if (done_) return;
    if (!boss) {
        OnBossGone();
        return;
    }
    Step();
}

void BossProjectile::OnCollisionEnter(const engine::Collision& collision) {
    if (done_) return;
    if (Motorcycle* motorcycle = MotorcycleOn(collision.gameObject)) {
        // A collision without contact points falls back to the shot's own position, so the burst
        // still has a place.
        const engine::Vector3 point =
            collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
        OnHitMotorcycle(motorcycle, point);
        return;
    }
    OnOtherContact(collision);
}

void BossProjectile::Finish() {
    // Destruction waits for the frame's end, so this flag is what stops a second collision in the
    // same frame from dealing damage again.
    done_ = true;
    engine::Object::Destroy(gameObject());
}

void BossProjectile::OnBossGone() {
    Burst(nullptr, transform()->position());
    Finish();
}

void BossProjectile::OnHitMotorcycle(Motorcycle* motorcycle, const engine::Vector3& point) {
    Burst(motorcycle->transform(), point);
    motorcycle->BeAttacked(ATK, NamedBoss());
    Finish();
}

Boss* BossProjectile::NamedBoss() const { return boss.get(); }

void BossProjectile::SetUpShell(const char* material, int layer) {
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetSharedMaterial(engine::PhysicMaterial::Load(material));
    gameObject()->SetLayer(layer);
}

void BossProjectile::Burst(engine::Transform* parent, const engine::Vector3& position) const {
    if (engine::Transform* fx = GameManager::PlayITOEffect(BurstEffect(), parent, 5.0f)) fx->SetPosition(position);
}
