/*
 * Counts events of a run towards one urgent task and settles it once at the end. Create builds the
 * banner and calls Init, which makes the UrgentTask; Excute then feeds it events and updates the
 * display when one counts. TakeRewards pays a completed task, reports success or the share
 * reached, and hides the thumbnail's parent. Display parts are looked up by name and skipped when
 * absent, so the counting does not depend on the layout.
 */
#include "activities/UrgentTaskPanel.h"

#include <sstream>

#include "data/config/UrgentTaskTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"

namespace {

std::string Fraction(int count, int target) {
    std::ostringstream out;
    // The cast keeps the division from dropping the fraction: 3 of 4 gives "0.75", and a target of
    // 0 gives "0".
    out << (target > 0 ? static_cast<double>(count) / target : 0.0);
    return out.str();
}

}  // namespace

UrgentTaskPanel* UrgentTaskPanel::Create(std::shared_ptr<const UrgentTaskTemplate> row) {
    engine::Canvas* root = OrukUtils::RootCanvas();
    engine::Transform* parent = root ? root->transform() : nullptr;
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, parent);
    if (!go) {
        engine::Debug::LogError(std::string("UrgentTaskPanel: layout ") + kLayout + " is missing; counting without it");
        // A bare object takes the layout's place; the name lookups find no children in it, and the
        // component works on.
        go = engine::GameObject::Create("UrgentTaskPanel", parent);
    }
    UrgentTaskPanel* panel = go->AddComponent<UrgentTaskPanel>();
    panel->Init(std::move(row));
    return panel;
}

engine::GameObject* UrgentTaskPanel::Child(const std::string& name) const {
    return OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
}

void UrgentTaskPanel::Init(std::shared_ptr<const UrgentTaskTemplate> row) {
    if (!row) engine::Debug::LogError("UrgentTaskPanel: no urgent task row; the banner counts nothing");
    // The row is copied, not moved, because the icon below still needs it. The task object is made
    // even for a null row, so the display calls have something to ask.
    mUrgentTask = std::make_unique<UrgentTask>(row);
    rewardsTaken_ = false;
    if (auto* desc = OrukUtils::FindComponent<engine::Text>(gameObject(), "desc")) desc->text = mUrgentTask->description();
    if (auto* icon = OrukUtils::FindComponent<engine::Image>(gameObject(), "icon"); icon && row)
        icon->sprite = UGUIAtlas::GetSprite(row->icon);
    ShowProgress();
    // The stamp is hidden by alpha while its object stays active; ShowCompleted brings it back by
    // setting alpha to 1.
    if (auto* getted = OrukUtils::FindComponent<engine::RawImage>(gameObject(), "getted")) getted->color.a = 0.0f;
}

void UrgentTaskPanel::ShowProgress() const {
    if (auto* progress = OrukUtils::FindComponent<engine::Text>(gameObject(), "progress"))
        progress->text = mUrgentTask->progress();
}

void UrgentTaskPanel::ShowCompleted() const {
    if (engine::GameObject* progress = Child("progress")) progress->SetActive(false);
    if (auto* getted = OrukUtils::FindComponent<engine::RawImage>(gameObject(), "getted")) getted->color.a = 1.0f;
}

void UrgentTaskPanel::Excute(UrgentTaskType type) {
    // An event that the task does not accept returns false and leaves the display alone.
    if (!mUrgentTask || !mUrgentTask->Excute(type)) return;
    ShowProgress();
    if (mUrgentTask->state == UrgentTask::State::completed) ShowCompleted();
}

void UrgentTaskPanel::TakeRewards() {
    if (!mUrgentTask || rewardsTaken_) return;
    // Set before anything is paid, so a repeated call neither pays nor reports again until Init
    // starts a new task.
    rewardsTaken_ = true;
    const auto& row = mUrgentTask->template_;
    const int target = row ? row->value : 0;
    engine::GameObject* thumbnail = Child("thumbnail");
    GameManager::TrackParams params;
    if (mUrgentTask->state == UrgentTask::State::completed) {
        // The gems start from the thumbnail, so this comes before its parent is switched off
        // below.
        GameManager::FlyGemFrom(thumbnail ? thumbnail->transform() : transform());
        GameManager::AddGem(row ? row->gemRewardCount : 0, "UrgentTask");
        params = {{"result", "success"}, {"percentage", "1"}};
    } else {
        // A task left at 3 of 4 is reported as "0.75".
        params = {{"result", "fail"}, {"percentage", Fraction(mUrgentTask->instanceValue, target)}};
    }
    if (thumbnail && thumbnail->transform()->parent()) thumbnail->transform()->parent()->gameObject()->SetActive(false);
    params.emplace_back("percentage_desc", mUrgentTask->progress());
    GameManager::Track("gt_urgent_task", params);
}
