#pragma once
#include "world/Bullet.h"

// A bullet that brakes, stops and flies back at the player, faster and faster.
class AccBullet : public Bullet {
public:
    static void Declare(engine::ComponentDecl<AccBullet>& d);

    static constexpr float kBrake = 30.0f;  // z speed lost per second

    void UpdateSpeed() override;
    void PlayHitEffect(engine::Transform* trans, const engine::Vector3& pos) override;
};
