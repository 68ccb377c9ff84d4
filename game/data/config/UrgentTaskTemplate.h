/*
 * A table row for an urgent task: display texts, a gem reward, and a type with its value, all
 * filled by Read in kColumns order.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A task offered during a run.
class UrgentTaskTemplate : public ConfigTable<UrgentTaskTemplate> {
public:
    static constexpr std::string_view kTableName = "UrgentTaskTemplate";
    static constexpr std::array<std::string_view, 5> kColumns = {"icon", "description", "gemRewardCount", "type", "value"};

    std::string icon;
    std::string description;
    int gemRewardCount = 0;
    // Holds -1 until Read assigns it, so a fresh row does not pass for enumerator 0.
    UrgentTaskType type = static_cast<UrgentTaskType>(-1);
    int value = 0;

    void Read(FieldReader& r);
};
