#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/WorldLink.h"

namespace engine {

class Collider;

// The physics of the running engine (Engine::Service<PhysicsWorld>()). It
// steps in the engine's fixed step, after FixedUpdate, single-threaded and
// deterministic for the same inputs. Game code mostly uses the Physics statics.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world, made on first use; none without an engine.
    static PhysicsWorld* Current();

    // One step of dt seconds (the engine calls it; tests may too).
    void Step(float dt);
    // Applies transform changes now instead of at the next step.
    void SyncTransforms();
    int stepCount() const;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction qti);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction qti);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggerInteraction qti);
    bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit* hit,
                 const Quaternion& orientation, float maxDistance, int layerMask, QueryTriggerInteraction qti);
    int OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                      QueryTriggerInteraction qti);
    std::vector<Collider*> OverlapSphereAll(const Vector3& position, float radius, int layerMask,
                                            QueryTriggerInteraction qti);
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, int layerMask, QueryTriggerInteraction qti);

    // Bodies, shapes and layers as text, in a stable order.
    std::string Dump() const;

    detail::PhysicsWorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::PhysicsWorldImpl> impl_;
    std::vector<int> hooks_;
};

}  // namespace engine
