/*
 * The numbers of one weapon upgrade level, one row per level. WeaponTemplate holds these rows in a
 * list and picks one by its position there, so a row does not carry its own level.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A weapon at one upgrade level.
class WeaponAttributeTemplate : public ConfigTable<WeaponAttributeTemplate> {
public:
    static constexpr std::string_view kTableName = "WeaponAttributeTemplate";
    // Same order as the reads in Read; a new column needs its read at the same position.
    static constexpr std::array<std::string_view, 12> kColumns = {"refValue", "upgradeCoinCost", "ATK", "modelScale", "attackDistance", "attackTimes", "attackInterval", "features_robValue", "features_criticalPercen", "features_criticalValue", "features_absorbHP", "features_revenge"};

    int refValue = 0;
    int upgradeCoinCost = 0;
    int ATK = 0;
    float modelScale = 0.0f;
    float attackDistance = 0.0f;
    int attackTimes = 0;
    float attackInterval = 0.0f;
    float features_robValue = 0.0f;
    float features_criticalPercen = 0.0f;
    float features_criticalValue = 0.0f;
    float features_absorbHP = 0.0f;
    float features_revenge = 0.0f;

    void Read(FieldReader& r);
};
