/*
 * Connects the physics world to the engine loop and turns public calls into calls on
 * PhysicsWorldImpl, which holds the simulation state. The constructor hooks stepping and
 * interpolation into the engine, and the destructor takes those hooks out again. Queries build a
 * temporary Bullet shape, resolve the trigger rule through HitTriggers and hand both to the
 * implementation. Changes to ignored layers or pairs are stored first and then followed by a
 * refresh, so that the refresh sees the new rules.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// Without a running engine no hooks are added, and the world advances only when Step is called
// directly.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::PhysicsWorldImpl>()) {
    if (Engine* e = Engine::Current()) {
        // The lambdas capture this, so the returned ids are kept and the hooks must not outlive
        // the world.
        hooks_.push_back(e->AddHook(Engine::HookPoint::FixedStep, [this] { Step(Time::fixedDeltaTime()); }, "physics"));
        hooks_.push_back(e->AddHook(Engine::HookPoint::FrameStart, [this] { impl_->RestoreInterpolated(); }, "physics"));
        // Interpolation is applied before late update and restored at the next frame start, so
        // code in between sees the interpolated state.
        hooks_.push_back(e->AddHook(Engine::HookPoint::BeforeLateUpdate, [this] { impl_->ApplyInterpolation(); }, "physics"));
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine* e = Engine::Current())
        for (int id : hooks_) e->RemoveHook(id);
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::Current();
    return e ? &e->Service<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }
void PhysicsWorld::SyncTransforms() { impl_->Sync(true); }
int PhysicsWorld::stepCount() const { return impl_->steps; }
Vector3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(const Vector3& g) { impl_->gravity = g; }
bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Each layer is one bit of a 32-bit row, so a number outside 0 to 31 would index past the
    // matrix or shift too far.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Physics::IgnoreLayerCollision: layers " + std::to_string(a) + ", " + std::to_string(b) +
                        " out of range");
        return;
    }
    const bool before = impl_->LayersCollide(a, b);
    // before says whether the layers collide and !ignore whether they should; when they agree, the
    // costly refresh of all objects is skipped.
    if (before == !ignore) return;
    if (ignore) {
        // Both rows change together to keep the matrix symmetric. Ignoring 8 and 9 clears bit 9 in
        // row 8 and bit 8 in row 9; for a layer with itself both lines touch the same bit.
        impl_->layerMatrix_[a] &= ~(1u << b);
        impl_->layerMatrix_[b] &= ~(1u << a);
    } else {
        impl_->layerMatrix_[a] |= 1u << b;
        impl_->layerMatrix_[b] |= 1u << a;
    }
    impl_->RefreshAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !impl_->LayersCollide(a, b);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    // The smaller id goes first, so both argument orders give one key: ids 12 and 7 are stored as
    // {7, 12}.
    if (x > y) std::swap(x, y);
    if (ignore)
        impl_->ignoredPairs_.insert({x, y});
    else
        impl_->ignoredPairs_.erase({x, y});
    // Both objects are refreshed even when the pair was already in the wanted state.
    impl_->RefreshObject(a);
    impl_->RefreshObject(b);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && impl_->Ignored(a, b);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction qti) {
    return impl_->Raycast(origin, direction, maxDistance, layerMask, impl_->HitTriggers(qti), nullptr, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction qti) {
    std::vector<RaycastHit> hits;
    // The list pointer makes the implementation gather hits instead of filling a single one; its
    // bool result is not needed, as an empty list says the same.
    impl_->Raycast(origin, direction, maxDistance, layerMask, impl_->HitTriggers(qti), &hits, nullptr);
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    // The lower bound keeps a zero or negative radius from giving a degenerate shape.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return impl_->ConvexCast(sphere, detail::ToBt(origin, Quaternion::identity()), direction, maxDistance, layerMask,
                             impl_->HitTriggers(qti), hit);
}

bool PhysicsWorld::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                           RaycastHit* hit, const Quaternion& orientation, float maxDistance, int layerMask,
                           QueryTriggerInteraction qti) {
    // Signs are dropped and flat boxes thickened to 1e-4 per half side, so a zero extent still
    // sweeps a thin slab.
    btBoxShape box(btVector3(std::max(std::abs(halfExtents.x), 1e-4f), std::max(std::abs(halfExtents.y), 1e-4f),
                             std::max(std::abs(halfExtents.z), 1e-4f)));
    // A Bullet box holds its margin inside its extents, so the margin must stay well below the
    // thinnest side. A smallest half extent of 0.1 gives 0.02; from 0.2 upwards the cap of 0.04
    // applies.
    box.setMargin(std::min(0.04f, 0.2f * std::max(1e-4f, std::min({std::abs(halfExtents.x), std::abs(halfExtents.y),
                                                                    std::abs(halfExtents.z)}))));
    return impl_->ConvexCast(box, detail::ToBt(center, orientation.normalized()), direction, maxDistance, layerMask,
                             impl_->HitTriggers(qti), hit);
}

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                QueryTriggerInteraction qti) {
    std::vector<Collider*> found;
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The size of results is passed as the limit, and the copy below relies on found staying
    // within it.
    impl_->Overlap(sphere, detail::ToBt(position, Quaternion::identity()), layerMask, impl_->HitTriggers(qti), found,
                   results.size());
    std::copy(found.begin(), found.end(), results.begin());
    return static_cast<int>(found.size());
}

std::vector<Collider*> PhysicsWorld::OverlapSphereAll(const Vector3& position, float radius, int layerMask,
                                                      QueryTriggerInteraction qti) {
    std::vector<Collider*> found;
    btSphereShape sphere(std::max(radius, 1e-4f));
    // SIZE_MAX lifts the limit, as the vector can grow.
    impl_->Overlap(sphere, detail::ToBt(position, Quaternion::identity()), layerMask, impl_->HitTriggers(qti), found,
                   SIZE_MAX);
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction qti) {
    std::vector<Collider*> found;
    btBoxShape box(btVector3(std::max(std::abs(halfExtents.x), 1e-4f), std::max(std::abs(halfExtents.y), 1e-4f),
                             std::max(std::abs(halfExtents.z), 1e-4f)));
    // The orientation is normalized first, so callers may pass a rotation that has drifted from
    // unit length.
    impl_->Overlap(box, detail::ToBt(center, orientation.normalized()), layerMask, impl_->HitTriggers(qti), found,
                   SIZE_MAX);
    return found;
}

std::string PhysicsWorld::Dump() const { return impl_->Dump(); }

}  // namespace engine
