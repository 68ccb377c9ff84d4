/*
 * Row type with a motorcycle reference and a gem amount; ActivityChallengeTemplate sums the gems
 * of its first eight rewards and hands out the ninth as a whole row.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class MotorcycleTemplate;

// One reward of the one-life challenge.
class ActivityChallengeRewardTemplate : public ConfigTable<ActivityChallengeRewardTemplate> {
public:
    static constexpr std::string_view kTableName = "ActivityChallengeRewardTemplate";
    // Same order as the read calls.
    static constexpr std::array<std::string_view, 2> kColumns = {"motor", "gemReward"};

    std::shared_ptr<const MotorcycleTemplate> motor;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> motorList;
    int gemReward = 0;

    void Read(FieldReader& r);
};
