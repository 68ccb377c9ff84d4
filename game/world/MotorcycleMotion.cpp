#include "world/Motorcycle.h"

void Motorcycle::StartRush(float) {}
void Motorcycle::StartRush_2(float) {}
void Motorcycle::StopRush() {}
void Motorcycle::StopRush_acc() {}
float Motorcycle::ClampTargetX() { return 0; }
float Motorcycle::CalcBoundaryPoint(const engine::Vector3&) { return 0; }
void Motorcycle::OnRunningUpdate(Oruk::LiteFSMState&) {}
void Motorcycle::OnJumpingEnter(Oruk::LiteFSMState&) {}
void Motorcycle::OnJumpingUpdate(Oruk::LiteFSMState&) {}
void Motorcycle::OnHangTimeEnter(Oruk::LiteFSMState&) {}
void Motorcycle::OnHangTimeUpdate(Oruk::LiteFSMState&) {}
void Motorcycle::OnOutControlEnter(Oruk::LiteFSMState&) {}
void Motorcycle::OnOutControlUpdate(Oruk::LiteFSMState&) {}
void Motorcycle::TakeOff(MapUnitJumpPlatform*) {}
void Motorcycle::ThrottleAndBrake() {}
