#include "data/state/TaskManager.h"

#include "engine/scene/Ref.h"

namespace {
engine::Ref<TaskManager>& Live() {
    static engine::Ref<TaskManager> live;
    return live;
}
}  // namespace

TaskManager* TaskManager::Instance() { return Live().get(); }
void TaskManager::Awake() { Live() = this; }
void TaskManager::OnDestroy() {
    if (Live().get() == this) Live() = nullptr;
}
