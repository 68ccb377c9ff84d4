/*
 * Declares the hinge's limit settings as plain fields; the dotted keys reach into the nested
 * limits struct through a pair of member pointers, without any setter.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/core/JsonUtils.h"

namespace engine {

void HingeJoint::Declare(ComponentDecl<HingeJoint>& d) {
    d.Name("HingeJoint")
        .Base<Joint>()
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("limits.min", &HingeJoint::limits, &JointLimits::min)
        .Field("limits.max", &HingeJoint::limits, &JointLimits::max)
        .Field("limits.bounciness", &HingeJoint::limits, &JointLimits::bounciness);
}

}  // namespace engine
