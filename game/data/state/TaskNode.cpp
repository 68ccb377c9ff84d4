/*
 * Tracks one task from processing through completed to getted, and converts it to and from its
 * archive object. Complete counts events up to the row's target, CompleteImmediate skips the
 * counting, and Get marks the reward as taken without granting anything itself.
 */
#include "data/state/TaskNode.h"

#include <algorithm>

#include "data/config/TaskTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"

// A null row is accepted; the methods below test for it before they read it.
TaskNode::TaskNode(std::shared_ptr<const TaskTemplate> row) : template_(std::move(row)) {}

std::shared_ptr<TaskNode> TaskNode::Serialize(const engine::Json& json) {
    if (!json.is_object() || !json.contains("key") || !json["key"].is_string()) {
        engine::Debug::LogError("TaskManager: an archived task has no key; it is dropped");
        return nullptr;
    }
    const std::string key = json["key"].get<std::string>();
    auto row = TaskTemplate::Tem(key);
    if (!row) {
        engine::Debug::LogError("TaskManager: the archived task \"" + key + "\" is no longer in the task table");
        return nullptr;
    }
    // A missing or non-integer member reads as 0, so an object with only a key loads as an
    // untouched task.
    const auto number = [&](const char* name) {
        const auto it = json.find(name);
        return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    auto node = std::make_shared<TaskNode>(row);
    // The target may have changed since the save: a stored 50 against a target of 30 loads as 30.
    node->instanceValue = std::clamp(number("instanceValue"), 0, std::max(0, row->value));
    node->initialValue = node->instanceValue;
    // Clamped so that the cast yields a declared State; a stored 7 becomes getted.
    node->state = static_cast<State>(std::clamp(number("state"), 0, 2));
    node->progress = node->state != State::processing ? 1.0f : row->Progress(node->instanceValue);
    return node;
}

engine::Json TaskNode::ToJson() {
    initialValue = instanceValue;
    engine::Json json = engine::Json::object();
    json["key"] = template_ ? template_->key : std::string();
    json["state"] = static_cast<int>(state);
    json["instanceValue"] = instanceValue;
    return json;
}

void TaskNode::Complete(TaskType type, int value) {
    if (!template_ || type != template_->type || state != State::processing) return;
    // Overshoot is cut off: count 4 plus 3 with target 5 gives 5.
    instanceValue = std::clamp(instanceValue + value, 0, std::max(0, template_->value));
    progress = template_->Progress(instanceValue);
    // The comparison is exact, so the task completes only when Progress returns precisely 1.0f.
    if (progress == 1.0f) state = State::completed;
}

void TaskNode::CompleteImmediate() {
    if (state != State::processing) return;
    state = State::completed;
    progress = 1.0f;
    instanceValue = template_ ? std::max(0, template_->value) : 0;
}

void TaskNode::Get() {
    // A task still in progress, or one already taken, stays as it is.
    if (state == State::completed) state = State::getted;
}

std::string TaskNode::description() const {
    if (!template_) return {};
    return GameManager::GetText(template_->description, {FormatArg(template_->value)});
}
