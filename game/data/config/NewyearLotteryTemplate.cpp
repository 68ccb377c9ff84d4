/*
 * Fills the lottery row and works out the odds of the big prize and the level to play.
 */
#include "data/config/NewyearLotteryTemplate.h"

#include <algorithm>
#include <cmath>

#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/ThemeTemplate.h"

void NewyearLotteryTemplate::Read(FieldReader& r) {
    r.List(smallRewards, smallRewardsList);
    r.List(motor, motorList);
    gemReward = r.Int();
    maxChallengeTimes = r.Int();
    challengeCooldown = r.Int();
    lotteryTimes = r.Int();
    r.List(theme, themeList);
}

double NewyearLotteryTemplate::BigPrizeProbability(int draws) const {
    const int cycle = std::max(lotteryTimes, 1);
    // Adding the cycle before the second remainder keeps n at 0 or more: with a cycle of 10, -1
    // becomes 9.
    const int n = ((draws % cycle) + cycle) % cycle;
    // With a cycle of 10, 4 draws give 0.5 to the power 10, about 0.00098; 9 draws give 1, a
    // certain win.
    return std::pow(static_cast<double>(n + 1) / static_cast<double>(cycle), 10.0);
}

bool NewyearLotteryTemplate::BigPrizeWins(int draws, int random) const {
    return static_cast<double>(random) < 1000000.0 * BigPrizeProbability(draws);
}

int NewyearLotteryTemplate::LevelIndexFor(int lotteryCount) const {
    if (!theme) return -1;
    const int count = static_cast<int>(theme->levelList.size());
    if (count == 0) return -1;
    // Wraps around the theme's levels: with 4 levels, count 5 gives index 1.
    return ((lotteryCount % count) + count) % count;
}
