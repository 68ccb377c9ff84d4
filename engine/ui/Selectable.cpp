/*
 * Turns pointer and selection events into one visual state on the target graphic. Each event
 * handler updates a flag and calls EvaluateAndTransition, which derives the state from all the
 * flags and hands it to DoStateTransition to show. Selection takes a longer way round: Select asks
 * the EventSystem, and hasSelection_ changes only in OnSelect, OnDeselect and OnDisable. Enabling
 * shows the state at once, while disabling clears the flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/SpriteField.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void Selectable::Awake() {
    // Fills only an unset reference, so a graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::IsInteractable(transform()); }

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Switching off ends a press and gives up the selection if this object holds it.
    // pointerInside_ is kept, so a widget switched on again under the pointer comes back as
    // Highlighted.
    if (!value) {
        pointerDown_ = false;
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

// The order of the checks is the priority. A selected widget with the pointer over it is Selected,
// not Highlighted, and one that is not interactable is Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Null when the target graphic is unset or is some other kind of graphic.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

// Does nothing without a current event system, or while that system reports a selection already in
// progress, so a selection handler calling this does not start a nested change.
void Selectable::Select() {
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

// While the component is inactive the flags may still change but the graphic is left alone;
// OnEnable shows the result later.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

// Transition::None and Transition::Animation match neither branch and leave the graphic as it is.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        Color c = colors.normalColor;
        switch (state) {
            case SelectionState::Normal: c = colors.normalColor; break;
            case SelectionState::Highlighted: c = colors.highlightedColor; break;
            case SelectionState::Pressed: c = colors.pressedColor; break;
            case SelectionState::Selected: c = colors.selectedColor; break;
            case SelectionState::Disabled: c = colors.disabledColor; break;
        }
        // An instant change is a fade of zero length. With the default colours a press fades to a
        // grey of 200/255, about 0.78, over a duration of 0.1.
        g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        Image* img = image();
        if (!img) return;
        if (!normalSpriteKnown_) {
            normalSprite_ = img->sprite;
            normalSpriteKnown_ = true;
        }
        // Stays null for Normal and for a state with no sprite set, so the assignment below also
        // removes the override left by the previous state.
        std::shared_ptr<Sprite> s;
        switch (state) {
            case SelectionState::Highlighted: s = spriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = spriteState.pressedSprite; break;
            case SelectionState::Selected: s = spriteState.selectedSprite; break;
            case SelectionState::Disabled: s = spriteState.disabledSprite; break;
            case SelectionState::Normal: break;
        }
        img->overrideSprite = s;
    }
}

// The press is recorded even when the widget is not interactable; it still shows Disabled, because
// currentSelectionState tests that first.
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Releasing another button must not end a press held with the left one.
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

// Instant, so the widget appears in its state instead of fading into it.
void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
    // Without this the next OnEnable would start from an old press, hover or selection.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Sets the tint directly because EvaluateAndTransition does nothing for an inactive component.
    // A widget that is not interactable therefore also ends on normalColor, not disabledColor.
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0.0f, true, true);
}

void Selectable::Declare(ComponentDecl<Selectable>& d) {
    static const EnumNames<Transition> transitions = {{"None", Transition::None},
                                                      {"ColorTint", Transition::ColorTint},
                                                      {"SpriteSwap", Transition::SpriteSwap},
                                                      {"Animation", Transition::Animation}};
    // The dotted names reach into the nested structs through a second member pointer, so each
    // colour and sprite is declared as a field of its own.
    d.Name("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Enum("transition", &Selectable::transition, transitions)
        .Field("colors.normalColor", &Selectable::colors, &ColorBlock::normalColor)
        .Field("colors.highlightedColor", &Selectable::colors, &ColorBlock::highlightedColor)
        .Field("colors.pressedColor", &Selectable::colors, &ColorBlock::pressedColor)
        .Field("colors.selectedColor", &Selectable::colors, &ColorBlock::selectedColor)
        .Field("colors.disabledColor", &Selectable::colors, &ColorBlock::disabledColor)
        .Field("colors.colorMultiplier", &Selectable::colors, &ColorBlock::colorMultiplier)
        .Field("colors.fadeDuration", &Selectable::colors, &ColorBlock::fadeDuration)
        .Field("spriteState.highlightedSprite", &Selectable::spriteState, &SpriteState::highlightedSprite)
        .Field("spriteState.pressedSprite", &Selectable::spriteState, &SpriteState::pressedSprite)
        .Field("spriteState.selectedSprite", &Selectable::spriteState, &SpriteState::selectedSprite)
        .Field("spriteState.disabledSprite", &Selectable::spriteState, &SpriteState::disabledSprite)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Base<Behaviour>();
}

}  // namespace engine
