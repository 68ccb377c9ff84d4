#pragma once
#include <memory>
#include <string>

#include "data/config/ConfigEnums.h"
#include "engine/core/Json.h"

class TaskTemplate;

// One daily task: its row and the progress towards the row's target.
class TaskNode {
public:
    enum class State : int { processing = 0, completed = 1, getted = 2 };

    explicit TaskNode(std::shared_ptr<const TaskTemplate> row);

    State state = State::processing;
    std::shared_ptr<const TaskTemplate> template_;
    int instanceValue = 0;
    int initialValue = 0;  // the count as last saved or loaded
    float progress = 0.0f;

    // The node of an archive object; null (logged) when its key is not in
    // the task table or its members are unusable.
    static std::shared_ptr<TaskNode> Serialize(const engine::Json& json);
    // {"key", "state", "instanceValue"}; the count becomes the saved one.
    engine::Json ToJson();

    void Complete(TaskType type, int value);
    void CompleteImmediate();
    void Get();
    std::string description() const;
};
