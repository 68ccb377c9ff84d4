#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A daily task.
class TaskTemplate : public ConfigTable<TaskTemplate> {
public:
    static constexpr std::string_view kTableName = "TaskTemplate";
    static constexpr std::array<std::string_view, 4> kColumns = {"description", "gemRewardCount", "type", "value"};

    std::string description;
    int gemRewardCount = 0;
    TaskType type = static_cast<TaskType>(-1);
    int value = 0;

    void Read(FieldReader& r);

    // count / value in [0, 1]; 1 when the target is not above 0.
    float Progress(int count) const;
};
