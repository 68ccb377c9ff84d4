/*
 * A table row with two mirror flags and a trigger delay for an attack motion, filled by Read;
 * WeaponTemplate refers to such rows through its motion column.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// An attack motion: the key names the rider's animation state.
class WeaponMotionTemplate : public ConfigTable<WeaponMotionTemplate> {
public:
    static constexpr std::string_view kTableName = "WeaponMotionTemplate";
    static constexpr std::array<std::string_view, 3> kColumns = {"mirror", "weaponMirror", "attackTriggerDelay"};

    bool mirror = false;
    bool weaponMirror = false;
    float attackTriggerDelay = 0.0f;

    void Read(FieldReader& r);
};
