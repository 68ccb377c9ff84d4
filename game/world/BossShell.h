#pragma once
#include "world/BossProjectile.h"

// A round shot with its own sphere collider: grenades, bombs and fireballs.
class BossShell : public BossProjectile {
public:
    static void Declare(engine::ComponentDecl<BossShell>& d);

    bool mHitGround = false;
    bool isRotate = false;

protected:
    // One spin on the first frame with a rigid body (kept by the physics).
    void Spin();
};
