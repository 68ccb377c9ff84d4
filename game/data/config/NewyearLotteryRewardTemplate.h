#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// One small prize of the star-war lottery.
class NewyearLotteryRewardTemplate : public ConfigTable<NewyearLotteryRewardTemplate> {
public:
    static constexpr std::string_view kTableName = "NewyearLotteryRewardTemplate";
    static constexpr std::array<std::string_view, 2> kColumns = {"type", "count"};

    NewyearRewardType type = static_cast<NewyearRewardType>(-1);
    int count = 0;

    void Read(FieldReader& r);

    // Any type but coin pays gems.
    bool PaysCoins() const { return type == NewyearRewardType::coin; }
};
