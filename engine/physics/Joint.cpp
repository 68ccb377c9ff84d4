#include "engine/physics/Joint.h"

#include "engine/core/JsonUtils.h"
#include "engine/core/PrefabReader.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void ReadSoftLimit(const Json& fields, const char* key, SoftJointLimit& l) {
    if (!fields.contains(key)) return;
    const Json& j = fields[key];
    if (j.is_number()) {
        l.limit = j.get<float>();
    } else if (j.is_object()) {
        l.limit = JsonUtils::GetFloat(j, "limit", l.limit);
        l.bounciness = JsonUtils::GetFloat(j, "bounciness", l.bounciness);
    }
}

}  // namespace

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

void HingeJoint::Deserialize(const Json& fields, PrefabReader& reader) {
    Joint::Deserialize(fields, reader);
    useLimits = JsonUtils::GetBool(fields, "useLimits", useLimits);
    if (fields.contains("limits") && fields["limits"].is_object()) {
        limits.min = JsonUtils::GetFloat(fields["limits"], "min", limits.min);
        limits.max = JsonUtils::GetFloat(fields["limits"], "max", limits.max);
        limits.bounciness = JsonUtils::GetFloat(fields["limits"], "bounciness", limits.bounciness);
    }
}

void CharacterJoint::Deserialize(const Json& fields, PrefabReader& reader) {
    Joint::Deserialize(fields, reader);
    if (fields.contains("swingAxis")) swingAxis = reader.ReadVector3(fields["swingAxis"]);
    ReadSoftLimit(fields, "lowTwistLimit", lowTwistLimit);
    ReadSoftLimit(fields, "highTwistLimit", highTwistLimit);
    ReadSoftLimit(fields, "swing1Limit", swing1Limit);
    ReadSoftLimit(fields, "swing2Limit", swing2Limit);
}

}  // namespace engine
