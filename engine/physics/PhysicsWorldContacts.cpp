// Contact pairs of a step and the collision and trigger callbacks they raise.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Enter is a pair new in this step, Stay one that also touched in the step before, Exit one that
// no longer does.
enum class Phase { Enter, Stay, Exit };

// One callback seen from one side of a pair. Colliders and bodies are held through Ref and looked
// up again at delivery, because an earlier callback may have destroyed them.
struct PendingEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> self;
    Ref<Collider> other;
    Ref<Rigidbody> selfBody;
    Ref<Rigidbody> otherBody;
    Collision collision;
};

// Calls the matching handler on the components of the collider's object and, if different, of its
// body's object.
void Deliver(const PendingEvent& e) {
    Collider* self = e.self.get();
    Collider* other = e.other.get();
    if (!self || !other) return;
    std::vector<GameObject*> targets{self->gameObject()};
    // The comparison keeps a collider on the same object as its body from getting the event twice.
    if (Rigidbody* rb = e.selfBody.get(); rb && rb->gameObject() != self->gameObject())
        targets.push_back(rb->gameObject());
    for (GameObject* go : targets) {
        if (!go || !go->activeInHierarchy()) continue;
        // The list is copied before any call, since a handler may add or remove components and
        // upset a loop over the live list.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : go->components()) receivers.emplace_back(c.get());
        for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            if (!c || c->IsDestroying()) continue;
            try {
                if (e.trigger) {
                    // An earlier handler may have destroyed the other collider, which leaves no
                    // argument to pass on to the remaining receivers.
                    if (!e.other.get()) return;
                    if (e.phase == Phase::Enter) c->OnTriggerEnter(other);
                    else if (e.phase == Phase::Stay) c->OnTriggerStay(other);
                    else c->OnTriggerExit(other);
                } else {
                    if (e.phase == Phase::Enter) c->OnCollisionEnter(e.collision);
                    else if (e.phase == Phase::Stay) c->OnCollisionStay(e.collision);
                    else c->OnCollisionExit(e.collision);
                }
            } catch (const std::exception& ex) {
                // The exception is logged and the loop goes on, so one failing handler does not
                // keep the others from their event.
                Debug::LogException(std::string("physics callback of ") + c->name + " failed: " + ex.what());
            }
        }
    }
}

}  // namespace

// Rebuilds pairs_ from Bullet's manifolds, with one record per pair of colliders however many
// contact points they share. Dispatch must run afterwards, as it compares this map with the
// previous one.
void PhysicsWorldImpl::ProcessContacts() {
    previousPairs_ = std::move(pairs_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    pairs_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // For a body object the contact's index tells which of its colliders was touched;
            // other objects pass -1.
            ColliderState* c0 = Resolve(o0, o0->getUserIndex() == kBodyObject ? pt.m_index0 : -1);
            ColliderState* c1 = Resolve(o1, o1->getUserIndex() == kBodyObject ? pt.m_index1 : -1);
            if (!c0 || !c1 || c0->isWheel || c1->isWheel) continue;
            const bool trigger = c0->builtTrigger || c1->builtTrigger;
            // Bullet also keeps points that are near but still apart; a trigger counts only once
            // the shapes touch or overlap.
            if (trigger && pt.getDistance() > 0.0f) continue;
            // A touching pair that becomes filtered gets no new record here, so Dispatch treats it
            // as ended.
            if (!CollidersMayCollide(c0, c1)) continue;
            // Bullet's object order is not relied on: the lower instance id is A, so the key
            // matches from step to step.
            const bool firstIsA = c0->owner->GetInstanceID() < c1->owner->GetInstanceID();
            ColliderState* a = firstIsA ? c0 : c1;
            ColliderState* b = firstIsA ? c1 : c0;
            auto key = std::make_pair(a->owner->GetInstanceID(), b->owner->GetInstanceID());
            auto [it, fresh] = pairs_.try_emplace(key);
            PairRecord& rec = it->second;
            if (fresh) {
                rec.a = a->owner;
                rec.b = b->owner;
                rec.trigger = trigger;
                const BodyState* ba = StateOf(a->attached);
                const BodyState* bb = StateOf(b->attached);
                // The solver has already changed the live velocities, so those from before the
                // step are used. A collider without body state counts as still.
                rec.velocityA = ba ? ba->preStepVelocity : Vector3::zero();
                rec.velocityB = bb ? bb->preStepVelocity : Vector3::zero();
            }
            if (trigger) continue;
            // Bullet's normal points from object 1 towards object 0.
            Vector3 normalToA = FromBt(pt.m_normalWorldOnB);
            // If c1 became A, the normal points the wrong way for A and is turned round.
            if (!firstIsA) normalToA = -normalToA;
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            cp.normal = normalToA;
            cp.separation = pt.getDistance();
            cp.thisCollider = a->owner;
            cp.otherCollider = b->owner;
            rec.points.push_back(cp);
            // Sums the normal impulses: two points with normal (0, 1, 0) and impulses 3 and 2 give
            // A (0, 5, 0), and B later gets the opposite.
            rec.impulseOnA += normalToA * pt.getAppliedImpulse();
        }
    }
}

// Compares the current and previous pairs, queues an event for each side and only then runs the
// handlers.
void PhysicsWorldImpl::Dispatch() {
    std::vector<PendingEvent> events;
    auto add = [&](Phase phase, const PairRecord& rec, bool forA) {
        Collider* self = forA ? rec.a.get() : rec.b.get();
        Collider* other = forA ? rec.b.get() : rec.a.get();
        if (!self || !other) return;
        PendingEvent e;
        e.phase = phase;
        e.trigger = rec.trigger;
        e.self = self;
        e.other = other;
        const ColliderState* ss = self->state_.get();
        const ColliderState* os = other->state_.get();
        Rigidbody* sb = ss ? ss->attached : nullptr;
        Rigidbody* ob = os ? os->attached : nullptr;
        e.selfBody = sb;
        e.otherBody = ob;
        if (!rec.trigger) {
            Collision& c = e.collision;
            c.collider = other;
            c.rigidbody = ob;
            // With a body, the event names the body's object, which may be a parent of the
            // collider that was hit.
            c.gameObject = ob ? ob->gameObject() : other->gameObject();
            c.transform = c.gameObject->transform();
            // This is the other side's velocity relative to self: if A moved at (2, 0, 0) and B
            // stood still, A gets (-2, 0, 0) and B gets (2, 0, 0).
            c.relativeVelocity = forA ? rec.velocityB - rec.velocityA : rec.velocityA - rec.velocityB;
            c.impulse = forA ? rec.impulseOnA : -rec.impulseOnA;
            // An Exit event carries no contact points, since the record comes from the step
            // before.
            if (phase != Phase::Exit) {
                c.contacts = rec.points;
                if (!forA)
                    for (ContactPoint& p : c.contacts) {
                        // Points are stored as A sees them; for B the normal and the two colliders
                        // trade sides.
                        p.normal = -p.normal;
                        std::swap(p.thisCollider, p.otherCollider);
                    }
            }
        }
        events.push_back(std::move(e));
    };
    for (const auto& [key, rec] : pairs_) {
        const Phase phase = previousPairs_.count(key) ? Phase::Stay : Phase::Enter;
        add(phase, rec, true);
        add(phase, rec, false);
    }
    for (const auto& [key, rec] : previousPairs_) {
        if (pairs_.count(key)) continue;
        Collider* a = rec.a.get();
        Collider* b = rec.b.get();
        // No Exit is raised once either collider is gone or has lost its physics state.
        if (!a || !b || !a->state_ || !b->state_) continue;
        add(Phase::Exit, rec, true);
        add(Phase::Exit, rec, false);
    }
    // Handlers run after both maps have been read, so changes they make to the world cannot
    // disturb those loops.
    for (const PendingEvent& e : events) Deliver(e);
}

}  // namespace engine::detail
