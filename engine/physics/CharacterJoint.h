#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Twists about axis within [lowTwistLimit, highTwistLimit] and swings inside
// a cone (swing1 about swingAxis, swing2 about the third axis); for ragdolls.
class CharacterJoint : public Joint {
public:
    Vector3 swingAxis = Vector3::up();
    SoftJointLimit lowTwistLimit{-20.0f};
    SoftJointLimit highTwistLimit{70.0f};
    SoftJointLimit swing1Limit{40.0f};
    SoftJointLimit swing2Limit{40.0f};
    Kind kind() const override { return Kind::Character; }
    static void Declare(ComponentDecl<CharacterJoint>& d);
};

}  // namespace engine
