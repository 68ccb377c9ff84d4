/*
 * Describes one weapon: how it is obtained, how it looks and sounds, and how it attacks. Read
 * fills the fields in kColumns order, with links to quality, sound, motion and attribute rows. The
 * values that change with upgrades sit in the attribute rows, which AttributeAt selects by level.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// Forward declarations are enough for the shared_ptr members; code that looks inside a linked row
// must include its header.
class QualityTemplate;
class SoundTemplate;
class WeaponAttributeTemplate;
class WeaponMotionTemplate;

// One weapon.
class WeaponTemplate : public ConfigTable<WeaponTemplate> {
public:
    static constexpr std::string_view kTableName = "WeaponTemplate";
    static constexpr std::array<std::string_view, 21> kColumns = {"name", "quality", "activityGet", "unlockLevel", "iapDiscount", "getIAPIndex", "getGemPrice", "getAdsTimes", "prefabPath", "icon", "sound", "motion", "type", "attackMultipleTargets", "attackBufferTime", "attackEffect", "hitEffect", "hitEffectToHead", "singleHand", "attribute", "features"};

    std::string name;
    std::shared_ptr<const QualityTemplate> quality;
    std::vector<std::shared_ptr<const QualityTemplate>> qualityList;
    bool activityGet = false;
    int unlockLevel = 0;
    // Raw table value; ClampedIapDiscount gives the share to charge.
    float iapDiscount = 0.0f;
    int getIAPIndex = 0;
    int getGemPrice = 0;
    int getAdsTimes = 0;
    std::string prefabPath;
    std::string icon;
    std::shared_ptr<const SoundTemplate> sound;
    std::vector<std::shared_ptr<const SoundTemplate>> soundList;
    std::shared_ptr<const WeaponMotionTemplate> motion;
    std::vector<std::shared_ptr<const WeaponMotionTemplate>> motionList;
    // Holds -1 until Read assigns it, as does features.
    WeaponType type = static_cast<WeaponType>(-1);
    bool attackMultipleTargets = false;
    float attackBufferTime = 0.0f;
    std::string attackEffect;
    std::string hitEffect;
    bool hitEffectToHead = false;
    bool singleHand = false;
    std::shared_ptr<const WeaponAttributeTemplate> attribute;
    // Position is the upgrade level minus 1, so the order of the rows matters.
    std::vector<std::shared_ptr<const WeaponAttributeTemplate>> attributeList;
    WeaponFeatures features = static_cast<WeaponFeatures>(-1);

    void Read(FieldReader& r);

    // 0 when there are no attribute rows, the case in which AttributeAt returns null.
    int maxLevel() const { return static_cast<int>(attributeList.size()); }
    // The row of upgrade level `level` (1-based), clamped to the rows.
    std::shared_ptr<const WeaponAttributeTemplate> AttributeAt(int level) const;
    // A money index counts from 0, so only a negative one means no purchase; a default row, with
    // index 0, is not free.
    bool IsFree() const { return getGemPrice == 0 && getAdsTimes == 0 && getIAPIndex < 0; }
    float ClampedIapDiscount() const;
    // A weapon without a model: bare hands.
    bool IsBareHanded() const { return prefabPath.empty(); }
};
