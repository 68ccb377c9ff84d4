#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class MotorcycleTemplate;
class WeaponTemplate;

// One day of the sign-in calendar.
class SigninTemplate : public ConfigTable<SigninTemplate> {
public:
    static constexpr std::string_view kTableName = "SigninTemplate";
    static constexpr std::array<std::string_view, 5> kColumns = {"icon", "weaponReward", "motorReward", "coinRewardCount", "gemRewardCount"};

    std::string icon;
    std::shared_ptr<const WeaponTemplate> weaponReward;
    std::vector<std::shared_ptr<const WeaponTemplate>> weaponRewardList;
    std::shared_ptr<const MotorcycleTemplate> motorReward;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> motorRewardList;
    int coinRewardCount = 0;
    int gemRewardCount = 0;

    void Read(FieldReader& r);

    enum class Reward { coin, gem, weapon, motor, none };
    // A day pays one thing: coins, else gems, else the weapon, else the motorcycle.
    Reward RewardKind() const;
};
