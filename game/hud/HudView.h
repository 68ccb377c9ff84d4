#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class CustomButton;
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// Builds the plain views of the run-end panels and overlays whose layouts
// are not shipped: a dimmed full-screen root, a title and buttons, in
// canvas units of the 720 × 1280 reference screen.
class HudView {
public:
    // The panel root: a full-screen node under `parent` (dimmed by an image
    // when `dim` > 0) that the panel component is added to.
    static engine::GameObject* Root(const std::string& name, engine::Transform* parent, float dim);
    // A centred rectangle of `size` at `position` (from the parent's centre).
    static engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size);
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               int fontSize, engine::Vector2 position);
    // A button with a label; `onClick` runs on a completed click.
    static CustomButton* Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                engine::Vector2 position, std::function<void()> onClick);
    // The parent for a view that has none: the root canvas's transform.
    static engine::Transform* ParentOrRootCanvas(engine::Transform* parent);
};
