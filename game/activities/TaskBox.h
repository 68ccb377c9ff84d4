#pragma once
#include <functional>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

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
};
