#pragma once
#include "world/BossShell.h"

// A bouncing bomb of the tank.
class BounceBomb : public BossShell {
public:
    static void Declare(engine::ComponentDecl<BounceBomb>& d);

    void Awake() override;

protected:
    void Step() override { Spin(); }
};
