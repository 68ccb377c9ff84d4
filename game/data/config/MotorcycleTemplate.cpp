/*
 * Fills a vehicle row, links its suit, quality and attribute rows, and answers level and discount
 * queries through the shared shop rules.
 */
#include "data/config/MotorcycleTemplate.h"

#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/QualityTemplate.h"
#include "data/config/ShopItemRules.h"
#include "data/config/SuitTemplate.h"

void MotorcycleTemplate::Read(FieldReader& r) {
    prefabPath = r.String();
    type = r.Enum<VehicleType>();
    stampBrush = r.String();
    stampSize = r.Int();
    animatorPath = r.String();
    playerSkin = r.String();
    // One field fills both the list and its first entry, so the reader still advances by a single
    // column.
    r.List(playerSkinTexture, playerSkinTextureList);
    needHat = r.Bool();
    thumbnail = r.String();
    icon = r.String();
    name = r.String();
    r.List(quality, qualityList);
    accelerateEffect = r.String();
    tireTrace = r.String();
    trailEffect = r.String();
    capacity = r.Enum<MotorCapacity>();
    activityGet = r.Bool();
    unlockLevel = r.Int();
    iapDiscount = r.Float();
    // Read unchanged: the sign matters, because IsFree takes a negative index as no money product.
    getIAPIndex = r.Int();
    getGemPrice = r.Int();
    getAdsTimes = r.Int();
    r.List(attribute, attributeList);
}

std::shared_ptr<const MotorcycleAttributeTemplate> MotorcycleTemplate::AttributeAt(int level) const {
    // Level 1 is the first linked row, not index 1 of the list.
    return RowAtLevel(attributeList, level);
}

float MotorcycleTemplate::ClampedIapDiscount() const { return ClampIapDiscount(iapDiscount); }
