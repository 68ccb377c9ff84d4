/*
 * Finds the buttons a person could press right now and where to touch them. Find, FindIn and All
 * differ only in which buttons they go through; Pressable decides for each and returns its name
 * with its centre in screen coordinates. The last test is a raycast through the current
 * EventSystem, so without one nothing counts as pressable. Results hold for the moment of the
 * call, as panels move and cover each other.
 */
#include "devtools/AutoPlayerScreen.h"

#include <array>
#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/CustomButton.h"

namespace {

// Scaled-in buttons only: panels pop their buttons in from nothing.
constexpr float kMinScale = 0.9f;

// The root counts as inside itself.
bool IsInside(const engine::Transform* child, const engine::GameObject* root) {
    for (const engine::Transform* t = child; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

}  // namespace

// The centre is the midpoint of two opposite corners. Under a canvas that is not an overlay and
// has a camera, that point is projected to the screen; otherwise its x and y are taken as screen
// coordinates directly.
engine::Vector2 AutoPlayerScreen::ScreenCentre(const engine::RectTransform* rect) {
    const std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    const engine::Vector3 mid = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = rect->gameObject()->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay && canvas->worldCamera)
        return engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.get(), mid);
    return engine::Vector2(mid.x, mid.y);
}

// Only the first hit counts. A hit on a child, such as a label on the button, is accepted through
// IsInside.
bool AutoPlayerScreen::OnTop(const engine::GameObject* object, engine::Vector2 point) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(point, hits);
    return !hits.empty() && hits.front().gameObject && IsInside(hits.front().gameObject->transform(), object);
}

// Unlike OnTop, the first object hit must itself carry the name; a child of the surface does not
// count.
bool AutoPlayerScreen::Free(engine::Vector2 point, std::string_view surface) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(point, hits);
    return !hits.empty() && hits.front().gameObject && hits.front().gameObject->name == surface;
}

// The raycast comes last, after the cheaper checks have ruled out hidden, shrunken or disabled
// buttons.
std::optional<AutoPlayerScreen::Button> AutoPlayerScreen::Pressable(const CustomButton* button) {
    if (!button || !button->isActiveAndEnabled()) return std::nullopt;
    const engine::GameObject* go = button->gameObject();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
    if (!rect) return std::nullopt;
    const engine::Vector3 scale = rect->lossyScale();
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    // Dividing by the canvas scale leaves the button's own scale. On a canvas at 0.5, a button at
    // 0.475 counts as 0.95 and passes, while one at 0.4 counts as 0.8 and is refused. The check
    // for zero or less guards the division, and the absolute values let mirrored buttons through.
    const float canvasScale = canvas ? canvas->transform()->lossyScale().x : 1.0f;
    if (canvasScale <= 0 || std::abs(scale.x) / canvasScale < kMinScale || std::abs(scale.y) / canvasScale < kMinScale)
        return std::nullopt;
    // A button without a group is not held back.
    if (const engine::CanvasGroup* group = button->canvasGroup(); group && !group->interactable) return std::nullopt;
    const engine::Vector2 centre = ScreenCentre(rect);
    if (!OnTop(go, centre)) return std::nullopt;
    return Button{go->name, centre};
}

// Several buttons may share a name, so the search goes on past those that cannot be pressed.
std::optional<AutoPlayerScreen::Button> AutoPlayerScreen::Find(std::string_view name) {
    for (const CustomButton* button : engine::FindObjectsOfType<CustomButton>())
        if (button->gameObject()->name == name)
            if (auto found = Pressable(button)) return found;
    return std::nullopt;
}

// Limits the search to one subtree, for names that also occur elsewhere on the screen.
std::optional<AutoPlayerScreen::Button> AutoPlayerScreen::FindIn(const engine::GameObject* root, std::string_view name) {
    if (!root) return std::nullopt;
    for (const CustomButton* button : root->GetComponentsInChildren<CustomButton>())
        if (button->gameObject()->name == name)
            if (auto found = Pressable(button)) return found;
    return std::nullopt;
}

std::vector<AutoPlayerScreen::Button> AutoPlayerScreen::All() {
    std::vector<Button> out;
    for (const CustomButton* button : engine::FindObjectsOfType<CustomButton>())
        if (auto found = Pressable(button)) out.push_back(*found);
    return out;
}

// Takes the quoted name out of the error text: Prefab not found: "ui/Shop" gives ui/Shop. Other
// messages, an empty name or a missing closing quote give an empty string.
std::string AutoPlayerScreen::MissingLayout(std::string_view message) {
    constexpr std::string_view kPrefix = "Prefab not found: \"";
    // substr cuts off at the end of a shorter message, so this comparison needs no length check.
    if (message.substr(0, kPrefix.size()) != kPrefix) return {};
    const std::string_view rest = message.substr(kPrefix.size());
    const size_t end = rest.find('"');
    if (end == std::string_view::npos || end == 0) return {};
    return std::string(rest.substr(0, end));
}
