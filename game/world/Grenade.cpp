/*
 * Sets up the shell and, on its first contact, removes vertical and forward speed; mHitGround
 * makes later contacts return at once.
 */
#include "world/Grenade.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void Grenade::Declare(engine::ComponentDecl<Grenade>& d) { d.Name("Grenade").Base<BossShell>(); }

void Grenade::Awake() { SetUpShell("Physic Material/slippy", 17); }

void Grenade::OnOtherContact(const engine::Collision&) {
    if (mHitGround) return;
    mHitGround = true;
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody>()) {
        const engine::Vector3 v = rb->velocity();
        // A velocity of (2, -5, 12) becomes (2, 0, 0), while a negative z is kept.
        rb->SetVelocity(engine::Vector3(v.x, 0, std::min(v.z, 0.0f)));
    }
}
