#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

class CustomButton;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// What the automatic player sees of the interface: the buttons a person
// could press now (active, enabled, scaled in and on top where they are
// drawn) and where on the screen they are, in the pixels touches use.
class AutoPlayerScreen {
public:
    struct Button {
        std::string name;
        engine::Vector2 centre;
    };
    // The pressable button called `name` (the first found), if any.
    static std::optional<Button> Find(std::string_view name);
    // The pressable button called `name` inside `root`, if any.
    static std::optional<Button> FindIn(const engine::GameObject* root, std::string_view name);
    // Every pressable button, in scene order.
    static std::vector<Button> All();
    // The centre of a rectangle on the screen.
    static engine::Vector2 ScreenCentre(const engine::RectTransform* rect);
    // The top-most UI object under `point` is `object` or one of its children;
    // with no UI under the point at all, false.
    static bool OnTop(const engine::GameObject* object, engine::Vector2 point);
    // Nothing of the interface that takes touches lies under `point` but
    // `surface` (the whole-screen touch area), so a touch there reaches it.
    static bool Free(engine::Vector2 point, std::string_view surface);

    // The layout a logged error says could not be found ("UI/Prefabs/Name"),
    // or empty when the message is about something else.
    static std::string MissingLayout(std::string_view logMessage);

private:
    static std::optional<Button> Pressable(const CustomButton* button);
};
