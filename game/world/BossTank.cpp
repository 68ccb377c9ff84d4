/*
 * Supplies the tank's shot to BossCannonVehicle: FireShot creates a bomb, gives it its damage and
 * boss, and throws it along the cannon's direction.
 */
#include "world/BossTank.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/BossShots.h"
#include "world/BounceBomb.h"

void BossTank::Declare(engine::ComponentDecl<BossTank>& d) { d.Name("BossTank").Base<BossCannonVehicle>(); }

bool BossTank::HostCanUseWeapon() const { return true; }

void BossTank::FireShot(engine::Transform* lunch, engine::Transform* cannon) {
    engine::GameObject* shot = BossShots::ShotObject("grenade", mFollowNode.get());
    BounceBomb* bomb = shot->AddComponent<BounceBomb>();
    bomb->ATK = GetATK();
    // Has to be set before the bomb's first Update, which ends any shot without a boss.
    bomb->boss = this;
    shot->transform()->SetPosition(lunch->position());
    // Starting with the tank's own z velocity makes the throw relative to the moving tank.
    engine::Rigidbody* rb = BossShots::AddBody(shot, true, engine::Vector3(0, 0, mVelocity.z));
    // Each bomb lands at its own distance and drifts a little to one side.
    const float strength = 10.0f + engine::Random::Range(-5.0f, 10.0f);
    // Strength ranges from 5 to 20, and drift adds up to 2.5 either way on world x.
    const engine::Vector3 drift(engine::Random::Range(-2.5f, 2.5f), 0, 0);
    rb->AddForce(cannon->forward() * strength + drift, engine::ForceMode::Impulse);
}
