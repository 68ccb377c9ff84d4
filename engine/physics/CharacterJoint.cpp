/*
 * Declares the fields of a ragdoll joint, with one reader and one writer shared by its four
 * angular limits. A loop registers them, and each pair of lambdas carries the pointer to the
 * member it serves.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/scene/ComponentDecl.h"
#include <utility>

#include "engine/core/JsonUtils.h"
#include "engine/scene/PrefabReader.h"

namespace engine {
namespace {

// Starts from the values already in l, so whatever the JSON omits keeps its default. For
// lowTwistLimit, 30 gives limit 30 and {"bounciness": 0.5} leaves the limit at -20. Other JSON
// types return false with l untouched.
bool ReadSoftLimit(const Json& j, SoftJointLimit& l) {
    if (j.is_number()) {
        l.limit = j.get<float>();
        return true;
    }
    if (!j.is_object()) return false;
    l.limit = JsonUtils::GetFloat(j, "limit", l.limit);
    l.bounciness = JsonUtils::GetFloat(j, "bounciness", l.bounciness);
    return true;
}

}  // namespace

void CharacterJoint::Declare(ComponentDecl<CharacterJoint>& d) {
    d.Name("CharacterJoint").Base<Joint>().Field("swingAxis", &CharacterJoint::swingAxis);
    // Each limit is a number (the angle) or {"limit": .., "bounciness": ..}.
    for (const auto& limit : {std::pair{"lowTwistLimit", &CharacterJoint::lowTwistLimit},
                              std::pair{"highTwistLimit", &CharacterJoint::highTwistLimit},
                              std::pair{"swing1Limit", &CharacterJoint::swing1Limit},
                              std::pair{"swing2Limit", &CharacterJoint::swing2Limit}}) {
        const auto key = limit.first;
        const auto member = limit.second;  // a plain variable: lambdas may capture it
        d.Custom(
            key, [member](CharacterJoint& j, const Json& v, PrefabReader&) { return ReadSoftLimit(v, j.*member); },
            [member](const CharacterJoint& j, const FieldText&) {
                return FieldText::Tuple({(j.*member).limit, (j.*member).bounciness});
            });
    }
}

}  // namespace engine
