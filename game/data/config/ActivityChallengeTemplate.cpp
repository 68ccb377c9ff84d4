/*
 * Reads the challenge row and splits its rewards by position: entries 0 to 7 add gems level by
 * level, while entry 8 is given as a whole row.
 */
#include "data/config/ActivityChallengeTemplate.h"

#include <algorithm>

#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ThemeTemplate.h"

void ActivityChallengeTemplate::Read(FieldReader& r) {
    r.List(rewards, rewardsList);
    r.List(theme, themeList);
}

int ActivityChallengeTemplate::LevelGems(int completedLevels) const {
    int gems = 0;
    const int last = std::min(completedLevels, 8);
    // The size test covers short lists, and a negative count runs no step. Three completed levels
    // sum entries 0, 1 and 2, skipping null ones.
    for (int i = 0; i < last && i < static_cast<int>(rewardsList.size()); ++i)
        if (rewardsList[i]) gems += rewardsList[i]->gemReward;
    return gems;
}

std::shared_ptr<const ActivityChallengeRewardTemplate> ActivityChallengeTemplate::AllClearPrize(
    int completedLevels) const {
    if (completedLevels <= 8 || rewardsList.size() < 9) return nullptr;
    // A null ninth entry comes back as null too, the same answer as for a challenge not yet
    // cleared.
    return rewardsList[8];
}
