#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/state/TaskNode.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The three daily tasks, on the persistent application object: drawn from
// the task table in table order, kept as a JSON archive in the store, fed by
// the game scene's hooks, and drawn anew once every reward is taken and the
// next local midnight has passed.
class TaskManager : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<TaskManager>& d) {
        d.Name("TaskManager").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* task_archives_key = "task_archives";
    static constexpr const char* task_refresh_time_key = "task_refresh_time";
    static constexpr const char* task_seekindex_key = "task_seekindex";
    static constexpr int kTasksPerSet = 3;

    // The live component; made on the application object when there is none.
    static TaskManager* Instance();
    // The live component, or none.
    static TaskManager* Existing();

    static int taskSeekIndex();
    static void SetTaskSeekIndex(int value);  // not saved here

    std::vector<std::shared_ptr<TaskNode>> taskNodes;
    int64_t mNextRefreshTime = 0;

    bool hasCompletedTask() const;
    bool allTaskGetted() const;
    int64_t refreshRemainingTimes() const;
    bool canRefresh() const;

    void ResetTask();
    void Save();
    void ResetRefreshTime();
    void Complete(TaskType type, int value);

    void BeatPlayer() { Complete(TaskType::beat, 1); }
    void Win() { Complete(TaskType::win, 1); }
    void Pass() { Complete(TaskType::pass, 1); }
    void PassWithFullBlood() { Complete(TaskType::fullBloodPass, 1); }
    void Accelerate() { Complete(TaskType::accelerate, 1); }
    void GetCoin(int count) { Complete(TaskType::coin, count); }
    void DriveMeters(int count) { Complete(TaskType::meters, count); }
    void HitTreasure() { Complete(TaskType::treasure, 1); }

    void Awake() override;
    void OnDestroy() override;

private:
    bool LoadArchive();
};
