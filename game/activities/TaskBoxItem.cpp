/*
 * Draws one task in a row and pays it when the row finds it completed. RefreshState paints the
 * node's state; for a completed task it goes on to PlayClaim, whose tween drives the bar and the
 * count and ends in Paid, where the gems are added. Two events enclose this sequence so that the
 * owner can react. The row does not mark the node as claimed itself: the listener of onGetTaskOver
 * has to, or the next RefreshState would start the payment again. The video button completes the
 * node and then takes the same route.
 */
#include "activities/TaskBoxItem.h"

#include <string>

#include "base/TrackData.h"
#include "data/config/TaskTemplate.h"
#include "data/state/GameManager.h"
#include "data/state/TaskNode.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "services/SDKController.h"

namespace tw = engine::tween;

namespace {

// kText and kRow are the unpaid look and kPaid is the row's background once paid. Channels are
// written as 0 to 255 values over 255.
const engine::Color kText(83 / 255.0f, 85 / 255.0f, 123 / 255.0f, 1);
const engine::Color kRow(223 / 255.0f, 223 / 255.0f, 227 / 255.0f, 1);
const engine::Color kPaid(61 / 255.0f, 205 / 255.0f, 63 / 255.0f, 1);

}  // namespace

void TaskBoxItem::Awake() {
    // A second pass would add a second click handler, and one press would then ask for two videos.
    if (bound_) return;
    bound_ = true;
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "complete"))
        b->onClick.Add([self = engine::Ref<TaskBoxItem>(this)] {
            if (self) self->OnPressComplete();
        });
}

void TaskBoxItem::SetTaskNode(std::shared_ptr<TaskNode> node) {
    taskNode_ = std::move(node);
    // This can start the payment before SetTaskNode returns, so listeners must be attached to the
    // events beforehand.
    RefreshState();
}

void TaskBoxItem::SetProgress(int value) {
    // Without a task or template the target counts as 0 and the text ends in "/0".
    const int target = taskNode_ && taskNode_->template_ ? taskNode_->template_->value : 0;
    if (auto* t = OrukUtils::FindComponent<engine::Text>(gameObject(), "progress"))
        t->text = std::to_string(value) + "/" + std::to_string(target);
}

void TaskBoxItem::RefreshState() {
    // With nothing to show, the row keeps whatever it displayed before.
    if (!taskNode_ || !taskNode_->template_) return;
    engine::GameObject* root = gameObject();
    if (engine::GameObject* complete = OrukUtils::FindGameObjectByNameInAllChildren(root, "complete"))
        complete->SetActive(taskNode_->state == TaskNode::State::processing);
    auto* description = OrukUtils::FindComponent<engine::Text>(root, "description");
    auto* gems = OrukUtils::FindComponent<engine::Text>(root, "gemRewardCount");
    auto* bg = OrukUtils::FindComponent<engine::Image>(root, "bg");
    if (description) description->text = taskNode_->description();
    if (gems) gems->text = GameManager::KM(taskNode_->template_->gemRewardCount);
    SetProgress(taskNode_->instanceValue);
    if (auto* fill = OrukUtils::FindComponent<engine::Image>(root, "fillValue")) fill->fillAmount = taskNode_->progress;
    engine::GameObject* getted = OrukUtils::FindGameObjectByNameInAllChildren(root, "getted");
    // The unpaid look is restored first because a row is reused when a new set is dealt. The stamp
    // is hidden by zero scale, not deactivated, so that Paid can scale it up.
    if (getted) getted->transform()->SetLocalScale(engine::Vector3::zero());
    if (description) description->color = kText;
    if (gems) gems->color = kText;
    if (bg) bg->color = kRow;
    if (taskNode_->state == TaskNode::State::getted) {
        if (bg) bg->color = kPaid;
        if (description) description->color = engine::Color(1, 1, 1, 1);
        if (gems) gems->color = engine::Color(1, 1, 1, 1);
        if (getted) getted->transform()->SetLocalScale(engine::Vector3::one());
        return;
    }
    // The bar and count set above are overwritten at once here, as the claim starts again from the
    // initial value.
    if (taskNode_->state == TaskNode::State::completed) PlayClaim();
}

void TaskBoxItem::PlayClaim() {
    // Announced before the tween starts, so the owner can bar closing for the whole animation. The
    // caller has already checked the node and its template.
    onGetTaskBegin.Invoke(this);
    const int target = taskNode_->template_->value;
    auto* fill = OrukUtils::FindComponent<engine::Image>(gameObject(), "fillValue");
    // The bar starts where the task stood at the last save: an initial value of 3 with a target of
    // 10 gives 0.3. A target of 0 starts from an empty bar instead of dividing by it.
    const float from = target > 0 ? static_cast<float>(taskNode_->initialValue) / static_cast<float>(target) : 0.0f;
    engine::Ref<TaskBoxItem> self(this);
    if (fill) fill->fillAmount = from;
    tw::Float(from, 1.0f, 0.6f,
              [self, target](float v) {
                  if (!self) return;
                  if (auto* f = OrukUtils::FindComponent<engine::Image>(self->gameObject(), "fillValue")) f->fillAmount = v;
                  // The cast drops the fraction, so with a target of 10 a bar at 0.65 shows 6; the
                  // full target appears when the bar reaches 1.
                  self->SetProgress(static_cast<int>(v * static_cast<float>(target)));
              })
        .SetEase(tw::Ease::OutSine)
        .SetUpdate(true)  // the box may stand over a stopped game
        .OnComplete([self] {
            if (self) self->Paid();
        });
}

void TaskBoxItem::Paid() {
    engine::GameObject* root = gameObject();
    // The colour and stamp tweens are decoration that runs on after the payment; SetUpdate(true)
    // keeps them moving while the game is stopped.
    if (auto* bg = OrukUtils::FindComponent<engine::Image>(root, "bg")) tw::DOColor(bg, kPaid, 0.3f).SetUpdate(true);
    for (const char* name : {"description", "gemRewardCount"})
        if (auto* t = OrukUtils::FindComponent<engine::Text>(root, name)) t->color = engine::Color(1, 1, 1, 1);
    // The delay of 0.3 equals the length of the colour tween, so the stamp bounces in once the row
    // is green.
    if (engine::GameObject* getted = OrukUtils::FindGameObjectByNameInAllChildren(root, "getted"))
        tw::DOScale(getted->transform(), 1.0f, 0.6f).SetEase(tw::Ease::OutBounce).SetDelay(0.3f).SetUpdate(true);
    GameManager::FlyGemFrom(transform());
    // Added before the over event, so its listeners run with the gems already paid.
    GameManager::AddGem(taskNode_->template_->gemRewardCount, "completeTask");
    onGetTaskOver.Invoke(this);
}

void TaskBoxItem::OnPressComplete() {
    engine::Ref<TaskBoxItem> self(this);
    GameManager::PlayRewardsVideoAds(GameManager::eAdsTag::reward_complete_task, [self](bool watched) {
        // The video can end after the row is gone or without having been watched; neither
        // completes anything. The node is read now, so the task completed is the one the row holds
        // at this moment.
        if (!watched || !self || !self->taskNode_) return;
        engine::Debug::Log("reward_complete_task");
        SDKController::Track(TrackData::TrackType::dailyTaskCompletionCount);
        self->taskNode_->CompleteImmediate();
        // Redrawing is what pays: RefreshState finds the completed state and starts the claim.
        self->RefreshState();
    });
}
