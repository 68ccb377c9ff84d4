/*
 * Describes one vehicle: its asset paths, its prices and its upgrade levels. Read links the suit,
 * quality and attribute rows by key. The list of attribute rows defines the levels, since its
 * length is the highest level and AttributeAt selects from it. IsFree and ClampedIapDiscount
 * interpret the raw price fields, which stay as the table gave them.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class MotorcycleAttributeTemplate;
class QualityTemplate;
class SuitTemplate;

// One vehicle (motorcycle, horse, kart, plane or slide).
class MotorcycleTemplate : public ConfigTable<MotorcycleTemplate> {
public:
    static constexpr std::string_view kTableName = "MotorcycleTemplate";
    static constexpr std::array<std::string_view, 23> kColumns = {"prefabPath", "type", "stampBrush", "stampSize", "animatorPath", "playerSkin", "playerSkinTexture", "needHat", "thumbnail", "icon", "name", "quality", "accelerateEffect", "tireTrace", "trailEffect", "capacity", "activityGet", "unlockLevel", "iapDiscount", "getIAPIndex", "getGemPrice", "getAdsTimes", "attribute"};

    std::string prefabPath;
    // The same -1 results from Read when the field is neither a value name nor an integer.
    VehicleType type = static_cast<VehicleType>(-1);
    std::string stampBrush;
    int stampSize = 0;
    std::string animatorPath;
    std::string playerSkin;
    std::shared_ptr<const SuitTemplate> playerSkinTexture;
    std::vector<std::shared_ptr<const SuitTemplate>> playerSkinTextureList;
    bool needHat = false;
    std::string thumbnail;
    std::string icon;
    std::string name;
    std::shared_ptr<const QualityTemplate> quality;
    std::vector<std::shared_ptr<const QualityTemplate>> qualityList;
    std::string accelerateEffect;
    std::string tireTrace;
    std::string trailEffect;
    MotorCapacity capacity = static_cast<MotorCapacity>(-1);
    bool activityGet = false;
    int unlockLevel = 0;
    float iapDiscount = 0.0f;
    // Index 0 counts as a product in IsFree, so a row left at its defaults is not free; only a
    // negative index means none.
    int getIAPIndex = 0;
    int getGemPrice = 0;
    int getAdsTimes = 0;
    std::shared_ptr<const MotorcycleAttributeTemplate> attribute;
    // Ordered by upgrade level. An unknown key keeps its place as a null entry and still counts in
    // maxLevel.
    std::vector<std::shared_ptr<const MotorcycleAttributeTemplate>> attributeList;

    void Read(FieldReader& r);

    // Upgrade levels: one attribute row each.
    int maxLevel() const { return static_cast<int>(attributeList.size()); }
    // The row of upgrade level `level` (1-based), clamped to the rows.
    std::shared_ptr<const MotorcycleAttributeTemplate> AttributeAt(int level) const;
    // No gem price, no ads and no money product: owned from the start.
    bool IsFree() const { return getGemPrice == 0 && getAdsTimes == 0 && getIAPIndex < 0; }
    float ClampedIapDiscount() const;
};
