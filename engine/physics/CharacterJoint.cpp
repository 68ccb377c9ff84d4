#include "engine/physics/CharacterJoint.h"

#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"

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

void CharacterJoint::Deserialize(const Json& fields, PrefabReader& reader) {
    Joint::Deserialize(fields, reader);
    if (fields.contains("swingAxis")) swingAxis = reader.ReadVector3(fields["swingAxis"]);
    ReadSoftLimit(fields, "lowTwistLimit", lowTwistLimit);
    ReadSoftLimit(fields, "highTwistLimit", highTwistLimit);
    ReadSoftLimit(fields, "swing1Limit", swing1Limit);
    ReadSoftLimit(fields, "swing2Limit", swing2Limit);
}

}  // namespace engine
