/*
 * Links a collider to the physics world: enabling adds it, and disabling, destroying or
 * destructing it removes it. While it is in the world, state_ holds what the world knows about it,
 * and the queries prefer that to their own estimates. Setters finish in MarkShapeChanged, which
 * tells the world that the description is out of date.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (state_)
        if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    material_ = std::move(material);
    MarkShapeChanged();
}

// The revision rises even outside the world, so a reader of shapeRevision() can still see the
// change.
void Collider::MarkShapeChanged() {
    ++revision_;
    if (state_)
        if (auto* w = detail::PhysicsWorldImpl::Find()) w->ColliderChanged(this);
}

// World state answers alone, even when its body is null. Otherwise the search starts at this
// object itself and climbs, so the nearest body wins.
Rigidbody* Collider::attachedRigidbody() const {
    if (state_) return state_.get()->attached;
    for (Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const detail::ColliderState* cs = state_.get();
    if (cs && cs->shape && cs->world) {
        btVector3 mn, mx;
        cs->shape->getAabb(cs->world->ShapeWorldTransform(cs), mn, mx);
        Bounds b;
        b.SetMinMax(detail::FromBt(mn), detail::FromBt(mx));
        return b;
    }
    // Not in the world: an estimate from the description.
    const ShapeDesc d = DescribeShape();
    Transform* t = transform();
    // A capsule gets a cube that holds it in any direction: radius 0.5 and height 2 give max(0.5,
    // 1) = 1 on each axis.
    Vector3 half = d.kind == ShapeDesc::Kind::Box ? d.size * 0.5f : Vector3::one() * std::max(d.radius, d.height * 0.5f);
    const Vector3 s = t->lossyScale();
    half = Vector3(std::abs(half.x * s.x), std::abs(half.y * s.y), std::abs(half.z * s.z));
    const Quaternion r = t->rotation();
    Vector3 ext;
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        // Each rotated local axis adds its absolute share to the world extents. Half sizes (2, 1,
        // 1) turned 90 degrees about z give (1, 2, 1).
        Vector3 a = r * axis;
        float h = axis.x != 0.0f ? half.x : axis.y != 0.0f ? half.y : half.z;
        ext += Vector3(std::abs(a.x), std::abs(a.y), std::abs(a.z)) * h;
    }
    Bounds b;
    b.center = t->TransformPoint(d.center);
    b.extents = ext;
    return b;
}

void Collider::Declare(ComponentDecl<Collider>& d) {
    d.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Base<Behaviour>()
        .Custom(
            "material",
            [](Collider& c, const Json& j, PrefabReader& reader) {
                if (!j.is_string()) return false;
                const std::string path = j.get<std::string>();
                auto m = PhysicMaterial::Load(path);
                if (!m) reader.Warn("physic material \"" + path + "\" not found, using the default");
                // A missing file still counts as read: the null material makes materialOrDefault()
                // fall back, after the warning above.
                c.SetSharedMaterial(std::move(m));
                return true;
            },
            [](const Collider& c, const FieldText&) {
                return c.sharedMaterial() ? FieldText::Quoted(c.sharedMaterial()->path) : std::string("null");
            });
}

void Collider::OnEnable() {
    if (auto* w = detail::PhysicsWorldImpl::Current()) w->AddCollider(this);
}

void Collider::OnDisable() {
    if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveCollider(this);
}

}  // namespace engine
