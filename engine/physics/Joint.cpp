/*
 * Adds the joint to the physics world on Awake and takes it out on OnDestroy, with the destructor
 * as a second route while state_ is set. The declared fields are plain members, so writing one
 * does not itself notify the world.
 */
#include "engine/physics/Joint.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    if (state_)
        if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveJoint(this);
}

void Joint::Awake() {
    if (auto* w = detail::PhysicsWorldImpl::Current()) w->AddJoint(this);
}

void Joint::OnDestroy() {
    if (auto* w = detail::PhysicsWorldImpl::Find()) w->RemoveJoint(this);
}

void Joint::Declare(ComponentDecl<Joint>& d) {
    d.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("breakForce", &Joint::breakForce)
        .Field("enableCollision", &Joint::enableCollision);
}

}  // namespace engine
