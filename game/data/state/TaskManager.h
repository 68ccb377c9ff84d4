#pragma once
#include <cstdint>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The daily tasks, on the persistent application object. The task nodes,
// their archive and the refresh clock come with the daily-task screens.
class TaskManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<TaskManager>& d) { d.Name("TaskManager").Base<engine::MonoBehaviour>(); }

    static constexpr const char* task_archives_key = "task_archives";
    static constexpr const char* task_refresh_time_key = "task_refresh_time";
    static constexpr const char* task_seekindex_key = "task_seekindex";

    // The live component, or none.
    static TaskManager* Instance();

    int64_t mNextRefreshTime = 0;

    void Awake() override;
    void OnDestroy() override;
};
