#pragma once
#include "world/BossShell.h"

// A fireball of the dragon crossing the road sideways. Its victim is not
// told which boss threw it, so no rebound strikes back.
class Fireball2 : public BossShell {
public:
    static void Declare(engine::ComponentDecl<Fireball2>& d);

    void Awake() override;

protected:
    Boss* NamedBoss() const override { return nullptr; }
};
