/*
 * Switches an on/off state by click, submit or code, and keeps the graphic's visibility and an
 * optional group in step with it. The toggle is registered with its group only while active and
 * enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() { Selectable::Awake(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    // An inactive toggle just remembers the group; OnEnable registers it later.
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Passes false so that coming back enabled is not announced as a change.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // A group that may not be empty keeps its last toggle on.
    if (!value && g && g->isActiveAndEnabled() && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) othersOn = true;
        if (!othersOn) return;
    }
    // Stored before the group is told, so calls coming back from it see the new value. Listeners
    // run last, once group and graphic are settled.
    isOn_ = value;
    if (value && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Declare(ComponentDecl<Toggle>& d) {
    d.Name("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group_);
}

}  // namespace engine
