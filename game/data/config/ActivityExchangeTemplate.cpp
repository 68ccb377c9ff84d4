/*
 * Reads the offers in column order, each reward followed by its price; the fields are positional,
 * so swapping two Int calls would exchange their values without a compile error.
 */
#include "data/config/ActivityExchangeTemplate.h"

#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"

void ActivityExchangeTemplate::Read(FieldReader& r) {
    r.List(weapon, weaponList);
    weaponPrice = r.Int();
    r.List(motor, motorList);
    motorPrice = r.Int();
    r.List(weapon02, weapon02List);
    weaponPrice02 = r.Int();
    coinReward = r.Int();
    coinPrice = r.Int();
    gemReward = r.Int();
    gemPrice = r.Int();
}
