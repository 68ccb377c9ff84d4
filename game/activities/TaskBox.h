#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

class TaskBoxItem;
class TaskManager;

// The three daily tasks: pays the completed ones, completes one by a
// rewarded video, and deals the next set after midnight or by a video.
class TaskBox : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<TaskBox>& d) { d.Name("TaskBox").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "TaskPanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback);
    // Opens the box only when a task waits to be paid; otherwise keeps the
    // run's progress (the saved counts become the tasks' starting points)
    // and goes on at once.
    static void CreateWhenHasCompletedTask(engine::Transform* parent, std::function<void()> closeCallback);

    void Awake() override;

    const std::vector<engine::Ref<TaskBoxItem>>& items() const { return items_; }
    void RefreshPage();
    void RefreshTask();
    void Tick();
    void OnPressRefresh();

private:
    void OnGetTaskStart(TaskBoxItem* item);
    void OnGetTaskEnd(TaskBoxItem* item);
    void SetCloseEnabled(bool enabled);
    void FillRows();

    std::vector<engine::Ref<TaskBoxItem>> items_;
};
