/*
 * Fills an AI row from its table fields and turns a distance into a share of pursuitDistance. The
 * read calls name no column, so their order has to stay that of kColumns.
 */
#include "data/config/AITemplate.h"

#include <algorithm>
#include <cmath>

#include "data/config/HatTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"

void AITemplate::Read(FieldReader& r) {
    name = r.String();
    r.List(motor, motorList);
    motorLevel = r.Int();
    r.List(weapon, weaponList);
    weaponLevel = r.Int();
    r.List(hat, hatList);
    waitingDistance = r.Float();
    hurtToBeatBack = r.Int();
    attackPossibility = r.Int();
    radarCastDistance = r.Float();
    speedScale = r.Float();
    idlingScale = r.Float();
    sprintScale = r.Float();
    pursuitWidth = r.Float();
    pursuitDistance = r.Float();
}

float AITemplate::PursuitFraction(float distance) const {
    // The negated test also catches NaN, which a plain <= 0 would let through to the division.
    if (!(pursuitDistance > 0.0f)) return 1.0f;
    // The sign is ignored: -5 with a pursuitDistance of 20 gives 0.25, and 30 gives 1.
    return std::clamp(std::fabs(distance) / pursuitDistance, 0.0f, 1.0f);
}
