#include "world/Motorcycle.h"

engine::Vector3 Motorcycle::GetGunAttackPosition() const { return {}; }
engine::Transform* Motorcycle::GetIKTarget() const { return nullptr; }
bool Motorcycle::alive() const { return HP > 0; }
void Motorcycle::BeAttacked(Motorcycle*, const engine::Vector3&, int) {}
bool Motorcycle::CanBeAttacked(const Motorcycle*) const { return false; }
IAttackTarget* Motorcycle::CheckAttackTarget() { return nullptr; }
IAttackTarget* Motorcycle::Linecast(const engine::Vector3&, const engine::Vector3&, engine::RaycastHit&) {
    return nullptr;
}
void Motorcycle::Attack(IAttackTarget*) {}
void Motorcycle::OnAttackHit(const engine::Ref<IAttackTarget>&, bool, int) {}
void Motorcycle::AttackCheck() {}
void Motorcycle::BeAttacked(int, Boss*) {}
void Motorcycle::KilledAttackTarget() {}
void Motorcycle::StartCapacity() {}
void Motorcycle::StartFrenzy(float) {}
void Motorcycle::StartFrenzy() {}
void Motorcycle::StopFrenzy() {}
void Motorcycle::AppendShield() {}
void Motorcycle::ExpendShield() {}
void Motorcycle::Heal_Percentage(float) {}
void Motorcycle::AddHPMax(int) {}
void Motorcycle::SuckBlood(int) {}
void Motorcycle::Death(float) {}
void Motorcycle::PlayBrokenEffect() {}
float Motorcycle::LuckCoinMul() const { return 0; }
void Motorcycle::CrownUpdate() {}
