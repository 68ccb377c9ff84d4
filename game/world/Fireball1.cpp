/*
 * Registers a boss shell that configures itself through SetUpShell on waking.
 */
#include "world/Fireball1.h"

void Fireball1::Declare(engine::ComponentDecl<Fireball1>& d) { d.Name("Fireball1").Base<BossShell>(); }

void Fireball1::Awake() { SetUpShell("Physic Material/fireball", 21); }
