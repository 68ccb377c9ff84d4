#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/WorldLink.h"

namespace engine {

class Rigidbody;

// A shape that collides or, as a trigger, only reports overlaps. On a child
// object it belongs to the nearest ancestor rigid body; without one it is
// static and follows its transform when that moves.
class Collider : public Behaviour {
public:
    // What the physics world builds for a collider, in its local space.
    struct ShapeDesc {
        enum class Kind { None, Box, Sphere, Capsule, Mesh, ConvexMesh };
        Kind kind = Kind::None;
        Vector3 center;
        Vector3 size;              // box
        float radius = 0.0f;       // sphere, capsule
        float height = 0.0f;       // capsule, end to end
        int direction = 1;         // capsule axis: 0 x, 1 y, 2 z
        std::shared_ptr<const CollisionMesh> mesh;
    };

    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Local-space centre of the shape.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    // Surface; none uses the default material.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    const PhysicMaterial& materialOrDefault() const { return material_ ? *material_ : PhysicMaterial::Default(); }

    // The body this collider belongs to (none for a static collider).
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;

    virtual ShapeDesc DescribeShape() const = 0;
    uint32_t shapeRevision() const { return revision_; }

    static void Declare(ComponentDecl<Collider>& d);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void MarkShapeChanged();

private:
    friend class detail::PhysicsWorldImpl;
    detail::WorldLink<detail::ColliderState> state_;
    bool isTrigger_ = false;
    Vector3 center_;
    std::shared_ptr<PhysicMaterial> material_;
    uint32_t revision_ = 1;
};

}  // namespace engine
