/*
 * Row type for an exchange with five offers: two weapons, a motorcycle, coins and gems, each with
 * its own price field.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class MotorcycleTemplate;
class WeaponTemplate;

// Offers of the flag exchange shop; every price is in flags.
class ActivityExchangeTemplate : public ConfigTable<ActivityExchangeTemplate> {
public:
    static constexpr std::string_view kTableName = "ActivityExchangeTemplate";
    // The second weapon and its price come after the motor pair, not beside the first weapon, and
    // Read follows that order.
    static constexpr std::array<std::string_view, 10> kColumns = {"weapon", "weaponPrice", "motor", "motorPrice", "weapon02", "weaponPrice02", "coinReward", "coinPrice", "gemReward", "gemPrice"};

    std::shared_ptr<const WeaponTemplate> weapon;
    std::vector<std::shared_ptr<const WeaponTemplate>> weaponList;
    int weaponPrice = 0;
    std::shared_ptr<const MotorcycleTemplate> motor;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> motorList;
    int motorPrice = 0;
    std::shared_ptr<const WeaponTemplate> weapon02;
    std::vector<std::shared_ptr<const WeaponTemplate>> weapon02List;
    int weaponPrice02 = 0;
    // Coins and gems are plain amounts and need no row reference, unlike the weapon and motor
    // offers.
    int coinReward = 0;
    int coinPrice = 0;
    int gemReward = 0;
    int gemPrice = 0;

    void Read(FieldReader& r);
};
