#pragma once
#include "world/BossCannonVehicle.h"

// The car boss: a turning cannon on a wheeled body that fires volleys of
// grenades back at the player.
class BossCar : public BossCannonVehicle {
public:
    static void Declare(engine::ComponentDecl<BossCar>& d);

protected:
    void FireShot(engine::Transform* lunch, engine::Transform* cannon) override;
};
