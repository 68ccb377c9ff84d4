#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class MotorcycleTemplate;
class NewyearLotteryRewardTemplate;
class ThemeTemplate;

// The star-war (new-year) mode and its lottery.
class NewyearLotteryTemplate : public ConfigTable<NewyearLotteryTemplate> {
public:
    static constexpr std::string_view kTableName = "NewyearLotteryTemplate";
    static constexpr std::array<std::string_view, 7> kColumns = {"smallRewards", "motor", "gemReward", "maxChallengeTimes", "challengeCooldown", "lotteryTimes", "theme"};

    std::shared_ptr<const NewyearLotteryRewardTemplate> smallRewards;
    std::vector<std::shared_ptr<const NewyearLotteryRewardTemplate>> smallRewardsList;
    std::shared_ptr<const MotorcycleTemplate> motor;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> motorList;
    int gemReward = 0;
    int maxChallengeTimes = 0;
    int challengeCooldown = 0;
    int lotteryTimes = 0;
    std::shared_ptr<const ThemeTemplate> theme;
    std::vector<std::shared_ptr<const ThemeTemplate>> themeList;

    void Read(FieldReader& r);

    // Chance of the big prize after `draws` draws since the last one:
    // ((draws mod lotteryTimes) + 1) / lotteryTimes, to the power 10. A cycle
    // length below 1 counts as 1.
    double BigPrizeProbability(int draws) const;
    // The draw wins when `random` (0 to 999999) is below 1000000 x p.
    bool BigPrizeWins(int draws, int random) const;
    // Level of the star-war theme for a lottery count; -1 without levels.
    int LevelIndexFor(int lotteryCount) const;
};
