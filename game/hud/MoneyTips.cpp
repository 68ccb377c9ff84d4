/*
 * Shows a floating amount that follows a world object. Show drops the request while a tip is
 * registered, otherwise it notes the amount and loads the layout; the load's callback builds the
 * tip and calls Init, which registers it and starts the tweens. Update then keeps it over its
 * target until the last fade destroys it. The registration is shared by the whole file and is
 * cleared both by that fade and by OnDestroy.
 */
#include "hud/MoneyTips.h"

#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/OrukUtils.h"
#include "framework/SampleSound2D.h"
#include "framework/UGUIAtlas.h"
#include "hud/CanvasPoint.h"
#include "hud/HudView.h"

namespace tw = engine::tween;

namespace {
struct TipState {
    engine::Ref<MoneyTips> alive;
    int lastCount = 0;
};
TipState& State() {
    static TipState state;
    return state;
}
}  // namespace

MoneyTips* MoneyTips::lastMoneyTips() { return State().alive.get(); }
int MoneyTips::lastCount() { return State().lastCount; }

void MoneyTips::Show(int count, engine::Transform* target, bool isGem) {
    if (State().alive) return;
    State().lastCount = count;
    // The target may be destroyed while the layout loads, so the callback holds a Ref and not the
    // raw pointer.
    engine::Ref<engine::Transform> follow(target);
    auto load = OrukUtils::GetTempHandle(kLayout);
    load->Completed([count, follow, isGem](engine::PrefabLoad& op) {
        if (!op.result) {
            engine::Debug::LogError("MoneyTips: the currency tip layout could not be loaded");
            return;
        }
        engine::Canvas* canvas = OrukUtils::RootCanvas();
        // Without a root canvas the parent comes from HudView and the tip gets no canvas camera.
        engine::GameObject* go = engine::Instantiate(
            op.result.get(), canvas ? canvas->transform() : HudView::ParentOrRootCanvas(nullptr));
        auto* tip = go->AddComponent<MoneyTips>();
        tip->Init(count, follow.get(), canvas ? canvas->worldCamera.get() : nullptr);
        if (!isGem) return;
        if (auto* icon = OrukUtils::FindComponent<engine::Image>(go, "icon"))
            if (auto sprite = UGUIAtlas::GetSprite(kGemSprite)) icon->sprite = sprite;
    });
}

// Reuses the layout's group or adds one, so that the fades have something to work on.
engine::CanvasGroup* MoneyTips::Group() {
    auto* group = GetComponent<engine::CanvasGroup>();
    return group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
}

void MoneyTips::Init(int count, engine::Transform* follow, engine::Camera* camera) {
    SampleSound2D::PlayEffect(kSound);
    State().alive = this;
    canvasCamera = camera;
    mainCamera = engine::Camera::main();
    target = follow;
    if (auto* text = OrukUtils::FindComponent<engine::Text>(gameObject(), "count"))
        text->text = "+" + GameManager::KM(count);
    engine::CanvasGroup* group = Group();
    group->alpha = 0;
    transform()->SetAsFirstSibling();
    // Places the tip over its target at once, before the tweens start, instead of waiting for the
    // next frame's update.
    Update();
    if (engine::GameObject* root = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "root"))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(root->transform()))
            tw::DOAnchorPosX(rect, kSlideTo, 0.3f).SetEase(tw::Ease::OutBack).SetUpdate(true);
    tw::DOFade(group, 1.0f, 0.15f).SetEase(tw::Ease::Linear).SetUpdate(true);
    engine::Ref<MoneyTips> self(this);
    // Both fades are created together, so the delay counts from Init: the tip is opaque from 0.15
    // s to 1.0 s and gone at about 1.15 s.
    tw::DOFade(group, 0.0f, 0.15f)
        .SetDelay(1.0f)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self] {
            if (!self) return;
            // Gives up the registration before the destroy, so a new tip can be asked for at once;
            // the comparison keeps this from clearing another tip's entry.
            if (State().alive.get() == self.get()) State().alive = nullptr;
            engine::Object::Destroy(self->gameObject());
        });
}

void MoneyTips::Update() {
    // When the target is gone or no canvas point is found, the tip stays where it was last put.
    if (const engine::Transform* follow = target.get())
        if (const auto at = CanvasPoint::Of(follow->position(), kDepth)) transform()->SetPosition(*at);
}

// Covers a tip that is destroyed before its fade has ended, which would otherwise leave the
// clearing to a callback that finds no tip.
void MoneyTips::OnDestroy() {
    if (State().alive.get() == this) State().alive = nullptr;
}
