/*
 * Gives the bomb its bouncing sphere collider and layer on waking.
 */
#include "world/BounceBomb.h"

void BounceBomb::Declare(engine::ComponentDecl<BounceBomb>& d) { d.Name("BounceBomb").Base<BossShell>(); }

void BounceBomb::Awake() { SetUpShell("Physic Material/bounce", 17); }
