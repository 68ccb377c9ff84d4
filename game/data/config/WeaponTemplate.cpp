/*
 * Fills a weapon row, including its links to other tables, and answers level and discount queries
 * through the shared shop rules.
 */
#include "data/config/WeaponTemplate.h"

#include "data/config/QualityTemplate.h"
#include "data/config/ShopItemRules.h"
#include "data/config/SoundTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"

void WeaponTemplate::Read(FieldReader& r) {
    name = r.String();
    r.List(quality, qualityList);
    activityGet = r.Bool();
    unlockLevel = r.Int();
    iapDiscount = r.Float();
    getIAPIndex = r.Int();
    getGemPrice = r.Int();
    getAdsTimes = r.Int();
    prefabPath = r.String();
    icon = r.String();
    r.List(sound, soundList);
    r.List(motion, motionList);
    type = r.Enum<WeaponType>();
    attackMultipleTargets = r.Bool();
    attackBufferTime = r.Float();
    attackEffect = r.String();
    hitEffect = r.String();
    hitEffectToHead = r.Bool();
    singleHand = r.Bool();
    r.List(attribute, attributeList);
    features = r.Enum<WeaponFeatures>();
}

// Level 1 reads index 0; with 5 rows, level 0 gives the first and level 9 the fifth. Without rows
// the result is null, so callers must check it.
std::shared_ptr<const WeaponAttributeTemplate> WeaponTemplate::AttributeAt(int level) const {
    return RowAtLevel(attributeList, level);
}

// An iapDiscount of 0, the field's default, becomes 0.1, and 1.5 becomes 1.
float WeaponTemplate::ClampedIapDiscount() const { return ClampIapDiscount(iapDiscount); }
