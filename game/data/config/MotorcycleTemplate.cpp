#include "data/config/MotorcycleTemplate.h"

#include <algorithm>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/QualityTemplate.h"
#include "data/config/SuitTemplate.h"

void MotorcycleTemplate::Read(FieldReader& r) {
    prefabPath = r.String();
    type = r.Enum<VehicleType>();
    stampBrush = r.String();
    stampSize = r.Int();
    animatorPath = r.String();
    playerSkin = r.String();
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
    getIAPIndex = r.Int();
    getGemPrice = r.Int();
    getAdsTimes = r.Int();
    r.List(attribute, attributeList);
}

std::shared_ptr<const MotorcycleAttributeTemplate> MotorcycleTemplate::AttributeAt(int level) const {
    if (attributeList.empty()) return nullptr;
    const int index = std::clamp(level - 1, 0, maxLevel() - 1);
    return attributeList[static_cast<size_t>(index)];
}

float MotorcycleTemplate::ClampedIapDiscount() const { return std::clamp(iapDiscount, 0.1f, 1.0f); }
