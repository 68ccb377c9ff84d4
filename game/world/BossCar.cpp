/*
 * Makes each shot of the volley a physics grenade that starts at the launch node and flies along
 * the cannon's forward.
 */
#include "world/BossCar.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/BossShots.h"
#include "world/Grenade.h"

void BossCar::Declare(engine::ComponentDecl<BossCar>& d) { d.Name("BossCar").Base<BossCannonVehicle>(); }

void BossCar::FireShot(engine::Transform* lunch, engine::Transform* cannon) {
    engine::GameObject* shot = BossShots::ShotObject("grenade01", mFollowNode.get());
    Grenade* grenade = shot->AddComponent<Grenade>();
    grenade->ATK = GetATK();
    grenade->boss = this;
    shot->transform()->SetPosition(lunch->position());
    // Carries the car's forward speed, so the impulse adds to it instead of starting from rest.
    engine::Rigidbody* rb = BossShots::AddBody(shot, true, engine::Vector3(0, 0, mVelocity.z));
    rb->AddForce(cannon->forward() * 32.0f, engine::ForceMode::Impulse);
}
