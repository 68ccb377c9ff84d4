/*
 * Fills a motion row; the reads must keep kColumns order.
 */
#include "data/config/WeaponMotionTemplate.h"

void WeaponMotionTemplate::Read(FieldReader& r) {
    mirror = r.Bool();
    weaponMirror = r.Bool();
    attackTriggerDelay = r.Float();
}
