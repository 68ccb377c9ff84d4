/*
 * Forwards static physics calls to the world of the running engine, so callers need no world
 * pointer. World() looks that world up again on each call and logs an error when no engine runs;
 * setters then do nothing and queries give a fallback such as false, zero or an empty list. No
 * state is kept here, so a setting made without an engine is lost. Linecast and CheckSphere add a
 * little logic of their own and end in Raycast and OverlapSphereNonAlloc.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// May return null, so callers must test the result. The pointer is looked up afresh rather than
// cached, so none is kept past the life of its engine.
PhysicsWorld* World() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) Debug::LogError("Physics: no running engine");
    return w;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = World();
    // Without an engine this is a fixed value, not one set earlier through SetGravity.
    return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = World()) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = World();
    return w ? w->queriesHitTriggers() : true;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = World()) w->SetQueriesHitTriggers(hit);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = World();
    // Without an engine no pair counts as ignored.
    return w && w->GetIgnoreLayerCollision(a, b);
}
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = World();
    return w && w->GetIgnoreCollision(a, b);
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    // A null hit asks for a plain yes or no; the && stops before w is used when it is null.
    return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, qti);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    // Without an engine hit stays as the caller passed it, so read it only after a true result.
    return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, qti);
}
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, qti) : std::vector<RaycastHit>{};
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QTI qti) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, qti);
}
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask, QTI qti) {
    const Vector3 d = end - start;
    const float length = d.magnitude();
    // Coinciding points have no direction, and dividing by their length below would give
    // infinities or NaN.
    if (length < 1e-6f) return false;
    // The direction is scaled to unit length and the length becomes the range: from (0, 0, 0) to
    // (0, 3, 4) the ray runs along (0, 0.6, 0.8) for at most 5, so nothing beyond end is hit.
    return Raycast(start, d / length, hit, length, layerMask, qti);
}
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, qti);
}
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w && w->BoxCast(center, halfExtents, direction, nullptr, orientation, maxDistance, layerMask, qti);
}
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w && w->BoxCast(center, halfExtents, direction, &hit, orientation, maxDistance, layerMask, qti);
}
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w ? w->OverlapSphereAll(position, radius, layerMask, qti) : std::vector<Collider*>{};
}
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    // Without an engine results is left untouched; entries at or past the returned count hold
    // nothing to read.
    return w ? w->OverlapSphere(position, radius, results, layerMask, qti) : 0;
}
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask, QTI qti) {
    PhysicsWorld* w = World();
    return w ? w->OverlapBox(center, halfExtents, orientation, layerMask, qti) : std::vector<Collider*>{};
}
bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QTI qti) {
    // One slot is enough to tell whether anything overlaps, and its size becomes the search limit.
    Collider* one[1] = {nullptr};
    return OverlapSphereNonAlloc(position, radius, std::span<Collider*>(one, 1), layerMask, qti) > 0;
}

}  // namespace engine
