/*
 * Counts updates since entry; LoopTimes is raised before OnUpdate runs, so the first update sees
 * 1.
 */
#include "framework/LiteFSMState.h"

namespace Oruk {

void LiteFSMState::OnNotifyUpdate() {
    LoopTimes += 1;
    OnUpdate.Invoke(*this);
}

void LiteFSMState::OnNotifyEnter() {
    LoopTimes = 0;
    OnEnter.Invoke(*this);
}

void LiteFSMState::OnNotifyExit() { OnExit.Invoke(*this); }

}  // namespace Oruk
