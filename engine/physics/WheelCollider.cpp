#include "engine/physics/WheelCollider.h"

#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

void ReadCurve(const Json& fields, const char* key, WheelFrictionCurve& c) {
    if (!fields.contains(key) || !fields[key].is_object()) return;
    const Json& j = fields[key];
    c.extremumSlip = JsonUtils::GetFloat(j, "extremumSlip", c.extremumSlip);
    c.extremumValue = JsonUtils::GetFloat(j, "extremumValue", c.extremumValue);
    c.asymptoteSlip = JsonUtils::GetFloat(j, "asymptoteSlip", c.asymptoteSlip);
    c.asymptoteValue = JsonUtils::GetFloat(j, "asymptoteValue", c.asymptoteValue);
    c.stiffness = JsonUtils::GetFloat(j, "stiffness", c.stiffness);
}

}  // namespace

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    const float extension = extension_ < 0.0f ? suspensionDistance : extension_;
    position = t->TransformPoint(center()) - t->up() * extension;
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
               Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

Collider::ShapeDesc WheelCollider::DescribeShape() const {
    ShapeDesc d;
    d.center = center();
    d.radius = radius;
    return d;
}

void WheelCollider::Deserialize(const Json& fields, PrefabReader& reader) {
    Collider::Deserialize(fields, reader);
    radius = JsonUtils::GetFloat(fields, "radius", radius);
    mass = JsonUtils::GetFloat(fields, "mass", mass);
    suspensionDistance = JsonUtils::GetFloat(fields, "suspensionDistance", suspensionDistance);
    wheelDampingRate = JsonUtils::GetFloat(fields, "wheelDampingRate", wheelDampingRate);
    if (fields.contains("suspensionSpring") && fields["suspensionSpring"].is_object()) {
        const Json& s = fields["suspensionSpring"];
        suspensionSpring.spring = JsonUtils::GetFloat(s, "spring", suspensionSpring.spring);
        suspensionSpring.damper = JsonUtils::GetFloat(s, "damper", suspensionSpring.damper);
        suspensionSpring.targetPosition = JsonUtils::GetFloat(s, "targetPosition", suspensionSpring.targetPosition);
    }
    ReadCurve(fields, "forwardFriction", forwardFriction);
    ReadCurve(fields, "sidewaysFriction", sidewaysFriction);
}

}  // namespace engine
