/*
 * Replaces both endings of BossProjectile so that a bullet shows its own hit effect through
 * PlayHitEffect, which subclasses can override. Each ending still calls Finish, which the base
 * relies on to block further hits.
 */
#include "world/Bullet.h"

#include "data/state/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/Motorcycle.h"

void Bullet::Declare(engine::ComponentDecl<Bullet>& d) { d.Name("Bullet").Base<BossProjectile>(); }

void Bullet::Awake() {
    gameObject()->SetLayer(17);
    // Looked up once, so a body added after Awake is not picked up here.
    rb = gameObject()->GetComponent<engine::Rigidbody>();
}

void Bullet::PlayHitEffect(engine::Transform* trans, const engine::Vector3& pos) {
    if (engine::Transform* fx = GameManager::PlayITOEffect("HuanPi/bulletBlue/hit/blue_Hit", trans, 5.0f))
        fx->SetPosition(pos);
}

void Bullet::OnBossGone() {
    PlayHitEffect(nullptr, transform()->position());
    Finish();
}

void Bullet::OnHitMotorcycle(Motorcycle* motorcycle, const engine::Vector3& point) {
    PlayHitEffect(motorcycle->transform(), point);
    motorcycle->BeAttacked(ATK, NamedBoss());
    Finish();
}
