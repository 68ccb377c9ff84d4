#include "activities/TaskBox.h"

#include "data/state/TaskManager.h"
#include "framework/CustomButton.h"
#include "framework/LayoutOpener.h"
#include "framework/OrukUtils.h"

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
    // The box's own rows are not drawn yet; its close button already works.
    if (engine::GameObject* close = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "close"))
        if (CustomButton* button = close->GetComponent<CustomButton>())
            button->onClick.Add([self = engine::Ref<TaskBox>(this)] {
                if (self) self->Close();
            });
    if (TaskManager* tasks = TaskManager::Instance()) tasks->Save();
}
