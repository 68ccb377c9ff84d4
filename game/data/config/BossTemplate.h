#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class BossAttributeTemplate;

// One boss.
class BossTemplate : public ConfigTable<BossTemplate> {
public:
    static constexpr std::string_view kTableName = "BossTemplate";
    static constexpr std::array<std::string_view, 12> kColumns = {"bossNameId", "type", "prefabPath", "challengeBossItemBgPath", "driveHeight", "halfRoadWidth", "maxHP", "attribute", "rocketDamagePercentage", "bossRewardType", "bossRewardCount", "WeaponRewardId"};

    std::string bossNameId;
    BossType type = static_cast<BossType>(-1);
    std::string prefabPath;
    std::string challengeBossItemBgPath;
    float driveHeight = 0.0f;
    float halfRoadWidth = 0.0f;
    int maxHP = 0;
    std::shared_ptr<const BossAttributeTemplate> attribute;
    std::vector<std::shared_ptr<const BossAttributeTemplate>> attributeList;
    float rocketDamagePercentage = 0.0f;
    GameRewardType bossRewardType = static_cast<GameRewardType>(-1);
    int bossRewardCount = 0;
    std::string WeaponRewardId;

    void Read(FieldReader& r);

    // Phase row for `hp`: floor((maxHP - hp) / maxHP x rows), clamped to the
    // rows (at 0 HP the formula reaches one past the last row). 0 when maxHP is
    // not above 0; -1 without rows.
    int PhaseIndex(int hp) const;
    std::shared_ptr<const BossAttributeTemplate> PhaseForHP(int hp) const;
    // rocketDamagePercentage x maxHP, rounded to the nearest integer, halves to even.
    int RocketDamage() const;
    // Whether a boss of `type` can fight with the phase row: copter rows
    // whose volley range reaches below one shot are refused.
    static bool PhaseUsable(BossType type, const BossAttributeTemplate& phase);
    // The reward type 0 pays flags.
    bool RewardPaysFlags() const { return bossRewardType == GameRewardType::奖券; }

private:
    // Drops (logged) phase rows that are missing or unusable for the type.
    void DropUnusablePhases();
};
