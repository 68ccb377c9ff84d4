#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "world/IAttackTarget.h"

// A level's boss. Bosses are not on the attack layers: a rider's swing
// reaches them through the motorcycle's attack. Until bosses fight, one
// takes hits as plain hit points.
class Boss : public engine::MonoBehaviour, public IAttackTarget {
public:
    static void Declare(engine::ComponentDecl<Boss>& d);

    int HP = 1;
    // What a rider's stick aims at; the boss itself when unset.
    engine::Ref<engine::Transform> attackTarget;

    engine::Transform* transform() const override;
    engine::GameObject* gameObject() const override;
    void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) override;
    bool CanBeAttacked(const Motorcycle* aggressor) const override;
    engine::Vector3 GetGunAttackPosition() const override;
    engine::Transform* GetIKTarget() const override;
    bool alive() const override;

    // A hit reflected by the player's rebound capacity.
    virtual void BeReboundAttacked(int atk, Motorcycle* aggressor);

    engine::Transform* attackTargetTransform() const;
};
