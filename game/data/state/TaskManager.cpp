/*
 * Holds the current set of daily tasks and the time from which it may be replaced. Awake reads the
 * refresh time and then the archive, and draws a new set when no archived task can be used.
 * Complete changes the nodes in memory only; they reach the store through Save. canRefresh merely
 * answers: ResetTask draws the next rows and ResetRefreshTime moves the time, and neither calls
 * the other.
 */
#include "data/state/TaskManager.h"

#include <algorithm>
#include <charconv>

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "data/config/TaskTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/store/PlayerPrefs.h"

namespace {
// Being a function-local static, the slot is built on first use, so static initialisation order
// does not matter.
engine::Ref<TaskManager>& Live() {
    static engine::Ref<TaskManager> live;
    return live;
}
}  // namespace

TaskManager* TaskManager::Existing() { return Live().get(); }

// Can return null when there is no application object, so callers have to check. The new component
// enters the slot in its Awake, not here.
TaskManager* TaskManager::Instance() {
    if (TaskManager* live = Live().get()) return live;
    TovuApplication* app = PlatformBridge::Instance();
    if (!app) {
        engine::Debug::LogError("TaskManager: no application object to live on");
        return nullptr;
    }
    return app->gameObject()->AddComponent<TaskManager>();
}

int TaskManager::taskSeekIndex() { return SDKControllerBase::GetInt(task_seekindex_key, 0); }
void TaskManager::SetTaskSeekIndex(int value) { SDKControllerBase::SetInt(task_seekindex_key, value); }

void TaskManager::Awake() {
    Live() = this;
    const std::string refresh = SDKControllerBase::GetString(task_refresh_time_key, "0");
    const auto [end, error] = std::from_chars(refresh.data(), refresh.data() + refresh.size(), mNextRefreshTime);
    // from_chars stops at the first character that is not a digit, so "12x" gives 12 without an
    // error; comparing the end pointer rejects it. Zero then means the time no longer holds a
    // refresh back.
    if (error != std::errc() || end != refresh.data() + refresh.size()) {
        engine::Debug::LogError("TaskManager: stored task_refresh_time \"" + refresh + "\" is not a number");
        mNextRefreshTime = 0;
    }
    if (!LoadArchive()) ResetTask();
}

void TaskManager::OnDestroy() {
    // Another component may have taken the slot in its own Awake; destroying this one must not
    // clear that entry.
    if (Live().get() == this) Live() = nullptr;
}

bool TaskManager::LoadArchive() {
    const std::string text = SDKControllerBase::GetString(task_archives_key);
    // "[]" is what Save writes for an empty set, so it counts as nothing stored and logs no error.
    if (text.empty() || text == "[]") return false;
    engine::Json archive;
    try {
        archive = engine::Json::parse(text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TaskManager: the task archive is not JSON (") + e.what() +
                                "); a new set is drawn");
        return false;
    }
    if (!archive.is_array()) {
        engine::Debug::LogError("TaskManager: the task archive is not a list; a new set is drawn");
        return false;
    }
    taskNodes.clear();
    // Unusable entries are dropped one by one: three entries with one unknown key leave a set of
    // two.
    for (const auto& element : archive)
        if (auto node = TaskNode::Serialize(element)) taskNodes.push_back(std::move(node));
    if (taskNodes.empty()) {
        engine::Debug::LogError("TaskManager: no archived task is usable; a new set is drawn");
        return false;
    }
    return true;
}

bool TaskManager::hasCompletedTask() const {
    return std::any_of(taskNodes.begin(), taskNodes.end(),
                       [](const auto& n) { return n->state == TaskNode::State::completed; });
}

// Also true for an empty set, in which case canRefresh depends on the time alone.
bool TaskManager::allTaskGetted() const {
    return std::all_of(taskNodes.begin(), taskNodes.end(),
                       [](const auto& n) { return n->state == TaskNode::State::getted; });
}

int64_t TaskManager::refreshRemainingTimes() const {
    return std::max<int64_t>(0, mNextRefreshTime - GameManager::nowTime());
}

bool TaskManager::canRefresh() const { return refreshRemainingTimes() == 0 && allTaskGetted(); }

void TaskManager::ResetTask() {
    const auto rows = TaskTemplate::Lis();
    const int count = static_cast<int>(rows.size());
    if (count == 0) {
        engine::Debug::LogError("TaskManager: the task table is empty; no daily tasks");
        taskNodes.clear();
        Save();
        return;
    }
    if (count < kTasksPerSet)
        engine::Debug::LogError("TaskManager: the task table has " + std::to_string(count) +
                                " rows; the set is that short");
    const int seek = std::max(0, taskSeekIndex());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 10 rows a seek of 9 becomes start 7, so rows 7 to 9 still make a full set;
    // with 2 rows start is 0 and both are taken.
    const int start = std::clamp(seek, 0, std::max(0, count - kTasksPerSet));
    const int end = std::min(count, start + kTasksPerSet);
    taskNodes.clear();
    for (int i = start; i < end; ++i) taskNodes.push_back(std::make_shared<TaskNode>(rows[static_cast<size_t>(i)]));
    // Set before Save, so that one write to the store covers both the index and the new set.
    SetTaskSeekIndex(start + kTasksPerSet);
    Save();
}

void TaskManager::Save() {
    engine::Json archive = engine::Json::array();
    // ToJson also marks each node's count as saved, so this loop changes the nodes.
    for (const auto& node : taskNodes) archive.push_back(node->ToJson());
    SDKControllerBase::SetString(task_archives_key, archive.dump());
    engine::PlayerPrefs::Save();
}

void TaskManager::ResetRefreshTime() {
    mNextRefreshTime = GameManager::nextDay00Time();
    SDKControllerBase::SetString(task_refresh_time_key, std::to_string(mNextRefreshTime));
    engine::PlayerPrefs::Save();
}

void TaskManager::Complete(TaskType type, int value) {
    // Progress never goes down through this call. Each unfinished node of the type counts the
    // value, so two tasks of one type advance together.
    if (value <= 0) return;
    for (const auto& node : taskNodes) node->Complete(type, value);
}
