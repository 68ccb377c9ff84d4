#include "world/Motorcycle.h"

void Motorcycle::AligningUpdate(float) {}
void Motorcycle::SetAniSpeed(bool) {}
void Motorcycle::SetAniSpeed(float) {}
void Motorcycle::SetAniTurn(float) {}
void Motorcycle::SetAniRunning(bool) {}
void Motorcycle::SetAniJump(bool) {}
void Motorcycle::SurfaceEffects() {}
void Motorcycle::GroundContact(bool) {}
void Motorcycle::PlayTireEffect(const std::string&, const std::string&) {}
void Motorcycle::StopTireEffect() {}
engine::Vector3 Motorcycle::CalcRearWheelContactPoint(engine::Transform*) { return {}; }
void Motorcycle::PlayTireTrace(bool, const engine::Vector3&, int) {}
void Motorcycle::PlayTrailEffect(bool, const engine::Vector3&, int) {}
