#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Declare(ComponentDecl<Button>& d) { d.Name("Button").Base<Selectable>(); }
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    // Clicks it from code (same checks as a real click).
    void Press();
};

}  // namespace engine
