#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Turns about axis, optionally within limits (degrees).
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    Kind kind() const override { return Kind::Hinge; }
    void Deserialize(const Json& fields, PrefabReader& reader) override;
};

}  // namespace engine
