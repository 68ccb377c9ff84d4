/*
 * Enforces the one-on rule over a list of weak toggle references. Toggles join and leave through
 * RegisterToggle and UnregisterToggle, and NotifyToggleOn switches off all but the one passed in.
 * Loops that change toggles walk a copy of toggles_, because a value-changed listener may register
 * or unregister toggles and so invalidate the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const Ref<Toggle>& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

// Also drops references whose toggle is gone, so dead entries are pruned here.
void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    auto list = toggles_;
    for (const Ref<Toggle>& r : list) {
        Toggle* t = r.get();
        if (!t || t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the length of the loop, since a group that forbids switching off keeps one toggle
    // on; the caller's setting is put back afterwards.
    allowSwitchOff = true;
    auto list = toggles_;
    for (const Ref<Toggle>& r : list)
        if (Toggle* t = r.get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = old;
}

void ToggleGroup::Declare(ComponentDecl<ToggleGroup>& d) {
    d.Name("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff).Base<Behaviour>();
}

}  // namespace engine
