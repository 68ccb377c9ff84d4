#include "world/Boss.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "world/MotorcycleHost.h"

void Boss::Declare(engine::ComponentDecl<Boss>& d) { d.Name("Boss").Base<engine::MonoBehaviour>(); }

engine::Transform* Boss::transform() const { return engine::MonoBehaviour::transform(); }
engine::GameObject* Boss::gameObject() const { return engine::MonoBehaviour::gameObject(); }

void Boss::BeAttacked(Motorcycle* aggressor, const engine::Vector3&, int) { TakeDamage(1, aggressor, false); }

bool Boss::CanBeAttacked(const Motorcycle*) const { return alive(); }

engine::Vector3 Boss::GetGunAttackPosition() const { return attackTargetTransform()->position(); }

engine::Transform* Boss::GetIKTarget() const { return attackTargetTransform(); }

bool Boss::alive() const { return HP > 0; }

void Boss::BeReboundAttacked(int atk, Motorcycle* aggressor) { TakeDamage(atk, aggressor, false); }

engine::Transform* Boss::attackTargetTransform() const {
    engine::Transform* t = attackTarget.get();
    return t ? t : transform();
}

void Boss::Init() {}
void Boss::OnAttributeChanged(const std::shared_ptr<const BossAttributeTemplate>&,
                              const std::shared_ptr<const BossAttributeTemplate>&) {}
void Boss::Update() {}
void Boss::BeRocketAttacked(engine::GameObject*, Motorcycle*) {}
void Boss::Play() { isPlaying = true; }
void Boss::OnNearHostBegin() {
    isNearHost = true;
    nearHostTimer = 0;
}
void Boss::OnNearHostOver() {
    isNearHost = false;
    nearHostTimer = 0;
}
bool Boss::CanBeginNearHost() const { return false; }
bool Boss::HostCanUseWeapon() const { return true; }

void Boss::SetTargetHost(MotorcycleHost* motor) {
    host = motor;
    target = motor ? motor->transform() : nullptr;
}
void Boss::TakeDamage(int atk, Motorcycle*, bool) {
    HP = std::max(0, HP - atk);
    if (HP == 0) onDeath.Invoke();
}
void Boss::AddHostRebirthBuff(ChallengeBoss_HostRebirthBuff) {}
void Boss::RefreshAttribute() {}
float Boss::GetGenerateRocketInterval() const { return 10; }
int Boss::GetATK() const { return 1; }
int Boss::RocketDamage() const { return 0; }
int Boss::VolleySize(int minComb, int maxComb, int draw) { return std::max(0, std::clamp(draw, minComb, maxComb)); }

void Boss::CallAfter(const std::string& name, float seconds, std::function<void()> fn) {
    RegisterMethod(name, std::move(fn));
    Invoke(name, seconds);
}
void Boss::CallAfter(const std::string& name, float seconds) { Invoke(name, seconds); }
void Boss::CancelCall(const std::string& name) { CancelInvoke(name); }
void Boss::CancelAllCalls() { CancelInvoke(); }
bool Boss::IsCallPending(const std::string& name) const { return IsInvoking(name); }

float Boss::NextForwardSpeed(float vz, float, float, bool, float, float, float) { return vz; }
void Boss::OnRandomFollow() {}
int Boss::PhaseIndex(const BossTemplate&, int) { return 0; }

void Boss::RegisterKind(BossType, KindFactory) {}
bool Boss::HasKind(BossType) { return false; }
void Boss::UnregisterKind(BossType) {}
std::map<BossType, Boss::BossAsset>& Boss::bossGoDict() {
    static std::map<BossType, BossAsset> dict;
    return dict;
}
void Boss::InitBossGo() {}
void Boss::PreloadBossGo(BossType, std::function<void(bool)> done) {
    if (done) done(false);
}
bool Boss::BossGoSettled(BossType) { return true; }
Boss* Boss::Create(const std::shared_ptr<const BossTemplate>&) { return nullptr; }
