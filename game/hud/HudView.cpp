/*
 * Builds simple HUD pieces in code, without a prefab. Root makes a layer that fills its parent and
 * Node a centred box, while Label and Button put their components on a Node, and Button uses Label
 * for its caption. Rect gives each new object a RectTransform before it is placed.
 */
#include "hud/HudView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"

namespace {
// Swaps the transform when the object was created with another kind, since anchors and sizes exist
// only on a RectTransform.
engine::RectTransform* Rect(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    return rect ? rect : go->ReplaceTransform<engine::RectTransform>();
}
}  // namespace

engine::Transform* HudView::ParentOrRootCanvas(engine::Transform* parent) {
    if (parent) return parent;
    // Without a parent or a root canvas the result is null, and Root passes that on as the parent.
    engine::Canvas* canvas = OrukUtils::RootCanvas();
    return canvas ? canvas->transform() : nullptr;
}

engine::GameObject* HudView::Root(const std::string& name, engine::Transform* parent, float dim) {
    engine::GameObject* go = engine::GameObject::Create(name, ParentOrRootCanvas(parent));
    engine::RectTransform* rect = Rect(go);
    // Anchors at the parent's corners with zero offsets make the layer follow the parent's size.
    rect->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rect->SetOffsetMin(engine::Vector2(0, 0));
    rect->SetOffsetMax(engine::Vector2(0, 0));
    if (dim > 0) {
        auto* image = go->AddComponent<engine::Image>();
        image->color = engine::Color(0.02f, 0.02f, 0.05f, dim);
    }
    return go;
}

engine::GameObject* HudView::Node(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    engine::RectTransform* rect = Rect(go);
    // With both anchors at the centre, sizeDelta is the box's own size and position is an offset
    // from the parent's middle.
    rect->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

engine::Text* HudView::Label(const std::string& name, engine::Transform* parent, const std::string& text,
                             int fontSize, engine::Vector2 position) {
    // The box height follows the font: size 40 gives 80.
    engine::GameObject* go = Node(name, parent, position, engine::Vector2(640, fontSize * 2.0f));
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // The text must not catch pointer hits, or a caption would cover the button beneath it.
    label->raycastTarget = false;
    return label;
}

CustomButton* HudView::Button(const std::string& name, engine::Transform* parent, const std::string& label,
                              engine::Vector2 position, std::function<void()> onClick) {
    engine::GameObject* go = Node(name, parent, position, engine::Vector2(360, 110));
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color(0.96f, 0.62f, 0.12f, 1);
    auto* button = go->AddComponent<CustomButton>();
    // An empty function is not added, since calling an empty std::function throws.
    if (onClick) button->onClick.Add(std::move(onClick));
    engine::Text* text = Label("label", go->transform(), label, 40, engine::Vector2(0, 0));
    text->color = engine::Color(0.1f, 0.06f, 0.02f, 1);
    return button;
}
