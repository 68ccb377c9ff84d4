/*
 * Row type for the numbers of a boss phase. A BossTemplate refers to these rows in a list, and the
 * position in that list decides at which loss of HP a row applies.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// One phase of a boss.
class BossAttributeTemplate : public ConfigTable<BossAttributeTemplate> {
public:
    static constexpr std::string_view kTableName = "BossAttributeTemplate";
    static constexpr std::array<std::string_view, 13> kColumns = {"triggerEffect", "ATK", "attackCD", "attackMinComb", "attackMaxComb", "attackCombInterval", "generateRocketInterval", "keepDistance", "xueBaoHealPercentage", "generateXueBaoPercentage", "generateXueBaoInterval", "nearInterval", "nearDuration"};

    std::string triggerEffect;
    int ATK = 0;
    float attackCD = 0.0f;
    // A copter's row needs at least 1 here, or BossTemplate drops it from its list; the default 0
    // would therefore be refused.
    int attackMinComb = 0;
    int attackMaxComb = 0;
    float attackCombInterval = 0.0f;
    float generateRocketInterval = 0.0f;
    float keepDistance = 0.0f;
    float xueBaoHealPercentage = 0.0f;
    float generateXueBaoPercentage = 0.0f;
    float generateXueBaoInterval = 0.0f;
    float nearInterval = 0.0f;
    float nearDuration = 0.0f;

    void Read(FieldReader& r);
};
