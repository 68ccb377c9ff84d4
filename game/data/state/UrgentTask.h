#pragma once
#include <memory>
#include <string>

#include "data/config/ConfigEnums.h"
#include "engine/scene/Event.h"

class UrgentTaskTemplate;

// The in-run task a level may carry: reach a count of one kind of event
// within the run. Lives for one run.
class UrgentTask {
public:
    enum class State : int { processing = 0, completed = 1 };

    explicit UrgentTask(std::shared_ptr<const UrgentTaskTemplate> row);

    State state = State::processing;
    std::shared_ptr<const UrgentTaskTemplate> template_;
    int instanceValue = 0;
    engine::Event<UrgentTask*> onExcute;

    std::string description() const;
    std::string progress() const;  // "count/target"
    bool Excute(UrgentTaskType type);
    // False for another type or a finished task; else counts, raises onExcute.
    bool Excute(UrgentTaskType type, int value);
};
