#pragma once
#include "engine/physics/Rigidbody.h"
#include "world/BossProjectile.h"

// A plasma bullet of the fighter: flies on its rigid body's speed.
class Bullet : public BossProjectile {
public:
    static void Declare(engine::ComponentDecl<Bullet>& d);

    engine::Ref<engine::Rigidbody> rb;

    void Awake() override;

    virtual void UpdateSpeed() {}
    virtual void PlayHitEffect(engine::Transform* trans, const engine::Vector3& pos);

protected:
    void OnBossGone() override;
    void Step() override { UpdateSpeed(); }
    void OnHitMotorcycle(Motorcycle* motorcycle, const engine::Vector3& point) override;
};
