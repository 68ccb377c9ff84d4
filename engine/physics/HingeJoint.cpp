#include "engine/physics/HingeJoint.h"

#include "engine/core/JsonUtils.h"

namespace engine {

void HingeJoint::Deserialize(const Json& fields, PrefabReader& reader) {
    Joint::Deserialize(fields, reader);
    useLimits = JsonUtils::GetBool(fields, "useLimits", useLimits);
    if (fields.contains("limits") && fields["limits"].is_object()) {
        limits.min = JsonUtils::GetFloat(fields["limits"], "min", limits.min);
        limits.max = JsonUtils::GetFloat(fields["limits"], "max", limits.max);
        limits.bounciness = JsonUtils::GetFloat(fields["limits"], "bounciness", limits.bounciness);
    }
}

}  // namespace engine
