/*
 * Counts events of one type towards a row's target and tells listeners about each one accepted.
 */
#include "data/state/UrgentTask.h"

#include <algorithm>

#include "data/config/UrgentTaskTemplate.h"
#include "data/state/GameManager.h"

UrgentTask::UrgentTask(std::shared_ptr<const UrgentTaskTemplate> row) : template_(std::move(row)) {}

std::string UrgentTask::description() const {
    if (!template_) return {};
    return GameManager::GetText(template_->description, {FormatArg(template_->value)});
}

std::string UrgentTask::progress() const {
    // Without a row the target shows as 0.
    return std::to_string(instanceValue) + "/" + std::to_string(template_ ? template_->value : 0);
}

bool UrgentTask::Excute(UrgentTaskType type) { return Excute(type, 1); }

bool UrgentTask::Excute(UrgentTaskType type, int value) {
    if (!template_ || type != template_->type || state == State::completed) return false;
    const int target = std::max(0, template_->value);
    instanceValue = std::clamp(instanceValue + value, 0, target);
    // The state changes before the event is raised, so listeners see the last count as completed.
    // A target of 0 completes on the first matching call with a positive value.
    if (instanceValue == target) state = State::completed;
    onExcute.Invoke(this);
    return true;
}
