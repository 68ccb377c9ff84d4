#pragma once

class MultipleSlider;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The widgets the level and gem result panels share, found by name under
// the panel's object: the heading badge that drops in, the "no thanks"
// button that scales in late, the swinging multiplier and the two reward
// buttons switched off once paid.
class ResultPanelWidgets {
public:
    // The heading badge drops in from above, then its title pops up.
    static void DropHeading(engine::GameObject* circle, engine::Transform* title);
    // Labels "nothanks" and scales it in after `delay` seconds of unscaled time.
    static void ScaleInNoThanks(engine::GameObject* panel, float delay);
    // The slider's value, its arrow on the track and its multiple, and the
    // reward `amount` × the multiple on the video button.
    static void ShowSlider(engine::GameObject* panel, const MultipleSlider& slider, int amount);
    static void DisableRewardButtons(engine::GameObject* panel);
};
