#include "activities/TaskBox.h"

#include "data/state/TaskManager.h"
#include "framework/LayoutOpener.h"

void TaskBox::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<TaskBox>(
        kLayout, parent,
        [closeCallback](TaskBox* box) {
            if (closeCallback) box->onClose.Add(closeCallback);
        },
        closeCallback);
}

void TaskBox::CreateWhenHasCompletedTask(engine::Transform* parent, std::function<void()> closeCallback) {
    TaskManager* tasks = TaskManager::Instance();
    if (tasks && tasks->hasCompletedTask()) {
        Create(parent, std::move(closeCallback));
        return;
    }
    if (tasks) tasks->Save();
    if (closeCallback) closeCallback();
}

void TaskBox::Awake() {
    PopupPanel::Awake();
    FillTexts();
    if (TaskManager* tasks = TaskManager::Instance()) tasks->Save();
}
