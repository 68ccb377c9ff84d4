/*
 * Registers a boss shell that passes its setup to SetUpShell.
 */
#include "world/Fireball2.h"

void Fireball2::Declare(engine::ComponentDecl<Fireball2>& d) { d.Name("Fireball2").Base<BossShell>(); }

void Fireball2::Awake() { SetUpShell("Physic Material/fireball", 21); }
