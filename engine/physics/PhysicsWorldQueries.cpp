// Ray, shape and overlap queries.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Runs ray, sweep and overlap queries through Bullet's world tests, with callbacks that turn
// Bullet's results into colliders. Each query first calls Sync(false), so changes to shapes and
// colliders are picked up, but transforms moved since the last sync are not. Filtering then
// happens twice: needsCollision drops whole objects, and addSingleResult finds the collider that
// was hit and tests it alone, because one body object can carry several colliders on different
// layers. Casts are cut to this length.
constexpr float kMaxQueryDistance = 100000.0f;

// Works in two modes. For the closest hit it shrinks m_closestHitFraction, so Bullet can skip
// whatever lies farther; when collecting all hits it leaves the fraction alone, so farther ones
// are still reported.
class QueryRayCallback : public btCollisionWorld::RayResultCallback {
public:
    QueryRayCallback(PhysicsWorldImpl& w, const btVector3& from, const btVector3& to, float length, int mask,
                     bool triggers, bool all)
        : world_(w), from_(from), to_(to), length_(length), mask_(mask), triggers_(triggers), all_(all) {
        // Triangles seen from behind are not hit, so a ray starting inside a mesh passes out
        // through it.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world_.QueryMayHitObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const bool compound = r.m_collisionObject->getUserIndex() == kBodyObject;
        // For a compound, the child's index arrives in m_triangleIndex; a standalone object has no
        // children and is resolved with -1.
        const int child = compound && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* cs = world_.Resolve(r.m_collisionObject, child);
        // Returning the fraction unchanged rejects this hit without shortening the ray, so a
        // collider behind it can still be found.
        if (!cs || !world_.QueryAccepts(cs, mask_, triggers_)) return m_closestHitFraction;
        // A ray starting inside a convex collider must not hit it. Only hits within 0.001 of the
        // origin pay for the exact test: with length 100, fraction 0.000005 gives 0.0005 and is
        // checked, while 0.5 gives 50 and is not. A ray starting just outside the surface keeps
        // its hit.
        if (r.m_hitFraction * length_ < 1e-3f && world_.PointInside(cs, from_)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const btVector3 p = from_.lerp(to_, r.m_hitFraction);
        RaycastHit hit = world_.MakeHit(cs, p, n.normalized(), r.m_hitFraction * length_);
        // The base class's hasHit() reads this pointer, so it is set in both modes.
        m_collisionObject = r.m_collisionObject;
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // The first accepted hit is taken whatever its fraction; later ones must be strictly
        // nearer, so a tie keeps the earlier hit.
        if (!found || r.m_hitFraction < m_closestHitFraction) {
            best = hit;
            found = true;
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
    std::vector<RaycastHit> hits;
    RaycastHit best;
    bool found = false;

private:
    PhysicsWorldImpl& world_;
    btVector3 from_, to_;
    float length_;
    int mask_;
    bool triggers_;
    bool all_;
};

// Keeps only the nearest hit of a moving convex shape. It holds the shape and its starting pose
// because colliders overlapped at the start are left out.
class QuerySweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    QuerySweepCallback(PhysicsWorldImpl& w, const btConvexShape& shape, const btTransform& from, float length, int mask,
                       bool triggers)
        : world_(w), shape_(shape), from_(from), length_(length), mask_(mask), triggers_(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world_.QueryMayHitObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const bool compound = r.m_hitCollisionObject->getUserIndex() == kBodyObject;
        const int child = compound && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* cs = world_.Resolve(r.m_hitCollisionObject, child);
        if (!cs || !world_.QueryAccepts(cs, mask_, triggers_)) return m_closestHitFraction;
        // No nearer than the best so far: left out before the costly test below.
        if (found && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // The fraction stays as it was, so a collider farther along the sweep can still become the
        // hit.
        if (world_.OverlapsConvex(cs, &shape_, from_)) return m_closestHitFraction;  // already inside at the start
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal comes from Bullet's sweep in world space, so unlike
        // the normal it needs no conversion.
        best = world_.MakeHit(cs, r.m_hitPointLocal, n.normalized(), r.m_hitFraction * length_);
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
    RaycastHit best;
    bool found = false;

private:
    PhysicsWorldImpl& world_;
    const btConvexShape& shape_;
    btTransform from_;
    float length_;
    int mask_;
    bool triggers_;
};

// Appends each overlapped collider once to the caller's vector. Entries already in the vector
// count towards the cap and are also checked for duplicates.
class QueryOverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
    QueryOverlapCallback(PhysicsWorldImpl& w, const btCollisionObject& me, int mask, bool triggers,
                         std::vector<Collider*>& out, size_t cap)
        : world_(w), me_(me), mask_(mask), triggers_(triggers), out_(out), cap_(cap) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Once the list is full, the remaining objects are refused before any contact is computed.
        if (out_.size() >= cap_) return false;
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return obj != &me_ && world_.QueryMayHitObject(obj, mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Exactly touching, at 0, counts as an overlap here.
        if (cp.getDistance() > 0.0f || out_.size() >= cap_) return 0;
        // The probe may be on either side of the pair, so the other object and its index must be
        // taken from the same side.
        const bool firstIsMe = w0->getCollisionObject() == &me_;
        const btCollisionObjectWrapper* other = firstIsMe ? w1 : w0;
        const int index = firstIsMe ? index1 : index0;
        const btCollisionObject* obj = other->getCollisionObject();
        // The shape's user pointer, when set, gives the collider directly; otherwise it is found
        // from the object and the child index.
        ColliderState* cs = static_cast<ColliderState*>(other->getCollisionShape()->getUserPointer());
        if (!cs) cs = world_.Resolve(obj, obj->getUserIndex() == kBodyObject ? index : -1);
        if (!cs || !world_.QueryAccepts(cs, mask_, triggers_)) return 0;
        // One pair can produce several contact points, and each of them lands here.
        if (std::find(out_.begin(), out_.end(), cs->owner) == out_.end()) out_.push_back(cs->owner);
        return 0;
    }

private:
    PhysicsWorldImpl& world_;
    const btCollisionObject& me_;
    int mask_;
    bool triggers_;
    std::vector<Collider*>& out_;
    size_t cap_;
};

class AnyContactCallback : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Stricter than the overlap query: a depth of -0.01 counts, mere touching at 0 does not.
        if (cp.getDistance() < 0.0f) overlapping = true;
        return 0;
    }
    bool overlapping = false;
};

}  // namespace

// An explicit choice by the caller wins; any other value falls back to the world's
// queriesHitTriggers.
bool PhysicsWorldImpl::HitTriggers(QueryTriggerInteraction qti) const {
    if (qti == QueryTriggerInteraction::Ignore) return false;
    if (qti == QueryTriggerInteraction::Collide) return true;
    return queriesHitTriggers;
}

// The per-collider test. Wheels are never hit. Active state and layer are read live from the
// owner, but the trigger flag is the one the shape was built with, so it is current only after a
// Sync.
bool PhysicsWorldImpl::QueryAccepts(const ColliderState* cs, int mask, bool hitTriggers) const {
    if (cs->isWheel || !cs->owner->isActiveAndEnabled()) return false;
    if (cs->builtTrigger && !hitTriggers) return false;
    return LayerMask::Contains(mask, cs->owner->gameObject()->layer());
}

// A coarse test that may let too much through: a body with solids on layers 3 and 5 passes a mask
// holding only 5, and the child on layer 3 is refused later by QueryAccepts. Objects of neither
// kind are skipped.
bool PhysicsWorldImpl::QueryMayHitObject(const btCollisionObject* obj, int mask, bool hitTriggers) const {
    if (obj->getUserIndex() == kColliderObject)
        return QueryAccepts(static_cast<const ColliderState*>(obj->getUserPointer()), mask, hitTriggers);
    if (obj->getUserIndex() == kBodyObject) {
        // Only solids are looked at, since a body's triggers have standalone objects of their own
        // and pass through the branch above.
        for (const ColliderState* cs : static_cast<const BodyState*>(obj->getUserPointer())->solids)
            if (QueryAccepts(cs, mask, hitTriggers)) return true;
    }
    return false;
}

// Answers false for a missing or non-convex shape; a negative signed distance means inside.
bool PhysicsWorldImpl::PointInside(const ColliderState* cs, const btVector3& p) const {
    if (!cs->shape || !cs->shape->isConvex()) return false;
    btGjkEpaSolver2::sResults res;
    return btGjkEpaSolver2::SignedDistance(p, 0.0f, static_cast<const btConvexShape*>(cs->shape.get()),
                                           ShapeWorldTransform(cs), res) < 0.0f;
}

bool PhysicsWorldImpl::OverlapsConvex(const ColliderState* cs, const btConvexShape* shape, const btTransform& tr) const {
    if (!cs->shape) return false;
    if (cs->shape->isConvex()) {
        btGjkEpaSolver2::sResults res;
        const btTransform other = ShapeWorldTransform(cs);
        // The vector between the two origins is the solver's first guess at a separating
        // direction.
        return btGjkEpaSolver2::Penetration(shape, tr, static_cast<const btConvexShape*>(cs->shape.get()), other,
                                            other.getOrigin() - tr.getOrigin(), res);
    }
    // Non-convex shapes go through Bullet's general pair test, using temporary objects that are
    // never added to the world.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(shape));
    probe.setWorldTransform(tr);
    btCollisionObject target;
    target.setCollisionShape(cs->shape.get());
    target.setWorldTransform(ShapeWorldTransform(cs));
    AnyContactCallback cb;
    world_->contactPairTest(&probe, &target, cb);
    return cb.overlapping;
}

RaycastHit PhysicsWorldImpl::MakeHit(ColliderState* cs, const btVector3& point, const btVector3& normal,
                                     float distance) const {
    RaycastHit hit;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal);
    hit.distance = distance;
    hit.collider = cs->owner;
    hit.rigidbody = cs->attached;
    // For an attached collider the hit reports the body's transform, while hit.collider still
    // names the exact collider.
    hit.transform = cs->attached ? cs->attached->transform() : cs->owner->transform();
    return hit;
}

// With a non-null all, every hit replaces its contents and closest is ignored. Without a hit,
// closest is left untouched.
bool PhysicsWorldImpl::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                               bool hitTriggers, std::vector<RaycastHit>* all, RaycastHit* closest) {
    Sync(false);
    const Vector3 dir = direction.normalized();
    // A normalized direction has squared length 1, so below 0.5 there was no usable direction.
    // Writing the distance test as a negation also rejects NaN. Neither output is touched.
    if (dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return false;
    // An infinite distance becomes 100000, keeping the end point finite.
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    QueryRayCallback cb(*this, from, to, length, mask, hitTriggers, all != nullptr);
    world_->rayTest(from, to, cb);
    if (all) {
        // Bullet reports hits in no order of distance; equal distances keep the order in which
        // they were reported.
        std::stable_sort(cb.hits.begin(), cb.hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        *all = std::move(cb.hits);
        return !all->empty();
    }
    if (cb.found && closest) *closest = cb.best;
    return cb.found;
}

bool PhysicsWorldImpl::ConvexCast(const btConvexShape& shape, const btTransform& from, const Vector3& direction,
                                  float maxDistance, int mask, bool hitTriggers, RaycastHit* hit) {
    Sync(false);
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() < 0.5f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxQueryDistance);
    // Only the origin moves; the shape keeps its starting rotation throughout the sweep.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBt(dir * length));
    QuerySweepCallback cb(*this, shape, from, length, mask, hitTriggers);
    world_->convexSweepTest(&shape, from, to, cb, 0.0f);
    if (cb.found && hit) *hit = cb.best;
    return cb.found;
}

// Adds to out without clearing it, so a caller wanting only new results passes an empty vector.
void PhysicsWorldImpl::Overlap(btCollisionShape& shape, const btTransform& tr, int mask, bool hitTriggers,
                               std::vector<Collider*>& out, size_t cap) {
    Sync(false);
    if (cap == 0) return;
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(tr);
    QueryOverlapCallback cb(*this, probe, mask, hitTriggers, out, cap);
    world_->contactTest(&probe, cb);
}

}  // namespace engine::detail
