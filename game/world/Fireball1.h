#pragma once
#include "world/BossShell.h"

// A fireball of the dragon rolling back down the road at the player.
class Fireball1 : public BossShell {
public:
    static void Declare(engine::ComponentDecl<Fireball1>& d);

    void Awake() override;
};
