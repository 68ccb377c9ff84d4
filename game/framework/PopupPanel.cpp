/*
 * Plays the shared opening of a panel, fills its tagged texts and closes it. Awake sets each
 * animated part to its start pose and then starts the tween away from it, so the order within each
 * block matters. It also finds the hidePage object that Close switches off later.
 */
#include "framework/PopupPanel.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameText.h"

namespace tw = engine::tween;

void PopupPanel::Awake() {
    engine::GameObject* go = gameObject();
    if (engine::Image* bg = OrukUtils::FindComponent<engine::Image>(go, "bg")) {
        // The fade reads its start from the current colour, so alpha goes from this 0.3 to 0.7.
        bg->color = engine::Color(0.04f, 0.04f, 0.08f, 0.3f);
        tw::DOFadeColor([bg] { return bg->color; }, [bg](const engine::Color& c) { bg->color = c; }, 0.7f, 0.5f, bg)
            .SetEase(tw::Ease::Linear)
            .SetUpdate(true);
    }
    if (engine::GameObject* frame = OrukUtils::FindGameObjectByName(go, "frame")) {
        engine::Transform* t = frame->transform();
        t->SetLocalPosition(engine::Vector3(0.0f, 150.0f, 0.0f));
        t->SetLocalEulerAngles(engine::Vector3(30.0f, 30.0f, 0.0f));
        tw::DOLocalRotate(t, engine::Vector3::zero(), 0.5f).SetEase(tw::Ease::OutBounce).SetUpdate(true);
        tw::DOLocalMoveY(t, 0.0f, 0.5f).SetEase(tw::Ease::OutBounce).SetUpdate(true);
    }
    const std::vector<engine::Transform*> pops = popupTransforms();
    for (size_t i = 0; i < pops.size(); ++i) {
        // A null entry is skipped but keeps its time slot: the entry at index 2 starts at 0.6 s
        // either way.
        if (!pops[i]) continue;
        // Zero scale keeps the item invisible while its delay runs.
        pops[i]->SetLocalScale(engine::Vector3::zero());
        tw::DOScale(pops[i], 1.0f, 0.3f)
            .SetEase(tw::Ease::OutBack)
            .SetDelay(0.3f * static_cast<float>(i))
            .SetUpdate(true);
    }
    hidePage = OrukUtils::FindGameObjectByName(go, "HidePage");
    if (hidePage) hidePage->SetActive(true);
}

void PopupPanel::Close() {
    if (hidePage) hidePage->SetActive(false);
    engine::Object::Destroy(gameObject());
    // onClose is a member, so this relies on Destroy leaving the panel usable until the handlers
    // return.
    onClose.Invoke();
}

void PopupPanel::FillTexts(bool includeInactive) {
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(includeInactive)) {
        const std::string& name = text->gameObject()->name;
        // The whole name, "@" included, is the lookup key.
        if (!name.empty() && name[0] == '@') text->text = GameText::Get(name);
    }
}

engine::Transform* PopupPanel::ParentOrRootCanvas(engine::Transform* parent) {
    if (parent) return parent;
    engine::Canvas* root = OrukUtils::RootCanvas();
    return root ? root->transform() : nullptr;
}
