#include "engine/physics/Joint.h"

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

void Joint::Deserialize(const Json& fields, PrefabReader& reader) {
    if (fields.contains("connectedBody")) reader.ReadRef(fields["connectedBody"], connectedBody);
    if (fields.contains("anchor")) anchor = reader.ReadVector3(fields["anchor"]);
    if (fields.contains("axis")) axis = reader.ReadVector3(fields["axis"]);
    breakForce = JsonUtils::GetFloat(fields, "breakForce", breakForce);
    enableCollision = JsonUtils::GetBool(fields, "enableCollision", enableCollision);
}

}  // namespace engine
