/*
 * Holds the settings and flags from which a pressable widget's look is derived. The public fields
 * are read at each transition, so writing to them changes nothing on screen until the next one,
 * whereas SetInteractable triggers a transition itself. A derived widget that overrides
 * OnPointerDown or OnEnable has to call the version here, as Slider does, or the flags and the
 * graphic fall out of step.
 */
#pragma once
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Graphic;
class Image;

// One tint per selection state. By default the highlighted and selected greys are 245/255, about
// 0.96, and the disabled one is the pressed grey at about half opacity, 128/255.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    // Scales the chosen tint before it is applied; 1 leaves it unchanged.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Used only by Transition::SpriteSwap. Normal has no entry because that state clears the override
// sprite, and an entry left null does the same.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// Base of the widgets the player presses: tracks pointer-over, pressed and
// selected, and shows it on the target graphic (a colour tint fading over
// fadeDuration, or a sprite swap). Not interactable when switched off or
// under a canvas group that is not interactable.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    // The widget's own switch alone; use IsInteractable to decide whether input should act.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    Image* image() const;
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Declare(ComponentDecl<Selectable>& d);

protected:
    // Call after changing anything that currentSelectionState reads; the graphic does not follow
    // by itself.
    void EvaluateAndTransition(bool instant);
    // Receives the state already chosen, so an override decides only how it looks.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    // Survives OnDisable, unlike the three flags below.
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    std::shared_ptr<Sprite> normalSprite_;
    bool normalSpriteKnown_ = false;
};

}  // namespace engine
