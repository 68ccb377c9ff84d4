#pragma once
#include "world/BossShell.h"

// A lobbed grenade: after its first touch of anything but a motorcycle it
// neither bounces nor rolls forward.
class Grenade : public BossShell {
public:
    static void Declare(engine::ComponentDecl<Grenade>& d);

    void Awake() override;

protected:
    void Step() override { Spin(); }
    void OnOtherContact(const engine::Collision& collision) override;
};
