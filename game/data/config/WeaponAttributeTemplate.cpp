/*
 * Fills a weapon attribute row in kColumns order.
 */
#include "data/config/WeaponAttributeTemplate.h"

void WeaponAttributeTemplate::Read(FieldReader& r) {
    // Swapping two reads of the same type would still compile but put values in the wrong fields.
    refValue = r.Int();
    upgradeCoinCost = r.Int();
    ATK = r.Int();
    modelScale = r.Float();
    attackDistance = r.Float();
    attackTimes = r.Int();
    attackInterval = r.Float();
    features_robValue = r.Float();
    features_criticalPercen = r.Float();
    features_criticalValue = r.Float();
    features_absorbHP = r.Float();
    features_revenge = r.Float();
}
