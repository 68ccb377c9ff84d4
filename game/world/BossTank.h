#pragma once
#include "world/BossCannonVehicle.h"

// The tank boss: a turning cannon on a tracked body that fires volleys of
// bouncing bombs down the road.
class BossTank : public BossCannonVehicle {
public:
    static void Declare(engine::ComponentDecl<BossTank>& d);

    bool HostCanUseWeapon() const override;

protected:
    void FireShot(engine::Transform* lunch, engine::Transform* cannon) override;
};
