/*
 * Registers the round shot's fields and gives it a single random spin.
 */
#include "world/BossShell.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void BossShell::Declare(engine::ComponentDecl<BossShell>& d) {
    d.Name("BossShell").Base<BossProjectile>();
    d.Field("mHitGround", &BossShell::mHitGround).Field("isRotate", &BossShell::isRotate);
}

void BossShell::Spin() {
    if (isRotate) return;
    auto* rb = gameObject()->GetComponent<engine::Rigidbody>();
    if (!rb) return;
    rb->AddTorque(RandomUnitVector() * 50.0f, engine::ForceMode::VelocityChange);
    // Set only after the torque is applied, so calls made before a rigid body exists simply try
    // again later.
    isRotate = true;
}
