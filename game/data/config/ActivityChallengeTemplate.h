#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class ActivityChallengeRewardTemplate;
class ThemeTemplate;

// The one-life challenge: nine rewards and the theme of its levels.
class ActivityChallengeTemplate : public ConfigTable<ActivityChallengeTemplate> {
public:
    static constexpr std::string_view kTableName = "ActivityChallengeTemplate";
    static constexpr std::array<std::string_view, 2> kColumns = {"rewards", "theme"};

    std::shared_ptr<const ActivityChallengeRewardTemplate> rewards;
    std::vector<std::shared_ptr<const ActivityChallengeRewardTemplate>> rewardsList;
    std::shared_ptr<const ThemeTemplate> theme;
    std::vector<std::shared_ptr<const ThemeTemplate>> themeList;

    void Read(FieldReader& r);

    // Gems of the rewards 0 up to completedLevels - 1 (at most entry 7).
    int LevelGems(int completedLevels) const;
    // The all-clear prize (entry 8) when more than eight levels were cleared.
    std::shared_ptr<const ActivityChallengeRewardTemplate> AllClearPrize(int completedLevels) const;
};
