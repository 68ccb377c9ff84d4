#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Motorcycle;

// Anything a rider's weapon can hit: other motorcycles, traffic vehicles,
// walkers and bosses. The target search finds it on the struck rigid body's
// object; held across frames only through engine::Ref<IAttackTarget>.
class IAttackTarget {
public:
    virtual ~IAttackTarget() = default;

    virtual engine::Transform* transform() const = 0;
    virtual engine::GameObject* gameObject() const = 0;
    // A hit by `aggressor` at `hitPoint`; `combo` counts the hits of one swing
    // or burst. The aggressor may be gone by the time a late hit lands.
    virtual void BeAttacked(Motorcycle* aggressor, const engine::Vector3& hitPoint, int combo) = 0;
    virtual bool CanBeAttacked(const Motorcycle* aggressor) const = 0;
    // Where guns aim, and what head and hand track while aiming.
    virtual engine::Vector3 GetGunAttackPosition() const = 0;
    virtual engine::Transform* GetIKTarget() const = 0;
    virtual bool alive() const = 0;
};
