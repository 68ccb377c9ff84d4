#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class AITemplate;
class BossTemplate;
class UrgentTaskTemplate;

// One level.
class LevelTemplate : public ConfigTable<LevelTemplate> {
public:
    static constexpr std::string_view kTableName = "LevelTemplate";
    static constexpr std::array<std::string_view, 9> kColumns = {"type", "recommend", "gemReward", "tips", "urgentTask", "curvedMap", "resPath", "ai", "boss"};

    LevelType type = static_cast<LevelType>(-1);
    RecommendType recommend = static_cast<RecommendType>(-1);
    int gemReward = 0;
    std::string tips;
    std::shared_ptr<const UrgentTaskTemplate> urgentTask;
    std::vector<std::shared_ptr<const UrgentTaskTemplate>> urgentTaskList;
    std::string curvedMap;
    std::string resPath;
    std::shared_ptr<const AITemplate> ai;
    std::vector<std::shared_ptr<const AITemplate>> aiList;
    std::shared_ptr<const BossTemplate> boss;
    std::vector<std::shared_ptr<const BossTemplate>> bossList;

    void Read(FieldReader& r);

    // The urgent task shown at a theme cycle index: that entry, the last one
    // past the end, none when the level has no candidates.
    std::shared_ptr<const UrgentTaskTemplate> UrgentTaskAt(int cycleIndex) const;
    // The trial offer: a recommendation that names no value counts as motor.
    RecommendType EffectiveRecommend() const;
};
