#pragma once
#include "engine/physics/Joint.h"
#include "engine/scene/ComponentDecl.h"

namespace engine {

// Holds the body at its pose relative to connectedBody (or to the world).
class FixedJoint : public Joint {
public:
    static void Declare(ComponentDecl<FixedJoint>& d) { d.Name("FixedJoint").Base<Joint>(); }
    Kind kind() const override { return Kind::Fixed; }
};

}  // namespace engine
