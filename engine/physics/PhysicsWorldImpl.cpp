/*
 * Mirrors the engine's colliders, rigidbodies and joints into a Bullet dynamics world and carries
 * the simulated poses back to their transforms. Additions and field changes mostly just raise
 * dirty flags; Sync later turns them into Bullet objects in a fixed order: attachments, shapes,
 * bodies, then joints. Step calls Sync, applies forces and gravity itself, lets Bullet solve,
 * clamps fast bodies, writes poses back and finally handles contacts. Transform version counters
 * separate this code's own writes from moves made by the game, so a version must be recorded after
 * each pose written here. Between steps ApplyInterpolation puts smoothed poses on the transforms,
 * and RestoreInterpolated has to undo them before the next pose sync.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerChanges.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {
namespace {

// Consulted by Bullet's pair cache before it stores an overlapping pair. Despite the name it
// applies the full object test, including attachment, ignored pairs and triggers, so a change to
// any of those needs a proxy refresh to affect pairs already cached.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorldImpl& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world_.ObjectsMayCollide(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                        static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    const PhysicsWorldImpl& world_;
};

// Filters single child shapes inside a compound pair. The broadphase filter lets two bodies
// through as soon as one pair of their colliders may touch, so the remaining pairs have to be
// rejected here. Being a plain function pointer, it reaches the world through the state stored on
// the shape.
bool ChildPairCallback(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const ColliderState*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderState*>(s1->getUserPointer());
    // Shapes that carry no collider state are not filtered.
    if (!a || !b || !a->world) return true;
    return a->world->CollidersMayCollide(a, b);
}

// Finds the collider behind a contact. A compound child carries its state on the shape itself; a
// temporary triangle taken from a mesh has none, so the owning object is asked instead. That works
// just for standalone objects, because a body's user pointer is a BodyState and covers several
// colliders.
const ColliderState* ShapeCollider(const btCollisionObjectWrapper* w) {
    if (auto* cs = static_cast<const ColliderState*>(w->getCollisionShape()->getUserPointer())) return cs;
    const btCollisionObject* o = w->getCollisionObject();
    if (o->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(o->getUserPointer());
    return nullptr;
}

// Replaces the friction and restitution Bullet computed from the two objects with values from the
// two colliders in contact, so children of one compound can have different materials. Bullet calls
// it just for objects flagged CF_CUSTOM_MATERIAL_CALLBACK.
bool MaterialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
    const ColliderState* a = ShapeCollider(w0);
    const ColliderState* b = ShapeCollider(w1);
    const PhysicMaterial& ma = a ? a->owner->materialOrDefault() : PhysicMaterial::Default();
    const PhysicMaterial& mb = b ? b->owner->materialOrDefault() : PhysicMaterial::Default();
    cp.m_combinedFriction = PhysicMaterial::Combine(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine,
                                                    mb.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
    return true;
}

// Gives the weight of a collider in the automatic centre of mass. A box of size (1, 2, 1) at scale
// (2, 1, 1) weighs 4, while meshes fall to the default and weigh 1 whatever their size. Scale
// signs are dropped so that mirrored objects do not get negative weights.
float ShapeVolume(const Collider::ShapeDesc& d, const Vector3& s) {
    const float sx = std::abs(s.x), sy = std::abs(s.y), sz = std::abs(s.z);
    switch (d.kind) {
        case Collider::ShapeDesc::Kind::Box: return d.size.x * sx * d.size.y * sy * d.size.z * sz;
        case Collider::ShapeDesc::Kind::Sphere: {
            float r = d.radius * std::max({sx, sy, sz});
            return 4.18879f * r * r * r;
        }
        case Collider::ShapeDesc::Kind::Capsule: {
            float r = d.radius * std::max({sx, sy, sz});
            return 4.18879f * r * r * r + 3.14159f * r * r * std::max(0.0f, d.height - 2.0f * d.radius);
        }
        default: return 1.0f;
    }
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl() {
    // With all bits set, each layer starts out colliding with each other layer.
    for (unsigned& row : layerMatrix_) row = 0xFFFFFFFFu;
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps raw pointers to the parts created above, so they must exist first and
    // outlive it.
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    // Gravity stays zero here because IntegrateBody adds it per body according to useGravity; a
    // value here would be applied on top of that.
    world_->setGravity(btVector3(0, 0, 0));
    // Bullet now refreshes bounds during a step just for active objects. Code that moves a
    // sleeping object must therefore call updateSingleAabb itself.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<LayerFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->getSolverInfo().m_numIterations = 10;
    // These three hooks are process-wide globals, not members of this world. The functions behind
    // them keep no state and look everything up from the shapes and objects they are given.
    gCompoundChildShapePairCallback = &ChildPairCallback;
    gCompoundCompoundChildShapePairCallback = &ChildPairCallback;
    gContactAddedCallback = &MaterialCallback;
}

// Constraints go first because they refer to bodies, and objects leave the world before their
// owners free them. Clearing each component's state_ keeps components that outlive this world from
// pointing at freed state.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& js : joints_) {
        if (js->constraint) world_->removeConstraint(js->constraint.get());
        if (js->owner) js->owner->state_.Set(nullptr);
    }
    for (auto& cs : colliders_) {
        if (cs->object) world_->removeRigidBody(cs->object.get());
        if (cs->owner) cs->owner->state_.Set(nullptr);
    }
    for (auto& bs : bodies_) {
        if (bs->inWorld) world_->removeRigidBody(bs->body.get());
        if (bs->owner) bs->owner->state_.Set(nullptr);
    }
}

PhysicsWorldImpl* PhysicsWorldImpl::Current() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->impl() : nullptr;
}

// Looks the world up as a service of the current engine, where Current asks PhysicsWorld directly.
// The result is null when there is no engine or it has no such service.
PhysicsWorldImpl* PhysicsWorldImpl::Find() {
    Engine* e = Engine::Current();
    PhysicsWorld* w = e ? e->FindService<PhysicsWorld>() : nullptr;
    return w ? &w->impl() : nullptr;
}

// ---- registration -------------------------------------------------------------

void PhysicsWorldImpl::AddCollider(Collider* c) {
    // A collider that already has a state is registered, so a second call changes nothing.
    if (c->state_) return;
    auto cs = std::make_unique<ColliderState>();
    cs->owner = c;
    cs->world = this;
    // The counter is shared with bodies and grows with each registration. RebuildBody sorts wheels
    // by it.
    cs->order = nextOrder_++;
    cs->wheel = dynamic_cast<WheelCollider*>(c);
    cs->isWheel = cs->wheel != nullptr;
    c->state_.Set(cs.get());
    colliders_.push_back(std::move(cs));
    structureDirty_ = true;
}

// The order matters: the shape leaves Bullet while the attachment is still known, then the lists
// and pairs that mention the collider are purged, and the state is freed last.
void PhysicsWorldImpl::RemoveCollider(Collider* c) {
    ColliderState* cs = c->state_.get();
    if (!cs) return;
    DetachShape(*cs);
    if (BodyState* bs = StateOf(cs->attached)) {
        bs->dirty = true;
        std::erase(bs->triggers, cs);
        if (cs->isWheel) std::erase(bs->wheels, cs->wheel);
    }
    const int id = c->GetInstanceID();
    // Pairs are keyed by two instance ids, and the collider can be on either side. Both the
    // current and the previous set are purged so that no entry for it outlives it.
    std::erase_if(pairs_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
    std::erase_if(previousPairs_, [id](const auto& kv) { return kv.first.first == id || kv.first.second == id; });
    // The component's pointer is cleared before the erase below frees the state it refers to.
    c->state_.Set(nullptr);
    std::erase_if(colliders_, [cs](const auto& p) { return p.get() == cs; });
    structureDirty_ = true;
}

// Takes the collider's shape out of Bullet, whether it sits in a standalone object or in a body's
// compound. The shape itself and cs.attached are left alone, so callers must run this before
// replacing either of them.
void PhysicsWorldImpl::DetachShape(ColliderState& cs) {
    DestroyObject(cs);
    BodyState* bs = StateOf(cs.attached);
    if (!bs || !cs.shape) return;
    // Triggers and shapes not yet gathered by RebuildBody are not in the compound, so nothing is
    // left to undo.
    if (std::find(bs->solids.begin(), bs->solids.end(), &cs) == bs->solids.end()) return;
    std::erase(bs->solids, &cs);
    if (bs->compound) {
        bs->compound->removeChildShape(cs.shape.get());
        // Bullet fills the gap with the last child, so indices shift. Removing A from A, B, C
        // leaves C at 0 and B at 1, and a stale childIndex would address the wrong shape.
        for (int i = 0; i < bs->compound->getNumChildShapes(); ++i)
            if (auto* other = static_cast<ColliderState*>(bs->compound->getChildShape(i)->getUserPointer()))
                other->childIndex = i;
    }
    if (bs->solids.empty() && bs->inWorld) {
        // An empty compound has no usable bounds: out of the world until the next sync rebuilds it.
        DestroyJointsOf(bs->owner);
        RemoveBodyFromWorld(*bs);
    }
    cs.childIndex = -1;
    // Mass distribution and centre of mass still include the removed shape until the next Sync
    // rebuilds the body.
    bs->dirty = true;
}

// Which collider changed is not recorded; Sync finds it by comparing shapeRevision with
// builtRevision.
void PhysicsWorldImpl::ColliderChanged(Collider*) { structureDirty_ = true; }

void PhysicsWorldImpl::AddBody(Rigidbody* rb) {
    if (rb->state_) return;
    auto bs = std::make_unique<BodyState>();
    bs->owner = rb;
    bs->object = rb->gameObject();
    // Counts bodies per object so that FindBodyFor can skip objects without one before asking for
    // components.
    ++bodyObjects_[bs->object];
    bs->order = nextOrder_++;
    rb->state_.Set(bs.get());
    bodies_.push_back(std::move(bs));
    // A new body may take over colliders below it from a body higher up, so Sync has to resolve
    // the attachment of each collider again.
    bodiesChanged_ = true;
    structureDirty_ = true;
}

void PhysicsWorldImpl::RemoveBody(Rigidbody* rb) {
    BodyState* bs = rb->state_.get();
    if (!bs) return;
    // Saved while the body state still exists. If the component is added again, RebuildBody starts
    // the new Bullet body with these velocities.
    rb->velocity_ = rb->velocity();
    rb->angularVelocity_ = rb->angularVelocity();
    // Constraints must be gone before the body they refer to leaves the world and is freed.
    DestroyJointsOf(rb);
    RemoveBodyFromWorld(*bs);
    for (auto& cs : colliders_)
        if (cs->attached == rb) {
            // The body is about to go, so no collider may keep pointing at it. The next Sync looks
            // for another body further up, or leaves the collider standalone.
            cs->attached = nullptr;
            cs->needsResolve = true;
            cs->builtRevision = 0;  // rebuild as a static collider
            DestroyObject(*cs);
        }
    rb->state_.Set(nullptr);
    // Uses the object stored at registration, so the same entry that AddBody raised is lowered.
    // The entry disappears with the object's last body.
    if (auto it = bodyObjects_.find(bs->object); it != bodyObjects_.end() && --it->second <= 0) bodyObjects_.erase(it);
    std::erase_if(bodies_, [bs](const auto& p) { return p.get() == bs; });
    bodiesChanged_ = true;
    structureDirty_ = true;
}

void PhysicsWorldImpl::BodyChanged(Rigidbody* rb) {
    if (BodyState* bs = StateOf(rb)) bs->dirty = true;
    structureDirty_ = true;
}

// Turns freeze flags into per-axis factors: with FreezePositionY alone the linear factor is (1, 0,
// 1).
void PhysicsWorldImpl::ApplyConstraints(BodyState& bs) {
    if (!bs.body) return;
    const RigidbodyConstraints c = bs.owner->constraints_;
    auto f = [c](RigidbodyConstraints flag) { return (c & flag) == flag ? 0.0f : 1.0f; };
    bs.body->setLinearFactor(btVector3(f(RigidbodyConstraints::FreezePositionX),
                                       f(RigidbodyConstraints::FreezePositionY),
                                       f(RigidbodyConstraints::FreezePositionZ)));
    bs.body->setAngularFactor(btVector3(f(RigidbodyConstraints::FreezeRotationX),
                                        f(RigidbodyConstraints::FreezeRotationY),
                                        f(RigidbodyConstraints::FreezeRotationZ)));
    // The factors scale later impulses but leave existing velocity alone, so motion along a newly
    // frozen axis is removed here.
    btVector3 v = bs.body->getLinearVelocity() * bs.body->getLinearFactor();
    btVector3 w = bs.body->getAngularVelocity() * bs.body->getAngularFactor();
    bs.body->setLinearVelocity(v);
    bs.body->setAngularVelocity(w);
}

void PhysicsWorldImpl::AddJoint(Joint* j) {
    if (j->state_) return;
    auto js = std::make_unique<JointState>();
    js->owner = j;
    j->state_.Set(js.get());
    joints_.push_back(std::move(js));
    // The constraint is not created yet: its bodies may still be unregistered, so BuildJoint runs
    // from Sync.
    structureDirty_ = true;
}

void PhysicsWorldImpl::RemoveJoint(Joint* j) {
    JointState* js = j->state_.get();
    if (!js) return;
    // The world holds a raw pointer to the constraint, which is freed with the JointState at the
    // end.
    if (js->constraint) world_->removeConstraint(js->constraint.get());
    j->state_.Set(nullptr);
    std::erase_if(joints_, [js](const auto& p) { return p.get() == js; });
}

BodyState* PhysicsWorldImpl::StateOf(Rigidbody* rb) const { return rb ? rb->state_.get() : nullptr; }

// Walks from the collider's own object up to the root and returns the nearest registered body.
// Bodies being destroyed are passed over, so their colliders can move on to one higher up.
Rigidbody* PhysicsWorldImpl::FindBodyFor(Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        if (!bodyObjects_.contains(t->gameObject())) continue;
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->state_ && !rb->IsDestroying()) return rb;
    }
    return nullptr;
}

// ---- filters --------------------------------------------------------------------

bool PhysicsWorldImpl::Ignored(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty()) return false;
    int x = a->GetInstanceID(), y = b->GetInstanceID();
    // Lookup uses the smaller id first, so the pair (9, 4) is searched as {4, 9} and the argument
    // order does not matter.
    if (x > y) std::swap(x, y);
    return ignoredPairs_.count({x, y}) > 0;
}

// The central collision rule for two colliders, shared by the broadphase, the child-shape callback
// and the fast-motion sweep. It reads the layer and trigger flag cached at the last sync, not the
// live component values.
bool PhysicsWorldImpl::CollidersMayCollide(const ColliderState* a, const ColliderState* b) const {
    if (a == b) return false;
    // Colliders of one body move together and do not collide with each other, even when one is a
    // trigger.
    if (a->attached && a->attached == b->attached) return false;
    // Two colliders without a body are both static, so neither solid contact nor trigger overlap
    // is wanted.
    if (!a->attached && !b->attached) return false;
    if (!LayersCollide(a->layer, b->layer)) return false;
    if (Ignored(a->owner, b->owner)) return false;
    // Pairs with a trigger skip this check, so a kinematic body can still overlap a trigger
    // without a dynamic body being involved.
    if (!a->builtTrigger && !b->builtTrigger) {
        // Solid pairs need one moving (dynamic) side.
        const bool dynA = a->attached && !a->attached->isKinematic();
        const bool dynB = b->attached && !b->attached->isKinematic();
        if (!dynA && !dynB) return false;
    }
    return true;
}

// Accepts two Bullet objects if at least one pair of their colliders may collide. This is coarse
// for compounds, and the finer choice is made later per child shape. A body without solids has
// nothing to test and so collides with nothing.
bool PhysicsWorldImpl::ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const {
    auto solidsOf = [](const btCollisionObject* o, const ColliderState*& single) -> const std::vector<ColliderState*>* {
        // The user index tells which type the user pointer has: a body yields its list of solids,
        // any other object is read as one standalone collider.
        if (o->getUserIndex() == kBodyObject) return &static_cast<const BodyState*>(o->getUserPointer())->solids;
        single = static_cast<const ColliderState*>(o->getUserPointer());
        return nullptr;
    };
    const ColliderState* sa = nullptr;
    const ColliderState* sb = nullptr;
    const auto* la = solidsOf(a, sa);
    const auto* lb = solidsOf(b, sb);
    if ((!la && !sa) || (!lb && !sb)) return false;
    if (la && lb) {
        for (auto* x : *la)
            for (auto* y : *lb)
                if (CollidersMayCollide(x, y)) return true;
        return false;
    }
    if (la) {
        for (auto* x : *la)
            if (CollidersMayCollide(x, sb)) return true;
        return false;
    }
    if (lb) {
        for (auto* y : *lb)
            if (CollidersMayCollide(sa, y)) return true;
        return false;
    }
    return CollidersMayCollide(sa, sb);
}

// Maps a Bullet hit back to a collider. Standalone objects hold just one and ignore childIndex;
// for a body the index selects the compound child.
ColliderState* PhysicsWorldImpl::Resolve(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<ColliderState*>(obj->getUserPointer());
    if (obj->getUserIndex() != kBodyObject) return nullptr;
    auto* bs = static_cast<BodyState*>(obj->getUserPointer());
    if (!bs->compound || bs->solids.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < bs->compound->getNumChildShapes())
        return static_cast<ColliderState*>(bs->compound->getChildShape(childIndex)->getUserPointer());
    // Without a valid index the answer is clear just when there is a single solid; with several,
    // null is returned and no guess is made.
    return bs->solids.size() == 1 ? static_cast<ColliderState*>(bs->compound->getChildShape(0)->getUserPointer())
                                  : nullptr;
}

// Returns null for a static collider. For a trigger it returns the body the trigger follows,
// although the trigger has a Bullet object of its own.
Rigidbody* PhysicsWorldImpl::BodyOf(const btCollisionObject* obj) const {
    if (obj->getUserIndex() == kBodyObject) return static_cast<const BodyState*>(obj->getUserPointer())->owner;
    if (obj->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(obj->getUserPointer())->attached;
    return nullptr;
}

// Reads the pose from Bullet, not from the Transform. Wheels and colliders not placed yet have
// neither an object nor a child index, and get the identity.
btTransform PhysicsWorldImpl::ShapeWorldTransform(const ColliderState* cs) const {
    if (cs->object) return cs->object->getWorldTransform();
    if (cs->attached) {
        const BodyState* bs = cs->attached->state_.get();
        if (bs && bs->body && bs->compound && cs->childIndex >= 0 &&
            cs->childIndex < bs->compound->getNumChildShapes())
            return bs->body->getWorldTransform() * bs->compound->getChildTransform(cs->childIndex);
    }
    return btTransform::getIdentity();
}

void PhysicsWorldImpl::RefreshObject(const Collider* c) {
    const ColliderState* cs = c ? c->state_.get() : nullptr;
    if (!cs) return;
    btCollisionObject* obj = cs->object.get();
    if (!obj && cs->attached) {
        BodyState* bs = StateOf(cs->attached);
        if (bs && bs->inWorld) obj = bs->body.get();
    }
    // Pairs already cached were accepted or rejected under the old rules. Refreshing the proxy
    // drops them and runs the overlap filter again; an object without a handle is not in the world
    // and has none.
    if (obj && obj->getBroadphaseHandle()) world_->refreshBroadphaseProxy(obj);
}

// Deferred to the end of Sync, so several rule changes cost one pass over the objects.
void PhysicsWorldImpl::RefreshAll() { refreshAll_ = true; }

// ---- shapes and placement ---------------------------------------------------------

void PhysicsWorldImpl::DestroyObject(ColliderState& cs) {
    if (cs.object) {
        world_->removeRigidBody(cs.object.get());
        cs.object.reset();
    }
}

// Builds the Bullet shape with the world scale baked into its dimensions or vertices. The caller
// must have detached the old shape first, because a compound or standalone object would be left
// with a pointer to the one freed here.
void PhysicsWorldImpl::BuildShape(ColliderState& cs) {
    Collider* c = cs.owner;
    Transform* t = c->transform();
    const Vector3 s = t->lossyScale();
    const Vector3 as(std::abs(s.x), std::abs(s.y), std::abs(s.z));
    const Collider::ShapeDesc d = c->DescribeShape();
    // The shape is freed before its triangles because a mesh shape points into that data.
    cs.shape.reset();
    cs.triangles.reset();
    using K = Collider::ShapeDesc::Kind;
    switch (d.kind) {
        case K::Box: {
            // The floor of 1e-4 keeps a box with a zero size or scale from becoming degenerate.
            btVector3 half(std::max(d.size.x * as.x * 0.5f, 1e-4f), std::max(d.size.y * as.y * 0.5f, 1e-4f),
                           std::max(d.size.z * as.z * 0.5f, 1e-4f));
            auto box = std::make_unique<btBoxShape>(half);
            // The margin shrinks with thin boxes: a box 0.1 thick has a half extent of 0.05 and
            // gets 0.01, while a half extent of 0.2 or more reaches the 0.04 cap.
            const float m = std::min(0.04f, 0.2f * std::min({half.x(), half.y(), half.z()}));
            box->setMargin(m);
            cs.shape = std::move(box);
            break;
        }
        case K::Sphere:
            // A Bullet sphere cannot be stretched, so an uneven scale uses its largest component.
            cs.shape = std::make_unique<btSphereShape>(std::max(d.radius * std::max({as.x, as.y, as.z}), 1e-4f));
            break;
        case K::Capsule: {
            const int axis = d.direction;
            // The radius follows the larger of the two scales across the capsule's axis, and the
            // height follows the scale along it.
            float radial = axis == 0 ? std::max(as.y, as.z) : axis == 1 ? std::max(as.x, as.z) : std::max(as.x, as.y);
            float along = axis == 0 ? as.x : axis == 1 ? as.y : as.z;
            float r = std::max(d.radius * radial, 1e-4f);
            // Height here includes the caps, while Bullet wants the distance between cap centres:
            // height 2 with radius 0.5 gives 1. A capsule shorter than its diameter ends up at 0,
            // which is a sphere.
            float h = std::max(d.height * along - 2.0f * r, 0.0f);
            if (axis == 0)
                cs.shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (axis == 2)
                cs.shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                cs.shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case K::Mesh:
        case K::ConvexMesh: {
            // Bullet does not collide triangle meshes as moving bodies, so a solid mesh on a
            // dynamic body becomes its convex hull. Static, kinematic and trigger meshes keep
            // their real triangles.
            const bool convex = d.kind == K::ConvexMesh || (cs.attached && !c->isTrigger() && !cs.attached->isKinematic());
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Vertices take the signed scale, so mirroring survives. Passing false skips the
                // bounds update per point; it is done once after the loop.
                for (const Vector3& v : d.mesh->vertices) hull->addPoint(ToBt(Vector3::Scale(v, s)), false);
                hull->recalcLocalAabb();
                cs.shape = std::move(hull);
            } else {
                cs.triangles = std::make_unique<btTriangleMesh>();
                const auto& v = d.mesh->vertices;
                const auto& tri = d.mesh->triangles;
                // Indices left over after the last full triple are ignored: 7 indices give 2
                // triangles.
                for (size_t i = 0; i + 2 < tri.size(); i += 3)
                    cs.triangles->addTriangle(ToBt(Vector3::Scale(v[static_cast<size_t>(tri[i])], s)),
                                              ToBt(Vector3::Scale(v[static_cast<size_t>(tri[i + 1])], s)),
                                              ToBt(Vector3::Scale(v[static_cast<size_t>(tri[i + 2])], s)));
                // The shape refers to cs.triangles without copying it, so both must live equally
                // long.
                cs.shape = std::make_unique<btBvhTriangleMeshShape>(cs.triangles.get(), true);
            }
            break;
        }
        case K::None: break;
    }
    // The contact callbacks and Resolve find the collider through this pointer.
    if (cs.shape) cs.shape->setUserPointer(&cs);
    // What the shape was built from is recorded so that Sync can tell when it is out of date.
    cs.builtRevision = c->shapeRevision();
    cs.builtScale = s;
    cs.builtTrigger = c->isTrigger();
}

// Moves a trigger or static collider's own Bullet object. An attached one follows the simulated
// body, not the Transform, so it stays in step with the physics pose.
void PhysicsWorldImpl::UpdateStandalonePose(ColliderState& cs, bool teleport) {
    if (!cs.object) return;
    btTransform tr;
    if (cs.attached && StateOf(cs.attached) && StateOf(cs.attached)->body) {
        const BodyState* bs = StateOf(cs.attached);
        const btTransform& b = bs->body->getWorldTransform();
        // The Bullet body's origin is its centre of mass, while relPos is measured from the
        // transform's origin. With the body at (0, 5, 0), no rotation and com (0, 1, 0), the frame
        // starts at (0, 4, 0).
        btTransform frame(b.getRotation(), b.getOrigin() - b.getBasis() * ToBt(bs->com));
        tr = frame * ToBt(cs.relPos, cs.relRot);
    } else {
        Transform* t = cs.owner->transform();
        tr = ToBt(t->TransformPoint(cs.owner->center()), t->rotation());
        cs.writtenVersion = t->version();
    }
    cs.object->setWorldTransform(tr);
    // Bullet derives a kinematic object's velocity from the difference between these two
    // transforms, so aligning them makes the move a jump without speed.
    if (teleport) cs.object->setInterpolationWorldTransform(tr);
    // The object may be asleep, in which case the step would not refresh its bounds.
    if (cs.object->getBroadphaseHandle()) world_->updateSingleAabb(cs.object.get());
}

void PhysicsWorldImpl::PlaceCollider(ColliderState& cs) {
    // Called when the shape or the attachment changed.
    DestroyObject(cs);
    // Wheels get no contact shape; Step drives them through SimulateWheel instead.
    if (cs.isWheel || !cs.shape) return;
    Collider* c = cs.owner;
    // A solid collider on a body has no object of its own. RebuildBody makes it a child of the
    // compound.
    if (cs.attached && !cs.builtTrigger) {
        if (BodyState* bs = StateOf(cs.attached)) bs->dirty = true;
        return;
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, cs.shape.get());
    cs.object = std::make_unique<btRigidBody>(info);
    btRigidBody* o = cs.object.get();
    o->setUserIndex(kColliderObject);
    o->setUserPointer(&cs);
    // Even static colliders are flagged kinematic, which allows them to be moved later. The
    // material flag is what makes Bullet call MaterialCallback.
    int flags = o->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (cs.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setFriction(c->materialOrDefault().dynamicFriction);
    o->setRestitution(c->materialOrDefault().bounciness);
    if (cs.attached) {
        Transform* bt = cs.attached->transform();
        Transform* t = c->transform();
        // The pose relative to the body has to be known before UpdateStandalonePose below, which
        // places the object from it.
        cs.relPos = Quaternion::Inverse(bt->rotation()) * (t->TransformPoint(c->center()) - bt->position());
        cs.relRot = Quaternion::Inverse(bt->rotation()) * t->rotation();
        if (BodyState* bs = StateOf(cs.attached)) {
            if (std::find(bs->triggers.begin(), bs->triggers.end(), &cs) == bs->triggers.end())
                bs->triggers.push_back(&cs);
        }
    }
    // Placed before joining the world, so the first broadphase bounds are already right.
    UpdateStandalonePose(cs, true);
    world_->addRigidBody(o);
    // A trigger on a body must stay awake to follow it. A static collider sleeps until Sync moves
    // it and activates it.
    o->setActivationState(cs.attached ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsWorldImpl::ResolveCollider(ColliderState& cs) {
    Rigidbody* rb = FindBodyFor(cs.owner);
    cs.needsResolve = false;
    if (rb == cs.attached) return;
    // Has to run while cs.attached still names the old body, since the shape is removed from that
    // body's compound.
    DetachShape(cs);
    if (BodyState* old = StateOf(cs.attached)) {
        old->dirty = true;
        std::erase(old->triggers, &cs);
        if (cs.isWheel) std::erase(old->wheels, cs.wheel);
    }
    cs.attached = rb;
    if (BodyState* now = StateOf(rb)) {
        now->dirty = true;
        // Wheels are listed on the body here, since RebuildBody sorts that list but does not
        // collect it again.
        if (cs.isWheel) now->wheels.push_back(cs.wheel);
    }
    cs.builtRevision = 0;  // the shape depends on the attachment (convex hulls)
}

// ---- bodies -------------------------------------------------------------------------

void PhysicsWorldImpl::RemoveBodyFromWorld(BodyState& bs) {
    // Calling this for a body that is already out of the world does nothing.
    if (bs.inWorld && bs.body) world_->removeRigidBody(bs.body.get());
    bs.inWorld = false;
}

void PhysicsWorldImpl::RebuildBody(BodyState& bs) {
    Rigidbody* rb = bs.owner;
    Transform* t = rb->transform();
    // An existing Bullet body keeps its current velocity through the rebuild; a new one starts
    // from the velocities stored on the component.
    btVector3 v = bs.body ? bs.body->getLinearVelocity() : ToBt(rb->velocity_);
    btVector3 w = bs.body ? bs.body->getAngularVelocity() : ToBt(rb->angularVelocity_);
    // Joint frames are relative to the centre of mass, which may move below, so Sync has to build
    // the constraints again afterwards.
    DestroyJointsOf(rb);
    RemoveBodyFromWorld(bs);

    bs.solids.clear();
    bs.triggers.clear();
    // Gathers the attached solids afresh. Triggers are left out because they live as separate
    // objects and are collected at the end.
    for (auto& cs : colliders_)
        if (cs->attached == rb && cs->shape && !cs->isWheel && !cs->builtTrigger && !cs->object)
            bs.solids.push_back(cs.get());
    // Sorting by registration order makes the wheel order independent of when each wheel was
    // attached.
    std::sort(bs.wheels.begin(), bs.wheels.end(),
              [](WheelCollider* a, WheelCollider* b) { return a->state_.get()->order < b->state_.get()->order; });

    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const Quaternion inv = Quaternion::Inverse(rot);
    Vector3 weighted;
    float total = 0.0f;
    for (ColliderState* cs : bs.solids) {
        Transform* ct = cs->owner->transform();
        // Measured from the body's transform, not from the centre of mass, which is not known
        // until this loop is done.
        cs->relPos = inv * (ct->TransformPoint(cs->owner->center()) - pos);
        cs->relRot = inv * ct->rotation();
        float vol = ShapeVolume(cs->owner->DescribeShape(), ct->lossyScale());
        weighted += cs->relPos * vol;
        total += vol;
    }
    // An explicit centre of mass wins. Otherwise it is the mean weighted by volume: a volume of 1
    // at x = 0 and 3 at x = 4 give x = 3. Without solids it is the transform's origin.
    bs.com = rb->centerOfMassSet_ ? rb->centerOfMass_ : (total > 0.0f ? weighted / total : Vector3::zero());

    // Frees the previous compound, which an existing body still points to until setCollisionShape
    // below. That is one reason the body had to leave the world first.
    bs.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(bs.solids.size()));
    for (size_t i = 0; i < bs.solids.size(); ++i) {
        ColliderState* cs = bs.solids[i];
        // Children are shifted by the centre of mass because Bullet takes the body's origin as
        // that point.
        bs.compound->addChildShape(ToBt(cs->relPos - bs.com, cs->relRot), cs->shape.get());
        cs->childIndex = static_cast<int>(i);
    }
    if (!bs.empty) bs.empty = std::make_unique<btEmptyShape>();
    btCollisionShape* shape = bs.solids.empty() ? static_cast<btCollisionShape*>(bs.empty.get()) : bs.compound.get();

    const bool dynamic = !rb->kinematic_;
    // Bullet treats zero mass as immovable, so a dynamic body gets at least a tiny one.
    const float mass = dynamic ? std::max(rb->mass_, 1e-6f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    // Without solids there is no shape to derive inertia from, so a stand-alone value is used:
    // mass 10 gives 1 on each axis. Kinematic bodies keep zero.
    if (dynamic) {
        if (bs.solids.empty())
            inertia = btVector3(1, 1, 1) * (mass * 0.1f);
        else
            bs.compound->calculateLocalInertia(mass, inertia);
    }
    if (!bs.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_friction = 0.6f;
        bs.body = std::make_unique<btRigidBody>(info);
        bs.body->setUserIndex(kBodyObject);
        bs.body->setUserPointer(&bs);
    } else {
        bs.body->setCollisionShape(shape);
        bs.body->setMassProps(mass, inertia);
        bs.body->updateInertiaTensor();
    }
    btRigidBody* b = bs.body.get();
    int flags = b->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags = dynamic ? (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT) : (flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b->setCollisionFlags(flags);
    // Bullet's damping is off because IntegrateBody applies drag itself.
    b->setDamping(0, 0);
    b->setSleepingThresholds(0.1f, 0.1f);
    // Converts the transform's pose to Bullet's, whose origin is the centre of mass. WriteBack
    // does the reverse.
    const btTransform tr = ToBt(pos + rot * bs.com, rot);
    b->setWorldTransform(tr);
    b->setInterpolationWorldTransform(tr);
    bs.writtenVersion = t->version();
    // Equal previous and current poses keep interpolation from blending in from before the
    // rebuild.
    bs.prevPos = bs.curPos = pos;
    bs.prevRot = bs.curRot = rot;
    if (rb->detection_ != CollisionDetectionMode::Discrete && !bs.solids.empty()) {
        btVector3 mn, mx;
        shape->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = (mx - mn) * 0.5f;
        // Uses the smallest half extent of the bounds: half extents of 0.5, 0.2 and 1 give a sweep
        // radius of 0.2 * 0.9 = 0.18. A radius of 0 switches the clamp off in Step.
        float r = std::max(0.005f, std::min({ext.x(), ext.y(), ext.z()}));
        bs.ccdRadius = r * 0.9f;
        // The sphere sweeps through the middle of the shapes, which need not
        // be at the centre of mass (a motorcycle's sits at its wheels' contact).
        bs.ccdCentre = FromBt((mx + mn) * 0.5f);
    } else {
        bs.ccdRadius = 0.0f;
    }
    // Bullet clamps only convex bodies; compounds get the same clamp in ClampFastMotion.
    b->setCcdMotionThreshold(0);
    b->setCcdSweptSphereRadius(0);
    bs.dormant = Dormant(bs);
    if (!bs.dormant) {
        world_->addRigidBody(b);
        bs.inWorld = true;
    }
    if (dynamic) {
        b->setLinearVelocity(v);
        b->setAngularVelocity(w);
        b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    } else {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Comes after the velocities are restored, so that speed along frozen axes is removed again.
    ApplyConstraints(bs);
    // Triggers that already have an object are listed again, since the list was cleared above, and
    // take their new offset from the body.
    for (auto& cs : colliders_)
        if (cs->attached == rb && cs->object) {
            bs.triggers.push_back(cs.get());
            Transform* ct = cs->owner->transform();
            cs->relPos = inv * (ct->TransformPoint(cs->owner->center()) - pos);
            cs->relRot = inv * ct->rotation();
            UpdateStandalonePose(*cs, true);
        }
    bs.dirty = false;
}

void PhysicsWorldImpl::SyncBodyPose(BodyState& bs) {
    Transform* t = bs.owner->transform();
    // An equal version means that the pose was last written by the physics code, so the Bullet
    // body is already up to date.
    if (t->version() == bs.writtenVersion) return;
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();
    const btTransform tr = ToBt(pos + rot * bs.com, rot);
    bs.body->setWorldTransform(tr);
    // For a dynamic body the move is a teleport and must not be smoothed. A kinematic body keeps
    // its old interpolation transform, from which Bullet works out the velocity it pushes others
    // with.
    if (!bs.owner->kinematic_) {
        bs.body->setInterpolationWorldTransform(tr);
        bs.prevPos = pos;
        bs.prevRot = rot;
    }
    bs.curPos = pos;
    bs.curRot = rot;
    bs.writtenVersion = t->version();
    world_->updateSingleAabb(bs.body.get());
    FollowTriggers(bs);
}

void PhysicsWorldImpl::FollowTriggers(BodyState& bs) {
    for (ColliderState* cs : bs.triggers) UpdateStandalonePose(*cs, false);
}

// Detects colliders on child objects that were moved relative to their body, and shifts them
// inside the compound without a full rebuild. Mass and centre of mass stay as they were.
void PhysicsWorldImpl::CheckChildPoses(BodyState& bs) {
    if (!bs.compound) return;
    Transform* bt = bs.owner->transform();
    bool any = false;
    Quaternion inv;
    Vector3 pos;
    for (ColliderState* cs : bs.solids) {
        Transform* ct = cs->owner->transform();
        if (ct == bt) continue;
        // The body's inverse pose is computed once, and just when a child object actually needs
        // it.
        if (!any) {
            inv = Quaternion::Inverse(bt->rotation());
            pos = bt->position();
            any = true;
        }
        // The collider was moved out from under the body. The structure pass of the current Sync
        // has already run, so the flags take effect in the next one.
        if (!ct->IsChildOf(bt)) {
            cs->needsResolve = true;
            structureDirty_ = true;
            continue;
        }
        Vector3 rp = inv * (ct->TransformPoint(cs->owner->center()) - pos);
        Quaternion rr = inv * ct->rotation();
        // The tolerances, 1e-5 units of distance and a dot product very close to 1, keep rounding
        // noise from updating children on each sync.
        if ((rp - cs->relPos).sqrMagnitude() > 1e-10f || Quaternion::Dot(rr, cs->relRot) < 1.0f - 1e-7f) {
            cs->relPos = rp;
            cs->relRot = rr;
            bs.compound->updateChildTransform(cs->childIndex, ToBt(rp - bs.com, rr), true);
        }
    }
}

// ---- joints -------------------------------------------------------------------------

bool PhysicsWorldImpl::Dormant(const BodyState& bs) const {
    const Rigidbody* rb = bs.owner;
    if (!rb->kinematic_ || !bs.solids.empty() || !bs.wheels.empty()) return false;
    for (const auto& cs : colliders_)
        if (cs->attached == rb) return false;
    for (const auto& js : joints_) {
        const Joint* j = js->owner;
        const Rigidbody* b = j->connectedBody.get();
        if (j->gameObject() == rb->gameObject()) {
            // A joint without a connected body is tied to the world, which cannot move either, so
            // it does not wake this one.
            if (b && !b->kinematic_) return false;
        } else if (b == rb) {
            const Rigidbody* a = j->GetComponent<Rigidbody>();
            if (a && !a->kinematic_) return false;
        }
    }
    return true;
}

// Prepares both ends of a joint before it is built. If either is dynamic, dormant ends are
// rebuilt, which puts them into the world because Dormant now finds a moving partner. Otherwise
// the joint is marked as waiting.
void PhysicsWorldImpl::WakeJointBodies(JointState& js) {
    Joint* j = js.owner;
    Rigidbody* a = j->GetComponent<Rigidbody>();
    Rigidbody* b = j->connectedBody.get();
    const bool moving = (a && !a->kinematic_) || (b && !b->kinematic_);
    js.waiting = false;
    // Remembered so that Sync looks at the waiting joint again when it is connected to another
    // body.
    js.waitedB = b;
    for (BodyState* s : {StateOf(a), StateOf(b)}) {
        if (!s || !s->dormant) continue;
        if (moving)
            RebuildBody(*s);
        else
            js.waiting = true;
    }
}

// Drops just the constraints and keeps the JointState, so the next Sync can build them again.
void PhysicsWorldImpl::DestroyJointsOf(Rigidbody* rb) {
    for (auto& js : joints_)
        if (js->constraint && (js->bodyA == rb || js->bodyB == rb)) {
            world_->removeConstraint(js->constraint.get());
            js->constraint.reset();
            js->bodyA = js->bodyB = nullptr;
        }
}

void PhysicsWorldImpl::BuildJoint(JointState& js) {
    Joint* j = js.owner;
    Rigidbody* a = j->GetComponent<Rigidbody>();
    Rigidbody* b = j->connectedBody.get();
    BodyState* sa = StateOf(a);
    BodyState* sb = StateOf(b);
    // Both bodies must be in the world, though B may be absent altogether. Returning without a
    // constraint makes the next Sync try again.
    if (!sa || !sa->inWorld || (b && (!sb || !sb->inWorld))) return;
    Transform* ta = a->transform();
    // Joint frame: x along the axis, in A's body frame.
    Vector3 axis = j->axis.normalized();
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::right();
    // The helper must not be nearly parallel to the axis, or the projection below would vanish. Up
    // is replaced by forward when the axis is within about 26 degrees of vertical.
    Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3::up() : Vector3::forward();
    if (auto* cj = dynamic_cast<CharacterJoint*>(j)) {
        // Keeps the part of the swing axis at right angles to the joint axis. If the two are
        // parallel, nothing usable remains and the default helper stays.
        Vector3 s = cj->swingAxis - axis * Vector3::Dot(cj->swingAxis, axis);
        if (s.sqrMagnitude() > 1e-6f) helper = s.normalized();
    }
    // Completes a right-angled frame: axis (1, 0, 0) with helper up gives y = (0, 1, 0) and z =
    // (0, 0, 1).
    Vector3 yAxis = (helper - axis * Vector3::Dot(helper, axis)).normalized();
    Vector3 zAxis = Vector3::Cross(axis, yAxis);
    const Quaternion basis = Quaternion::FromBasis(axis, yAxis, zAxis);
    const Vector3 anchorWorld = ta->TransformPoint(j->anchor);
    const Quaternion rotA = ta->rotation();
    const btTransform frameWorld = ToBt(anchorWorld, rotA * basis);
    // Both frames come from the same world frame and from Bullet's own body poses, so the joint
    // starts without error and takes the current pose as its rest pose.
    const btTransform frameA = sa->body->getWorldTransform().inverse() * frameWorld;
    // A joint without a connected body is tied to Bullet's shared fixed body, for which the world
    // frame serves directly as the local one.
    btRigidBody& fixed = btTypedConstraint::getFixedBody();
    btRigidBody& bodyB = sb ? *sb->body : fixed;
    const btTransform frameB = sb ? sb->body->getWorldTransform().inverse() * frameWorld : frameWorld;
    // Bullet's hinge turns about z, the cone twist about x.
    switch (j->kind()) {
        case Joint::Kind::Fixed:
            js.constraint = std::make_unique<btFixedConstraint>(*sa->body, bodyB, frameA, frameB);
            break;
        case Joint::Kind::Hinge: {
            const btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));  // local z onto x
            auto hinge = std::make_unique<btHingeConstraint>(*sa->body, bodyB, frameA * toZ, frameB * toZ);
            auto* hj = static_cast<HingeJoint*>(j);
            if (hj->useLimits)
                hinge->setLimit(hj->limits.min * SIMD_RADS_PER_DEG, hj->limits.max * SIMD_RADS_PER_DEG);
            js.constraint = std::move(hinge);
            break;
        }
        case Joint::Kind::Character: {
            auto cone = std::make_unique<btConeTwistConstraint>(*sa->body, bodyB, frameA, frameB);
            auto* cj = static_cast<CharacterJoint*>(j);
            // The cone twist constraint has a single symmetric twist span, so the wider limit
            // counts for both directions: -20 and 70 allow 70 each way.
            float twist = std::max(std::abs(cj->lowTwistLimit.limit), std::abs(cj->highTwistLimit.limit));
            cone->setLimit(std::max(cj->swing1Limit.limit, 0.1f) * SIMD_RADS_PER_DEG,
                           std::max(cj->swing2Limit.limit, 0.1f) * SIMD_RADS_PER_DEG,
                           std::max(twist, 0.1f) * SIMD_RADS_PER_DEG);
            js.constraint = std::move(cone);
            break;
        }
    }
    // Bullet compares an impulse, not a force: a break force of 1000 at a step of 0.02 gives a
    // threshold of 20. An infinite force leaves the joint unbreakable.
    if (std::isfinite(j->breakForce)) js.constraint->setBreakingImpulseThreshold(j->breakForce * dt_);
    world_->addConstraint(js.constraint.get(), !j->enableCollision);
    // DestroyJointsOf searches by these two, and Sync compares bodyB to notice a changed
    // connection.
    js.bodyA = a;
    js.bodyB = b;
}

// ---- sync and step ----------------------------------------------------------------------

void PhysicsWorldImpl::Sync(bool transforms) {
    // Queries between steps leave the drawn (interpolated) poses alone.
    if (transforms) RestoreInterpolated();
    // Without transforms the collider pass below only follows shape and
    // layer changes: once it has run, it finds nothing until one happens.
    const LayerChanges* layers = Engine::Current() ? Engine::Current()->FindService<LayerChanges>() : nullptr;
    const uint64_t layerChanges = layers ? layers->count : 0;
    const bool pollColliders = transforms || structureDirty_ || layerChanges != polledLayerChanges_;
    polledLayerChanges_ = layerChanges;
    if (structureDirty_) {
        // Cleared before the work starts, so that a flag raised later in this pass, as by
        // CheckChildPoses, is kept for the next Sync.
        structureDirty_ = false;
        if (bodiesChanged_) {
            bodiesChanged_ = false;
            for (auto& cs : colliders_) cs->needsResolve = true;
        }
        for (auto& cs : colliders_)
            if (cs->needsResolve) ResolveCollider(*cs);
    }
    // Shapes whose fields, trigger flag or scale changed.
    if (pollColliders) {
        for (auto& cs : colliders_) {
            Collider* c = cs->owner;
            // Also catches colliders whose builtRevision was set to 0 after their attachment
            // changed.
            bool rebuild = cs->builtRevision != c->shapeRevision();
            if (!rebuild && transforms && !cs->isWheel) {
                const uint64_t v = c->transform()->version();
                // A free collider has moved. It may now sit below a body, have a new scale or
                // merely a new position, and these are checked in that order. Attached ones are
                // covered by CheckChildPoses.
                if (!cs->attached && v != cs->writtenVersion) {
                    Rigidbody* rb = FindBodyFor(c);
                    if (rb) {
                        cs->needsResolve = true;
                        ResolveCollider(*cs);
                        rebuild = true;
                    } else if (c->transform()->lossyScale() != cs->builtScale) {
                        rebuild = true;
                    } else {
                        UpdateStandalonePose(*cs, true);
                        if (cs->object) cs->object->activate(true);
                    }
                }
            }
            const int layer = c->gameObject()->layer();
            if (layer != cs->layer) {
                // Stored before the refresh, because the overlap filter reads this cached value.
                cs->layer = layer;
                RefreshObject(c);
            }
            if (rebuild) {
                // The old shape has to leave its compound or object before BuildShape frees it.
                DetachShape(*cs);
                BuildShape(*cs);
                PlaceCollider(*cs);
            }
        }
    }
    bool rebuilt = false;
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        const bool active = bs.owner->gameObject()->activeInHierarchy() && !bs.owner->IsDestroying();
        if (!active) {
            if (bs.inWorld) {
                DestroyJointsOf(bs.owner);
                RemoveBodyFromWorld(bs);
                for (ColliderState* cs : bs.triggers) DestroyObject(*cs);
                // An inactive body keeps its state but leaves the world, and the dirty flag brings
                // it back once it is active again.
                bs.dirty = true;
                rebuilt = true;
            }
            continue;
        }
        if (bs.dirty || (!bs.inWorld && !bs.dormant)) {
            // Triggers lost their objects if the body was inactive. They are recreated first so
            // that RebuildBody can add them to its list.
            for (auto& cs : colliders_)
                if (cs->attached == bs.owner && cs->builtTrigger && !cs->object && cs->shape) PlaceCollider(*cs);
            RebuildBody(bs);
            rebuilt = true;
        } else if (transforms && bs.inWorld) {
            SyncBodyPose(bs);
            CheckChildPoses(bs);
        }
    }
    for (auto& js : joints_) {
        Joint* j = js->owner;
        // A joint connected to another body is torn down and built anew against that body.
        if (js->constraint && (js->bodyB != j->connectedBody.get() || !js->constraint->isEnabled())) {
            if (!js->constraint->isEnabled()) continue;  // broken joints stay broken
            world_->removeConstraint(js->constraint.get());
            js->constraint.reset();
        }
        // Joints whose object is inactive are not built.
        if (js->constraint || !j->gameObject()->activeInHierarchy()) continue;
        // A joint between bones that can move nothing waits until a body changes.
        if (js->waiting && !rebuilt && js->waitedB == j->connectedBody.get()) continue;
        WakeJointBodies(*js);
        // Runs after the body loop because both bodies must already be in the world. A joint still
        // waiting is skipped.
        if (!js->waiting) BuildJoint(*js);
    }
    // Comes last so that objects added during this sync are covered as well.
    if (refreshAll_) {
        refreshAll_ = false;
        auto& objs = world_->getCollisionObjectArray();
        for (int i = 0; i < objs.size(); ++i)
            if (objs[i]->getBroadphaseHandle()) world_->refreshBroadphaseProxy(objs[i]);
    }
}

// Applies force, gravity, torque, drag and the spin limit to the velocities, which Bullet then
// uses for contacts and movement. It must run before stepSimulation.
void PhysicsWorldImpl::IntegrateBody(BodyState& bs, float dt) {
    Rigidbody* rb = bs.owner;
    btRigidBody* b = bs.body.get();
    const bool pushed = rb->force_.sqrMagnitude() > 0.0f || rb->torque_.sqrMagnitude() > 0.0f;
    if (pushed) b->activate(true);
    // A sleeping body gets no gravity, otherwise it would gain speed while at rest. The
    // accumulators are already zero in this case.
    if (!b->isActive()) {
        rb->force_ = rb->torque_ = Vector3::zero();
        bs.preStepVelocity = Vector3::zero();
        return;
    }
    btVector3 v = b->getLinearVelocity();
    btVector3 w = b->getAngularVelocity();
    // Force becomes acceleration through the inverse mass: 10 on a mass of 2 for 0.02 adds 0.1 to
    // the speed.
    btVector3 acc = ToBt(rb->force_) * b->getInvMass();
    if (rb->useGravity) acc += ToBt(gravity);
    v += acc * dt;
    w += b->getInvInertiaTensorWorld() * ToBt(rb->torque_) * dt;
    v *= b->getLinearFactor();
    w *= b->getAngularFactor();
    // Dividing by 1 + drag * dt slows the body but cannot reverse it, however large the drag: drag
    // 100 at 0.02 leaves a third of the speed. Negative drag counts as zero.
    v *= 1.0f / (1.0f + std::max(0.0f, rb->drag) * dt);
    w *= 1.0f / (1.0f + std::max(0.0f, rb->angularDrag) * dt);
    const float wl = w.length();
    // Scales the whole vector, so the spin axis is kept. A limit of zero or less means no limit.
    if (rb->maxAngularVelocity > 0.0f && wl > rb->maxAngularVelocity) w *= rb->maxAngularVelocity / wl;
    b->setLinearVelocity(v);
    b->setAngularVelocity(w);
    b->clearForces();
    rb->force_ = rb->torque_ = Vector3::zero();
    // Keeps the speed from before the solver changes it through contacts.
    bs.preStepVelocity = FromBt(v);
}

namespace {

// Narrows the fast-motion sweep to surfaces that should really stop the body. Returning
// m_closestHitFraction unchanged from addSingleResult discards a hit and lets the sweep go on. The
// two end points must differ, since the direction is normalized.
class CcdCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    CcdCallback(const PhysicsWorldImpl& w, const BodyState& bs, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), world_(w), bs_(bs), direction_((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Skips the body itself, which the sweep starts inside, and triggers, which have no
        // contact response.
        if (obj == bs_.body.get() || !obj->hasContactResponse()) return false;
        return world_.ObjectsMayCollide(bs_.body.get(), obj);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const bool compound = r.m_hitCollisionObject->getUserIndex() == kBodyObject;
        // For a hit on a compound Bullet reports the child index in m_triangleIndex. For a
        // standalone mesh that field is a triangle number, so -1 is passed instead.
        ColliderState* cs = world_.Resolve(r.m_hitCollisionObject,
                                           compound && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!cs || cs->builtTrigger) return m_closestHitFraction;
        // The broadphase test accepted the whole object because of some pair; this checks the
        // collider that was actually hit.
        bool any = false;
        for (const ColliderState* mine : bs_.solids) any = any || world_.CollidersMayCollide(mine, cs);
        if (!any) return m_closestHitFraction;
        // Only surfaces the motion runs into stop it: the ground a body
        // slides along (or a face it moves away from) does not.
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A head-on hit gives -1 and sliding along a surface gives 0. With the limit at -0.2,
        // motion within about 11.5 degrees of the surface is let through.
        if (normal.dot(direction_) > -kGrazing) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

private:
    static constexpr btScalar kGrazing = 0.2f;
    const PhysicsWorldImpl& world_;
    const BodyState& bs_;
    btVector3 direction_;
};

}  // namespace

// Keeps a fast body from passing through thin obstacles by sweeping a sphere from its position
// before the step to the one after, and pulling it back to the first hit.
void PhysicsWorldImpl::ClampFastMotion(BodyState& bs, const btVector3& start) {
    btRigidBody* b = bs.body.get();
    btTransform end = b->getWorldTransform();
    const btVector3 motion = end.getOrigin() - start;
    // A move no longer than the sphere's radius is too short to need the sweep.
    if (motion.length() <= bs.ccdRadius) return;
    btSphereShape sphere(bs.ccdRadius);
    // ccdCentre is relative to the centre of mass in body space. The end rotation is used for the
    // whole sweep, so turning during the step is not taken into account.
    const btVector3 centre = end.getBasis() * ToBt(bs.ccdCentre);
    btTransform from(end.getRotation(), start + centre), to(end.getRotation(), end.getOrigin() + centre);
    CcdCallback cb(*this, bs, from.getOrigin(), to.getOrigin());
    world_->convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.hasHit() || cb.m_closestHitFraction >= 1.0f) return;
    // Only the position is shortened; velocity stays, so the next step can resolve the contact. A
    // move of 4 units hit at fraction 0.25 ends 1 unit from the start.
    end.setOrigin(start + motion * cb.m_closestHitFraction);
    b->setWorldTransform(end);
    b->setInterpolationWorldTransform(end);
    world_->updateSingleAabb(b);
}

void PhysicsWorldImpl::WriteBack(BodyState& bs) {
    Rigidbody* rb = bs.owner;
    btRigidBody* b = bs.body.get();
    const btTransform& tr = b->getWorldTransform();
    const Quaternion rot = FromBt(tr.getRotation()).normalized();
    // Turns Bullet's centre-of-mass position back into the transform's origin, the reverse of
    // RebuildBody.
    const Vector3 pos = FromBt(tr.getOrigin()) - rot * bs.com;
    // The last pose becomes the start of the interpolation interval for the next frames.
    bs.prevPos = bs.curPos;
    bs.prevRot = bs.curRot;
    bs.curPos = pos;
    bs.curRot = rot;
    Transform* t = rb->transform();
    if (pos != t->position() || rot != t->rotation()) t->SetPositionAndRotation(pos, rot);
    // Read after the write, so SyncBodyPose does not mistake this change for a move by the game.
    bs.writtenVersion = t->version();
    FollowTriggers(bs);
}

// Advances the simulation by one fixed step. The phases depend on each other: forces before the
// solver, the clamp before poses are written back, and contacts after all of it.
void PhysicsWorldImpl::Step(float dt) {
    if (dt <= 0.0f) return;
    // Set before Sync because BuildJoint turns break forces into impulses with it.
    dt_ = dt;
    Sync(true);
    // Wheels run before the next loop, in which IntegrateBody uses up and clears the accumulated
    // forces.
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        if (!bs.inWorld || bs.owner->kinematic_) continue;
        bs.groundedWheels = 0;
        for (WheelCollider* w : bs.wheels)
            if (w->isActiveAndEnabled()) SimulateWheel(*w, bs, dt);
    }
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        if (!bs.inWorld) continue;
        Rigidbody* rb = bs.owner;
        if (rb->kinematic_) {
            // A pending move may set just position or just rotation; the other half comes from the
            // current Bullet pose. The interpolation transform is left alone, so Bullet sees the
            // move as motion and can push dynamic bodies.
            if (rb->hasPendingPosition_ || rb->hasPendingRotation_) {
                const btTransform& cur = bs.body->getWorldTransform();
                Quaternion rot = rb->hasPendingRotation_ ? rb->pendingRotation_ : FromBt(cur.getRotation());
                Vector3 pos = rb->hasPendingPosition_ ? rb->pendingPosition_ : FromBt(cur.getOrigin()) - rot * bs.com;
                bs.body->setWorldTransform(ToBt(pos + rot * bs.com, rot));
                rb->hasPendingPosition_ = rb->hasPendingRotation_ = false;
                bs.kinematicMoved = true;
            }
            rb->force_ = rb->torque_ = Vector3::zero();
            bs.preStepVelocity = Vector3::zero();
        } else {
            IntegrateBody(bs, dt);
        }
    }
    // Positions before the step, indexed like bodies_. Bodies without a Bullet body still get an
    // entry, so that the indices stay aligned.
    std::vector<btVector3> starts;
    starts.reserve(bodies_.size());
    for (auto& bsp : bodies_) starts.push_back(bsp->body ? bsp->body->getWorldTransform().getOrigin() : btVector3(0, 0, 0));
    // With 0 substeps Bullet takes one step of exactly dt instead of dividing time on its own.
    world_->stepSimulation(dt, 0, dt);
    ++steps;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState& bs = *bodies_[i];
        if (bs.inWorld && bs.ccdRadius > 0.0f && !bs.owner->kinematic_) ClampFastMotion(bs, starts[i]);
    }
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        if (bs.dormant && !bs.dirty) MoveDormant(bs);
        if (!bs.inWorld) continue;
        if (bs.owner->kinematic_) {
            // Bullet has by now worked out this velocity from the distance the kinematic body
            // moved in the step.
            bs.preStepVelocity = FromBt(bs.body->getLinearVelocity());
            // Written back only when moved by the body's own calls: a kinematic
            // body under a moving parent (a rider's bones on its motorcycle)
            // follows its transform, and writing the pose read before the
            // parent moved would leave it behind.
            if (bs.kinematicMoved) WriteBack(bs);
            bs.kinematicMoved = false;
            continue;
        }
        // A sleeping body that nobody moved needs no write. Equalizing the poses stops
        // interpolation from replaying its last motion.
        if (!bs.body->isActive() && bs.writtenVersion == bs.owner->transform()->version()) {
            bs.prevPos = bs.curPos;
            bs.prevRot = bs.curRot;
            continue;
        }
        // Removes any speed along frozen axes before the pose and velocity are used further.
        btVector3 v = bs.body->getLinearVelocity() * bs.body->getLinearFactor();
        btVector3 w = bs.body->getAngularVelocity() * bs.body->getAngularFactor();
        bs.body->setLinearVelocity(v);
        bs.body->setAngularVelocity(w);
        WriteBack(bs);
        for (WheelCollider* wc : bs.wheels)
            if (wc->isActiveAndEnabled()) FinishWheel(*wc, bs, dt);
    }
    ProcessContacts();
    Dispatch();
}

// Applies pending kinematic moves straight to the Transform, since a dormant body is not in the
// Bullet world. A missing half is taken from the Transform itself.
void PhysicsWorldImpl::MoveDormant(BodyState& bs) {
    Rigidbody* rb = bs.owner;
    if (!rb->hasPendingPosition_ && !rb->hasPendingRotation_) return;
    Transform* t = rb->transform();
    const Quaternion rot = (rb->hasPendingRotation_ ? rb->pendingRotation_ : t->rotation()).normalized();
    const Vector3 pos = rb->hasPendingPosition_ ? rb->pendingPosition_ : t->position();
    rb->hasPendingPosition_ = rb->hasPendingRotation_ = false;
    if (pos != t->position() || rot != t->rotation()) t->SetPositionAndRotation(pos, rot);
    bs.curPos = pos;
    bs.curRot = rot;
}

void PhysicsWorldImpl::ApplyInterpolation() {
    const float fixed = Time::fixedDeltaTime();
    // The fraction of the fixed interval that has passed: at time 1.03 with the last fixed step at
    // 1.02 and an interval of 0.02, alpha is 0.5.
    const float alpha = std::clamp((Time::time() - Time::fixedTime()) / fixed, 0.0f, 1.0f);
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        Rigidbody* rb = bs.owner;
        if (!bs.inWorld || rb->interpolation == RigidbodyInterpolation::None || rb->kinematic_) continue;
        Transform* t = rb->transform();
        // The game has moved the object since the last step, so its pose is not overwritten.
        if (t->version() != bs.writtenVersion) continue;
        Vector3 p;
        Quaternion q;
        if (rb->interpolation == RigidbodyInterpolation::Interpolate) {
            // Blends the last two simulated poses, so what is drawn trails the simulation by up to
            // one step.
            p = Vector3::LerpUnclamped(bs.prevPos, bs.curPos, alpha);
            q = Quaternion::Slerp(bs.prevRot, bs.curRot, alpha);
        } else {
            // Extrapolates from the latest pose instead: speed 10 at alpha 0.5 and an interval of
            // 0.02 draws the body 0.1 ahead. Rotation is not predicted.
            p = bs.curPos + FromBt(bs.body->getLinearVelocity()) * (alpha * fixed);
            q = bs.curRot;
        }
        t->SetPositionAndRotation(p, q);
        // writtenVersion is left at its old value, so RestoreInterpolated must run before
        // SyncBodyPose, which would otherwise take the drawn pose for a teleport.
        bs.interpolated = true;
        bs.interpVersion = t->version();
    }
}

void PhysicsWorldImpl::RestoreInterpolated() {
    for (auto& bsp : bodies_) {
        BodyState& bs = *bsp;
        if (!bs.interpolated) continue;
        // Cleared even when the pose is not restored below. In that case the version differs from
        // writtenVersion, and SyncBodyPose picks up the game's move.
        bs.interpolated = false;
        Transform* t = bs.owner->transform();
        if (t->version() != bs.interpVersion) continue;  // the game moved it: a teleport
        t->SetPositionAndRotation(bs.curPos, bs.curRot);
        bs.writtenVersion = t->version();
    }
}

}  // namespace engine::detail
