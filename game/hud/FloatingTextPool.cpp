/*
 * Shows floating texts by reusing switched-off copies of a template and cloning it when none is
 * free. Spawn takes a copy, resets what its last use changed, places it, then starts the rise, the
 * fade and a timer that ends in Release. A text sits in the live list or the free list, and
 * Release moves it from one to the other.
 */
#include "hud/FloatingTextPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "hud/CanvasPoint.h"
#include "hud/FloatingCombatText.h"

namespace tw = engine::tween;

namespace {
template <class T>
void DropDead(std::vector<engine::Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r.IsValid(); }),
               list.end());
}
}  // namespace

// The colour is remembered here because a reused copy has lost its own to an earlier tint and
// fade.
void FloatingTextPool::SetTemplate(engine::Text* text) {
    template_ = text;
    if (text) templateColor_ = text->color;
}

engine::Text* FloatingTextPool::Take(engine::Transform* parent) {
    // Dead refs go first, so the back of the list can be used without a check.
    DropDead(free_);
    if (!free_.empty()) {
        engine::Text* text = free_.back().get();
        free_.pop_back();
        if (text->transform()->parent() != parent) text->transform()->SetParent(parent, true);
        return text;
    }
    // A fresh copy starts at the scene root and moves under the parent,
    // keeping its place.
    engine::GameObject* copy = engine::Instantiate(template_->gameObject());
    copy->transform()->SetParent(parent, true);
    return copy->GetComponent<engine::Text>();
}

engine::Text* FloatingTextPool::Spawn(const FloatingTextLook& look, const engine::Vector3& anchor,
                                      engine::Transform* parent) {
    if (!template_) return nullptr;
    engine::Text* text = Take(parent);
    if (!text) return nullptr;
    engine::Transform* t = text->transform();
    tw::Kill(t, false);
    tw::Kill(text, false);
    text->text = look.text;
    // This also brings back the alpha, which the last fade took to 0.
    text->color = look.color.value_or(templateColor_);
    text->gameObject()->SetActive(true);
    t->SetAsLastSibling();  // over the texts before it
    t->SetLocalScale(engine::Vector3::one());
    // Without a canvas point the text stays where it was.
    if (const auto at =
            CanvasPoint::Of(anchor + engine::Vector3(0, look.lift, 0), FloatingCombatText::kDepth))
        t->SetPosition(*at);
    // The target is read from the current height, so this must follow the placing: from y 100 the
    // text rises to 120.
    tw::DOLocalMoveY(t, t->localPosition().y + FloatingCombatText::kRise, FloatingCombatText::kRiseTime)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
    tw::DOFade(text, 0.0f, look.fade)
        .SetDelay(FloatingCombatText::kFadeDelay)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
    DropDead(live_);
    live_.emplace_back(text);
    // The pool may be gone when the timer fires. The callback therefore tests this token before it
    // uses the captured pool pointer.
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<engine::Text> ref(text);
    // With the text as its target, the timer dies with the other tweens in Release, so an early
    // release leaves no old timer to cut the next use short.
    tw::DelayedCall(
        look.lifetime,
        [this, alive, ref] {
            engine::Text* done = ref.get();
            if (!done) return;
            if (alive.expired())
                engine::Object::Destroy(done->gameObject());
            else
                Release(done);
        },
        true)
        .SetTarget(text);
    return text;
}

void FloatingTextPool::Release(engine::Text* text) {
    if (!text) return;
    auto it = std::find_if(live_.begin(), live_.end(),
                           [text](const engine::Ref<engine::Text>& r) { return r.get() == text; });
    if (it == live_.end()) return;  // already back, or not ours
    live_.erase(it);
    tw::Kill(text->transform(), false);
    tw::Kill(text, false);
    text->gameObject()->SetActive(false);
    free_.emplace_back(text);
}

// Dead refs stay in the list until the next Spawn, so valid ones are counted rather than taking
// the size.
int FloatingTextPool::live() const {
    return static_cast<int>(
        std::count_if(live_.begin(), live_.end(), [](const auto& r) { return r.IsValid(); }));
}

int FloatingTextPool::pooled() const {
    return static_cast<int>(
        std::count_if(free_.begin(), free_.end(), [](const auto& r) { return r.IsValid(); }));
}
