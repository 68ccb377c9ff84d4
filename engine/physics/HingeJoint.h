#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about axis, optionally within limits (degrees).
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    Kind kind() const override { return Kind::Hinge; }
    static void Declare(ComponentDecl<HingeJoint>& d);
};

}  // namespace engine
