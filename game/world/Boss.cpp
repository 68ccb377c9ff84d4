#include "world/Boss.h"

#include <algorithm>

#include "engine/scene/Transform.h"

void Boss::Declare(engine::ComponentDecl<Boss>& d) { d.Name("Boss").Base<engine::MonoBehaviour>(); }

engine::Transform* Boss::transform() const { return engine::MonoBehaviour::transform(); }
engine::GameObject* Boss::gameObject() const { return engine::MonoBehaviour::gameObject(); }

void Boss::BeAttacked(Motorcycle*, const engine::Vector3&, int) { HP = std::max(0, HP - 1); }

bool Boss::CanBeAttacked(const Motorcycle*) const { return alive(); }

engine::Vector3 Boss::GetGunAttackPosition() const { return attackTargetTransform()->position(); }

engine::Transform* Boss::GetIKTarget() const { return attackTargetTransform(); }

bool Boss::alive() const { return HP > 0; }

void Boss::BeReboundAttacked(int atk, Motorcycle*) { HP = std::max(0, HP - atk); }

engine::Transform* Boss::attackTargetTransform() const {
    engine::Transform* t = attackTarget.get();
    return t ? t : transform();
}
