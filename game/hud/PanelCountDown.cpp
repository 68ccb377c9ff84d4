/*
 * Drives the digits and the final callback from a single tween. Start resets the state and
 * replaces a tween left from an earlier run; Pause and Resume act only until the countdown is
 * stopped, after which only another Start revives it.
 */
#include "hud/PanelCountDown.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void PanelCountDown::Start(engine::Transform* digits, const engine::Object* owner, std::function<void()> onOver) {
    tweener_.Kill();
    digits_ = digits;
    onOver_ = std::move(onOver);
    index_ = 10;
    value_ = kSeconds;
    running_ = true;
    stopped_ = false;
    ShowOnly(index_);
    // The callbacks hold a raw this, so this object must outlive the tween.
    tweener_ = tw::Float(kSeconds, 0.0f, kSeconds, [this](float v) { OnValue(v); })
                   .SetEase(tw::Ease::Linear)
                   .SetUpdate(true)
                   .SetTarget(owner)
                   .OnComplete([this] {
                       // The flags are set before onOver_ runs, so a Pause or Resume called from
                       // inside it does nothing.
                       if (stopped_) return;
                       running_ = false;
                       stopped_ = true;
                       if (onOver_) onOver_();
                   });
}

void PanelCountDown::Pause() {
    if (stopped_ || !running_) return;
    running_ = false;
    tweener_.Pause();
}

void PanelCountDown::Resume() {
    if (stopped_ || running_) return;
    running_ = true;
    tweener_.Play();
}

void PanelCountDown::Stop() {
    stopped_ = true;
    running_ = false;
    tweener_.Kill();
}

void PanelCountDown::OnValue(float value) {
    value_ = value;
    // Anything just below 10 already shows 9. The index drops by at most one per call, so after a
    // long frame it catches up over the following updates.
    if (index_ >= 1 && value < static_cast<float>(index_)) {
        --index_;
        ShowOnly(index_);
    }
}

void PanelCountDown::ShowOnly(int index) {
    if (!digits_) return;
    const int count = digits_->childCount();
    for (int i = 0; i < count; ++i) digits_->GetChild(i)->gameObject()->SetActive(i == index);
}
