#pragma once
#include "engine/physics/Joint.h"

namespace engine {

// Holds the body at its pose relative to connectedBody (or to the world).
class FixedJoint : public Joint {
public:
    Kind kind() const override { return Kind::Fixed; }
};

}  // namespace engine
