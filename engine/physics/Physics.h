/*
 * Declares the static entry points through which game code casts rays and shapes, tests overlaps
 * and changes collision settings. Casts default to unlimited distance and a mask without layer 2,
 * while overlap tests default to all layers, so with defaults an object on layer 2 can be found by
 * an overlap test yet missed by a ray. Overloads taking a RaycastHit reference report the hit
 * through it, and their siblings without one answer only yes or no. Without a running engine
 * settings are not stored and queries find nothing.
 */
#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A forward declaration is enough, since colliders appear here only as pointers.
class Collider;

// Queries and settings of the running engine's physics world. Casts that
// start inside a collider do not report it; the trigger rule is
// queriesHitTriggers unless a query says otherwise.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // 1 << 2 is 4 and ~4 is -5: bit 2 is clear and the other 31 bits are set.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    // -1 has all 32 bits set, one for each layer from 0 to 31.
    static constexpr int kAllLayers = -1;
    using QTI = QueryTriggerInteraction;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Layers are numbers from 0 to 31, not masks. The order of the two does not matter; a number
    // out of range is logged and changes nothing.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Works on one pair of colliders in either order; a null or the same collider twice is
    // ignored.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    static void SyncTransforms();

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    // The third argument picks the overload: a RaycastHit variable selects this one, a number the
    // one above.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QTI qti = QTI::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                              QTI qti = QTI::UseGlobal);
    // Tests the segment between two points; points closer than 1e-6 give false.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QTI qti = QTI::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    // A radius below 1e-4 is raised to that value, so zero behaves almost like a ray.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QTI qti = QTI::UseGlobal);
    // Sweeps a box; colliders the box already overlaps at its start are not reported.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        const Quaternion& orientation = Quaternion::identity(), float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers, QTI qti = QTI::UseGlobal);
    // hit comes before orientation here, so adding it to a call of the overload above means
    // putting it fourth.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quaternion::identity(),
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QTI qti = QTI::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = kAllLayers,
                                                QTI qti = QTI::UseGlobal);
    // Fills results with at most results.size() colliders; returns how many.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = kAllLayers, QTI qti = QTI::UseGlobal);
    // Takes half sizes: (1, 1, 1) tests a box two units wide. Signs are dropped.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = kAllLayers, QTI qti = QTI::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = kAllLayers,
                            QTI qti = QTI::UseGlobal);
};

}  // namespace engine
