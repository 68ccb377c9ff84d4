/*
 * Reads one boss phase row in column order; BossTemplate checks attackMinComb of the rows it
 * refers to and drops those a copter cannot use.
 */
#include "data/config/BossAttributeTemplate.h"

void BossAttributeTemplate::Read(FieldReader& r) {
    triggerEffect = r.String();
    ATK = r.Int();
    attackCD = r.Float();
    attackMinComb = r.Int();
    attackMaxComb = r.Int();
    attackCombInterval = r.Float();
    generateRocketInterval = r.Float();
    keepDistance = r.Float();
    xueBaoHealPercentage = r.Float();
    generateXueBaoPercentage = r.Float();
    generateXueBaoInterval = r.Float();
    nearInterval = r.Float();
    nearDuration = r.Float();
}
