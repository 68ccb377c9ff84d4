// Text dump of the world for tests and debugging.
#include <cstdio>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {
namespace {

// Three decimals keep the text short; snprintf cuts the text at the buffer's end, so huge values
// are shortened rather than overrun it.
std::string V(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), "(%.3f, %.3f, %.3f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

// Describes one collider from a fresh DescribeShape call plus the layer and trigger flag held in
// its state. Mesh kinds must come with a mesh, as its sizes are read here.
std::string ShapeText(const ColliderState& cs) {
    const Collider::ShapeDesc d = cs.owner->DescribeShape();
    std::ostringstream out;
    using K = Collider::ShapeDesc::Kind;
    switch (d.kind) {
        case K::Box: out << "box size=" << V(d.size); break;
        case K::Sphere: out << "sphere radius=" << d.radius; break;
        case K::Capsule: out << "capsule radius=" << d.radius << " height=" << d.height << " axis=" << d.direction; break;
        // Three indices make a triangle, so 36 indices print as 12.
        case K::Mesh: out << "mesh triangles=" << d.mesh->triangles.size() / 3; break;
        case K::ConvexMesh: out << "convex vertices=" << d.mesh->vertices.size(); break;
        // Wheels have no shape of their own and arrive as None, so isWheel tells them from
        // colliders that really have nothing to show.
        case K::None:
            if (cs.isWheel) {
                const WheelCollider* w = cs.wheel;
                out << "wheel radius=" << w->radius << " suspension=" << w->suspensionDistance;
            } else {
                out << "none";
            }
            break;
    }
    // The center is printed just for box, sphere and capsule.
    if (d.kind != K::None && d.kind != K::Mesh && d.kind != K::ConvexMesh) out << " center=" << V(d.center);
    out << " layer=" << cs.layer;
    if (cs.builtTrigger) out << " trigger";
    if (!cs.owner->isActiveAndEnabled()) out << " disabled";
    return out.str();
}

}  // namespace

// Writes layer names, ignored layer pairs, bodies with their colliders, then colliders without a
// body. Bodies and colliders follow the order of their lists, so a change in that order changes
// the text.
std::string PhysicsWorldImpl::Dump() const {
    std::ostringstream out;
    out << "layers:";
    for (int i = 0; i < 32; ++i) {
        std::string n = LayerMask::LayerToName(i);
        if (!n.empty()) out << " " << i << "=" << n;
    }
    out << "\n";
    // j starts at i, so each pair appears once and a layer that ignores itself is listed too; this
    // relies on the symmetric layer matrix.
    for (int i = 0; i < 32; ++i)
        for (int j = i; j < 32; ++j)
            if (!LayersCollide(i, j)) out << "ignore layers " << i << " " << j << "\n";
    for (const auto& bsp : bodies_) {
        const BodyState& bs = *bsp;
        const Rigidbody* rb = bs.owner;
        // A body in the world gets no state word, while one outside it is marked dormant or
        // inactive. Sleeping needs an existing Bullet body that is not active.
        out << "body " << rb->gameObject()->name << " mass=" << rb->mass() << (rb->isKinematic() ? " kinematic" : "")
            << (bs.inWorld ? "" : bs.dormant ? " dormant" : " inactive") << " position=" << V(rb->position())
            << " velocity=" << V(rb->velocity()) << " com=" << V(bs.com)
            << (bs.body && !bs.body->isActive() ? " sleeping" : "") << "\n";
        // Scans the whole collider list for each body, which is acceptable for a debugging dump
        // but too slow for regular use in large scenes.
        for (const auto& cs : colliders_)
            if (cs->attached == rb) out << "  " << cs->owner->gameObject()->name << ": " << ShapeText(*cs) << "\n";
    }
    // These have no body line above to give a position, so their own transform's is added.
    for (const auto& cs : colliders_)
        if (!cs->attached)
            out << "static " << cs->owner->gameObject()->name << ": " << ShapeText(*cs)
                << " position=" << V(cs->owner->transform()->position()) << "\n";
    return out.str();
}

}  // namespace engine::detail
