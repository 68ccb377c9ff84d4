#pragma once
#include <memory>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"

class TaskNode;

// One row of the daily task box: the task, its bar and count, its gems and
// the complete-by-video button. A completed task is paid when the row shows
// it: the bar fills, the row turns green, the stamp bounces in, the gems fly.
class TaskBoxItem : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<TaskBoxItem>& d) {
        d.Name("TaskBoxItem").Base<engine::MonoBehaviour>();
    }

    engine::Event<TaskBoxItem*> onGetTaskBegin;
    engine::Event<TaskBoxItem*> onGetTaskOver;

    const std::shared_ptr<TaskNode>& taskNode() const { return taskNode_; }
    void SetTaskNode(std::shared_ptr<TaskNode> node);

    void RefreshState();
    void SetProgress(int value);
    void OnPressComplete();

private:
    void Awake() override;
    void PlayClaim();
    void Paid();

    std::shared_ptr<TaskNode> taskNode_;
    bool bound_ = false;
};
