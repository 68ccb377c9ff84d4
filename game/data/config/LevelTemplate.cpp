/*
 * Fills a level row, linking it to rows of other tables, and picks its urgent task and trial
 * offer.
 */
#include "data/config/LevelTemplate.h"

#include "data/config/AITemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/UrgentTaskTemplate.h"

void LevelTemplate::Read(FieldReader& r) {
    type = r.Enum<LevelType>();
    recommend = r.Enum<RecommendType>();
    gemReward = r.Int();
    tips = r.String();
    // Looks the keys up in another table, which may be parsed at this moment; this needs the full
    // row type included above.
    r.List(urgentTask, urgentTaskList);
    curvedMap = r.String();
    resPath = r.String();
    r.List(ai, aiList);
    r.List(boss, bossList);
}

std::shared_ptr<const UrgentTaskTemplate> LevelTemplate::UrgentTaskAt(int cycleIndex) const {
    if (urgentTaskList.empty()) return nullptr;
    // With three entries, index -2 gives the first, 1 the second and 7 the third.
    if (cycleIndex < 0) cycleIndex = 0;
    if (cycleIndex >= static_cast<int>(urgentTaskList.size())) return urgentTaskList.back();
    return urgentTaskList[static_cast<size_t>(cycleIndex)];
}

RecommendType LevelTemplate::EffectiveRecommend() const {
    return recommend == RecommendType::None ? RecommendType::motor : recommend;
}
