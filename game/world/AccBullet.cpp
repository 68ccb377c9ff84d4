/*
 * Gives a bullet a steady pull towards negative z and a hit effect of its own.
 */
#include "world/AccBullet.h"

#include "data/state/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void AccBullet::Declare(engine::ComponentDecl<AccBullet>& d) { d.Name("AccBullet").Base<Bullet>(); }

void AccBullet::UpdateSpeed() {
    if (!rb) return;
    engine::Vector3 v = rb->velocity();
    // A bullet starting at z speed 60 stands still after 2 seconds and flies at -30 after 3.
    v.z -= kBrake * engine::Time::deltaTime();
    rb->SetVelocity(v);
}

void AccBullet::PlayHitEffect(engine::Transform* trans, const engine::Vector3& pos) {
    // The effect may come back null, and then there is nothing to place.
    if (engine::Transform* fx = GameManager::PlayITOEffect("HuanPi/bulletBlue/hit/red_Hit", trans, 5.0f))
        fx->SetPosition(pos);
}
