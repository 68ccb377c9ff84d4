/*
 * Deals a set of tasks into the rows under "grid", pays the completed ones through those rows and
 * counts down to the next set. Awake wires the rows, gives them the nodes of the shared
 * TaskManager and saves; RefreshPage then picks one of two views, the plain close button or the
 * countdown with its refresh button. A row reports the start and end of its payment by events, and
 * the end handler records the claim, saves and redraws the page. Once all tasks are claimed, Tick
 * runs by the second until RefreshTask can deal again; a watched video reaches RefreshTask
 * directly.
 */
#include "activities/TaskBox.h"

#include "activities/PanelTexts.h"
#include "activities/TaskBoxItem.h"
#include "data/config/TaskTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskManager.h"
#include "data/state/TaskNode.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    // The save belongs to the path without a box, because an opened box saves in its own Awake.
    // Without a TaskManager the flow simply goes on to the callback.
    if (tasks && tasks->hasCompletedTask()) {
        Create(parent, std::move(closeCallback));
        return;
    }
    if (tasks) tasks->Save();
    if (closeCallback) closeCallback();
}

void TaskBox::Awake() {
    PopupPanel::Awake();
    PanelTexts::FillAll(gameObject());
    engine::GameObject* root = gameObject();
    if (engine::GameObject* grid = OrukUtils::FindGameObjectByNameInAllChildren(root, "grid")) {
        engine::Transform* rows = grid->transform();
        // Rows are taken in child order, and the index in items_ is later the index in taskNodes.
        // Children beyond kTasksPerSet are ignored.
        for (int i = 0; i < rows->childCount() && static_cast<int>(items_.size()) < TaskManager::kTasksPerSet; ++i) {
            engine::GameObject* row = rows->GetChild(i)->gameObject();
            TaskBoxItem* item = row->GetComponent<TaskBoxItem>();
            if (!item) item = row->AddComponent<TaskBoxItem>();
            items_.emplace_back(item);
        }
    }
    if (static_cast<int>(items_.size()) < TaskManager::kTasksPerSet)
        engine::Debug::LogError("TaskBox: the layout has fewer than three task rows");
    // The callbacks hold a Ref instead of a bare pointer, so one that fires after the box is
    // destroyed does nothing.
    engine::Ref<TaskBox> self(this);
    for (const auto& item : items_) {
        item->onGetTaskBegin.Add([self](TaskBoxItem* row) {
            if (self) self->OnGetTaskStart(row);
        });
        item->onGetTaskOver.Add([self](TaskBoxItem* row) {
            if (self) self->OnGetTaskEnd(row);
        });
    }
    for (const char* name : {"close", "nothanks"})
        if (auto* button = OrukUtils::FindComponent<CustomButton>(root, name)) button->onClick.Add([self] {
                if (self) self->Close();
            });
    if (auto* t = OrukUtils::FindComponent<engine::Text>(root, "nothanks")) t->text = GameManager::GetText("@6006");
    if (auto* button = OrukUtils::FindComponent<CustomButton>(root, "refresh")) button->onClick.Add([self] {
            if (self) self->OnPressRefresh();
        });
    // RefreshPage starts and cancels the timer by this name, so the method is registered before
    // the first RefreshPage.
    RegisterMethod("Tick", [this] { Tick(); });
    // Filling a row with a completed task starts its payment at once, so the row listeners must
    // already be attached.
    FillRows();
    // Saving moves the tasks' starting points; the rows have read theirs in FillRows by now, so
    // their bars still fill from the old value.
    if (TaskManager* tasks = TaskManager::Instance()) tasks->Save();
    RefreshPage();
}

void TaskBox::FillRows() {
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks) return;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] && i < tasks->taskNodes.size()) items_[i]->SetTaskNode(tasks->taskNodes[i]);
}

void TaskBox::SetCloseEnabled(bool enabled) {
    if (auto* button = OrukUtils::FindComponent<CustomButton>(gameObject(), "close")) button->SetEnabled(enabled);
}

// The gems are added when the row's fill animation ends, and a destroyed row does not get that
// far, so closing is held off until then.
void TaskBox::OnGetTaskStart(TaskBoxItem*) { SetCloseEnabled(false); }

void TaskBox::OnGetTaskEnd(TaskBoxItem* item) {
    TaskManager* tasks = TaskManager::Instance();
    // The conditional yields a temporary shared_ptr that the reference keeps alive, so the node
    // outlives whatever the calls below do to the row.
    const auto& node = item ? item->taskNode() : nullptr;
    if (node && node->template_)
        GameManager::TrackActivity(GameManager::eTrackActivityType::task, "diamond", node->template_->gemRewardCount,
                                   node->template_->key);
    // The row has added the gems before this handler runs; here the claim is recorded on the node,
    // ahead of the save and of RefreshPage, which asks whether all are claimed.
    if (node) node->Get();
    if (tasks) tasks->ResetRefreshTime();
    SetCloseEnabled(true);
    if (tasks) tasks->Save();
    RefreshPage();
}

void TaskBox::RefreshPage() {
    TaskManager* tasks = TaskManager::Instance();
    const bool all = tasks && tasks->allTaskGetted();
    engine::GameObject* root = gameObject();
    for (const char* name : {"countdownNode", "refresh", "nothanks"})
        if (engine::GameObject* go = OrukUtils::FindGameObjectByNameInAllChildren(root, name)) go->SetActive(all);
    if (engine::GameObject* close = OrukUtils::FindGameObjectByNameInAllChildren(root, "close")) close->SetActive(!all);
    // The page is refreshed repeatedly, and without this cancel each pass could leave another
    // timer running.
    CancelInvoke("Tick");
    if (!all) return;
    Tick();
    InvokeRepeating("Tick", 1.0f, 1.0f);
}

void TaskBox::Tick() {
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks) return;
    if (tasks->canRefresh()) {
        RefreshTask();
        return;
    }
    const long long s = tasks->refreshRemainingTimes();
    engine::GameObject* root = gameObject();
    auto* countdown = OrukUtils::FindComponent<engine::Text>(root, "countdown");
    // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 62 - 60 = 2 and 5, shown
    // as 01:02:05.
    if (countdown)
        countdown->text = GameManager::GetTextWithAppendText("@6002", " {0:00}:{1:00}:{2:00}",
                                                             {s / 3600, s / 60 - 60 * (s / 3600), s % 60});
    engine::GameObject* iconObject = OrukUtils::FindGameObjectByNameInAllChildren(root, "countdownIcon");
    // Read after the new text is set, so the icon follows its width. An icon 40 wide beside a text
    // 200 wide goes to x = -8 - 20 - 100 = -128.
    if (auto* icon = iconObject ? dynamic_cast<engine::RectTransform*>(iconObject->transform()) : nullptr)
        icon->SetAnchoredPosition(engine::Vector2(
            -8 - icon->rect().width * 0.5f - (countdown ? countdown->preferredWidth() : 0.0f) * 0.5f, 0));
}

void TaskBox::RefreshTask() {
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks) return;
    // The set is replaced first; FillRows and RefreshPage then read the new one.
    tasks->ResetTask();
    FillRows();
    RefreshPage();
}

void TaskBox::OnPressRefresh() {
    engine::Ref<TaskBox> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_refresh_task, [self](bool watched) {
        if (!watched || !self) return;
        engine::Debug::Log("reward_refresh_task");
        self->RefreshTask();
    });
}
