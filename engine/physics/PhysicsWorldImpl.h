#pragma once
// Private to the physics area: the Bullet side of the world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class GameObject;
class Rigidbody;
class WheelCollider;
class Joint;
}  // namespace engine

namespace engine::detail {

enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2 };

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

struct ColliderState {
    Collider* owner = nullptr;
    class PhysicsWorldImpl* world = nullptr;
    uint64_t order = 0;
    bool isWheel = false;
    WheelCollider* wheel = nullptr;  // the owner as a wheel, kept from registration
    Rigidbody* attached = nullptr;
    bool needsResolve = true;
    // Shape in world scale, plus what it was built from.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    uint32_t builtRevision = 0;
    Vector3 builtScale;
    bool builtTrigger = false;
    // Standalone object: static collider, or a trigger (following its body when attached).
    std::unique_ptr<btRigidBody> object;
    uint64_t writtenVersion = 0;
    int layer = 0;
    // Pose relative to the attached body's frame (position and rotation of its transform).
    Vector3 relPos;
    Quaternion relRot;
    int childIndex = -1;
    bool solidChild() const { return attached && !builtTrigger && shape && !object; }
};

struct BodyState {
    Rigidbody* owner = nullptr;
    const GameObject* object = nullptr;  // the owner's, kept from registration
    uint64_t order = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> solids;
    std::vector<ColliderState*> triggers;
    std::vector<WheelCollider*> wheels;
    Vector3 com;  // centre of mass in the body frame
    bool dirty = true;
    bool inWorld = false;
    // Kinematic with no collider and no joint to a moving body (a rider's
    // bones while the animation drives them): kept out of Bullet's world,
    // where it could touch nothing, until one of those changes.
    bool dormant = false;
    uint64_t writtenVersion = 0;
    // A kinematic body moved by MovePosition/MoveRotation this step; otherwise
    // its transform leads and the step never writes it back.
    bool kinematicMoved = false;
    Vector3 prevPos, curPos;
    Quaternion prevRot, curRot;
    bool interpolated = false;
    uint64_t interpVersion = 0;
    Vector3 preStepVelocity;
    int groundedWheels = 0;
    float ccdRadius = 0.0f;  // > 0: continuous detection
    Vector3 ccdCentre;       // where its swept sphere sits, in the body's frame
};

struct JointState {
    Joint* owner = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    // Unbuilt because a side was dormant: the connected body it was tried with.
    bool waiting = false;
    Rigidbody* waitedB = nullptr;
};

class PhysicsWorldImpl {
public:
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    // The running engine's world (made on first use) or, for Find, only when it exists.
    static PhysicsWorldImpl* Current();
    static PhysicsWorldImpl* Find();

    // Registration, called by the components.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyChanged(Rigidbody* rb);
    void ApplyConstraints(BodyState& bs);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);

    void Step(float dt);
    // Structure and, when transforms is set, moved transforms.
    void Sync(bool transforms);
    void ApplyInterpolation();
    void RestoreInterpolated();

    // Filters.
    bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const;
    bool CollidersMayCollide(const ColliderState* a, const ColliderState* b) const;
    bool LayersCollide(int a, int b) const { return (layerMatrix_[a] & (1u << b)) != 0; }
    bool Ignored(const Collider* a, const Collider* b) const;
    ColliderState* Resolve(const btCollisionObject* obj, int childIndex) const;
    btTransform ShapeWorldTransform(const ColliderState* cs) const;
    Rigidbody* BodyOf(const btCollisionObject* obj) const;
    void RefreshObject(const Collider* c);
    void RefreshAll();

    // Queries.
    bool QueryMayHitObject(const btCollisionObject* obj, int mask, bool hitTriggers) const;
    bool QueryAccepts(const ColliderState* cs, int mask, bool hitTriggers) const;
    bool HitTriggers(QueryTriggerInteraction qti) const;
    bool PointInside(const ColliderState* cs, const btVector3& p) const;
    bool OverlapsConvex(const ColliderState* cs, const btConvexShape* shape, const btTransform& tr) const;
    RaycastHit MakeHit(ColliderState* cs, const btVector3& point, const btVector3& normal, float distance) const;
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int mask, bool hitTriggers,
                 std::vector<RaycastHit>* all, RaycastHit* closest);
    bool ConvexCast(const btConvexShape& shape, const btTransform& from, const Vector3& direction,
                    float maxDistance, int mask, bool hitTriggers, RaycastHit* hit);
    void Overlap(btCollisionShape& shape, const btTransform& tr, int mask, bool hitTriggers,
                 std::vector<Collider*>& out, size_t cap);

    std::string Dump() const;

    // Settings.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    unsigned layerMatrix_[32];
    std::set<std::pair<int, int>> ignoredPairs_;
    int steps = 0;

    btDiscreteDynamicsWorld& world() { return *world_; }

private:
    void ResolveCollider(ColliderState& cs);
    void BuildShape(ColliderState& cs);
    void PlaceCollider(ColliderState& cs);
    void DestroyObject(ColliderState& cs);
    void DetachShape(ColliderState& cs);
    void UpdateStandalonePose(ColliderState& cs, bool teleport);
    void RebuildBody(BodyState& bs);
    void RemoveBodyFromWorld(BodyState& bs);
    void SyncBodyPose(BodyState& bs);
    void FollowTriggers(BodyState& bs);
    void CheckChildPoses(BodyState& bs);
    void BuildJoint(JointState& js);
    bool Dormant(const BodyState& bs) const;
    void WakeJointBodies(JointState& js);
    void MoveDormant(BodyState& bs);
    void DestroyJointsOf(Rigidbody* rb);
    void SimulateWheel(WheelCollider& w, BodyState& bs, float dt);
    void FinishWheel(WheelCollider& w, BodyState& bs, float dt);
    bool WheelRay(const WheelCollider& w, const BodyState& bs, const btVector3& from, const btVector3& to,
                  ColliderState*& hitCs, btVector3& point, btVector3& normal, float& fraction) const;
    void IntegrateBody(BodyState& bs, float dt);
    void WriteBack(BodyState& bs);
    void ClampFastMotion(BodyState& bs, const btVector3& start);
    void ProcessContacts();
    void Dispatch();
    BodyState* StateOf(Rigidbody* rb) const;
    Rigidbody* FindBodyFor(Collider* c) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<ColliderState>> colliders_;
    std::vector<std::unique_ptr<BodyState>> bodies_;
    std::vector<std::unique_ptr<JointState>> joints_;
    // How many registered bodies each object carries: the search for a
    // collider's body looks at the components only of objects that have one.
    std::unordered_map<const GameObject*, int> bodyObjects_;
    uint64_t nextOrder_ = 1;
    bool bodiesChanged_ = false;
    bool structureDirty_ = true;
    // The layer count the colliders were last compared with: queries between
    // steps look at every collider's shape and layer only when a shape, the
    // set of colliders or some layer changed since.
    uint64_t polledLayerChanges_ = UINT64_MAX;
    bool refreshAll_ = false;

    struct PairRecord {
        Ref<Collider> a, b;
        bool trigger = false;
        std::vector<ContactPoint> points;  // seen from a
        Vector3 impulseOnA;
        Vector3 velocityA, velocityB;
    };
    std::map<std::pair<int, int>, PairRecord> pairs_, previousPairs_;
    float dt_ = 0.02f;
};

}  // namespace engine::detail
