#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "world/Boss.h"

namespace engine {
struct Collision;
class Transform;
}  // namespace engine

class Motorcycle;

// What every boss shot shares: the boss that fired it, the damage it carries,
// the hit on the first motorcycle it touches and the harmless burst once its
// boss is gone.
class BossProjectile : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<BossProjectile>& d);

    engine::Ref<Boss> boss;
    int ATK = 0;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The motorcycle on the hit object or one of its parents.
    static Motorcycle* MotorcycleOn(engine::GameObject* go);
    // Three uniform numbers from -1 to 1, normalised (zero when shorter than
    // 0.00001).
    static engine::Vector3 RandomUnitVector();

protected:
    // Called first every frame; the shot may be destroyed by it.
    virtual void OnBossGone();
    virtual void Step() {}
    virtual void OnHitMotorcycle(Motorcycle* motorcycle, const engine::Vector3& point);
    virtual void OnOtherContact(const engine::Collision&) {}
    // The boss named to the victim (none lets no rebound strike back).
    virtual Boss* NamedBoss() const;
    // Burst effect played at a hit and when the boss is gone.
    virtual std::string BurstEffect() const { return "baozha02"; }
    // Adds the sphere collider with `material` and sets the layer.
    void SetUpShell(const char* material, int layer);
    void Burst(engine::Transform* parent, const engine::Vector3& position) const;
    // The shot has done its work: no further hits, destroyed at the frame's end.
    void Finish();

private:
    bool done_ = false;
};
