/*
 * Gives the shared trial panel a motorcycle type of its own, which Create passes to the inherited
 * CreatePanel.
 */
#pragma once

#include "garage/TrialPanel.h"

// The trial offer of a motorcycle.
class MotorTrialPanel : public TrialPanel {
public:
    static void Declare(engine::ComponentDecl<MotorTrialPanel>& d) { d.Name("MotorTrialPanel").Base<TrialPanel>(); }

    static MotorTrialPanel* Create(engine::Transform* parent) { return CreatePanel<MotorTrialPanel>(parent); }
};
