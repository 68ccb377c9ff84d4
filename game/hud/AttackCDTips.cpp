/*
 * Animates the cooldown tip from one normalized refill value. Show resets the gauges and starts a
 * tween from 0 to 1 over the cooldown; its updates go through Step, which derives both fills, the
 * number and its colour from that value. On completion the tip fades out. Independently,
 * LateUpdate keeps the tip over the motorcycle and forces it invisible when there is no living
 * target.
 */
#include "hud/AttackCDTips.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/OrukUtils.h"
#include "hud/CanvasPoint.h"
#include "hud/HudView.h"
#include "world/Motorcycle.h"

namespace tw = engine::tween;

AttackCDTips* AttackCDTips::Create() {
    engine::Transform* canvas = HudView::ParentOrRootCanvas(nullptr);
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, canvas);
    if (!go) {
        engine::Debug::LogError("AttackCDTips: the cooldown tip layout is missing; an empty tip stands in");
        // The tip still works on an empty object: its image and text references stay unset, and
        // Show and Step skip those.
        go = engine::GameObject::Create("AttackCooldownTips", canvas);
    }
    auto* tip = go->AddComponent<AttackCDTips>();
    go->transform()->SetAsFirstSibling();
    return tip;
}

// Fading and hiding both need a CanvasGroup, so one is added on first use if the layout has none.
engine::CanvasGroup* AttackCDTips::Group() {
    auto* group = GetComponent<engine::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
}

void AttackCDTips::Awake() {
    Group()->alpha = 0;
    if (engine::GameObject* go = OrukUtils::FindGameObjectByName(gameObject(), "bulletValue"))
        bulletValue = go->GetComponent<engine::Image>();
    if (engine::GameObject* go = OrukUtils::FindGameObjectByName(gameObject(), "circleValue"))
        circleValue = go->GetComponent<engine::Image>();
    if (engine::GameObject* go = OrukUtils::FindGameObjectByName(gameObject(), "count"))
        countText = go->GetComponent<engine::Text>();
}

int AttackCDTips::CountAt(int count, float v) {
    // Rounds down so that a shot counts only once fully refilled: 5 shots at 0.5 give 2.5 and show
    // 2.
    return static_cast<int>(std::floor(static_cast<float>(count) * v));
}

engine::Color AttackCDTips::CountColorAt(const engine::Color& arc, float v) {
    return engine::Color::Lerp(engine::Color(1, 1, 1, 1), arc, v);
}

void AttackCDTips::Step(int count, float v) {
    if (engine::Image* bullets = bulletValue.get()) bullets->SetFillAmount(v);
    engine::Image* arc = circleValue.get();
    // The arc stops short of a full circle: at 0.5 it is filled to 0.38 while the bullet gauge is
    // at 0.5.
    if (arc) arc->SetFillAmount(kArcShare * v);
    if (engine::Text* text = countText.get()) {
        text->text = std::to_string(CountAt(count, v));
        // Without an arc both ends of the blend are white, so the number stays white.
        text->color = CountColorAt(arc ? arc->color : engine::Color(1, 1, 1, 1), v);
    }
}

void AttackCDTips::Show(float cd, int count, Motorcycle* motor) {
    cd_ = cd;
    count_ = count;
    target = motor;
    engine::CanvasGroup* group = Group();
    // Also stops the fade-out of a previous refill, which would otherwise pull the new tip back to
    // invisible.
    tw::Kill(group, false);
    group->alpha = 0;
    tw::DOFade(group, 1.0f, kFade).SetEase(tw::Ease::Linear);
    // A new run of shots starts the refill over.
    refill_.Kill();
    if (engine::Image* bullets = bulletValue.get()) bullets->SetFillAmount(0);
    if (engine::Image* arc = circleValue.get()) arc->SetFillAmount(0);
    if (engine::Text* text = countText.get()) text->text = std::to_string(0);
    // The tween callbacks hold a Ref and test it, since the tip may be destroyed while the
    // cooldown is still running.
    engine::Ref<AttackCDTips> self(this);
    refill_ = tw::Float(0.0f, 1.0f, cd,
                        [self, count](float v) {
                            if (self) self->Step(count, v);
                        })
                  .SetTarget(this)
                  .OnComplete([self, count] {
                      if (!self) return;
                      if (engine::Text* text = self->countText.get()) text->text = std::to_string(count);
                      tw::DOFade(self->Group(), 0.0f, kFade).SetEase(tw::Ease::Linear);
                  });
}

void AttackCDTips::LateUpdate() {
    const Motorcycle* motor = target.get();
    if (!motor || motor->HP < 1) {
        // Repeated on each LateUpdate, so it overrides a running fade. The refill tween is not
        // stopped and keeps counting.
        Group()->alpha = 0;
        return;
    }
    const engine::Vector3 above = motor->transform()->position() + engine::Vector3(0, kAbove, 0);
    // When no canvas point can be found, the tip keeps its last position.
    if (const auto at = CanvasPoint::Of(above, kDepth)) transform()->SetPosition(*at);
}
