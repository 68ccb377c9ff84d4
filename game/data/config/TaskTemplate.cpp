/*
 * Fills a task row in kColumns order and turns a count into a progress share.
 */
#include "data/config/TaskTemplate.h"

#include <algorithm>

void TaskTemplate::Read(FieldReader& r) {
    description = r.String();
    gemRewardCount = r.Int();
    type = r.Enum<TaskType>();
    value = r.Int();
}

float TaskTemplate::Progress(int count) const {
    // Guards the division; with value 4, a count of 3 gives 0.75 and 6 gives 1.
    if (value <= 0) return 1.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(value), 0.0f, 1.0f);
}
