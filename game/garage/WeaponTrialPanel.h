/*
 * Binds the shared CreatePanel to the weapon panel type; layout, states and callback all come from
 * TrialPanel.
 */
#pragma once

#include "garage/TrialPanel.h"

// The trial offer of a weapon.
class WeaponTrialPanel : public TrialPanel {
public:
    static void Declare(engine::ComponentDecl<WeaponTrialPanel>& d) { d.Name("WeaponTrialPanel").Base<TrialPanel>(); }

    static WeaponTrialPanel* Create(engine::Transform* parent) { return CreatePanel<WeaponTrialPanel>(parent); }
};
