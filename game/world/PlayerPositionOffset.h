#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// On a vehicle model: where the seated rider sits relative to the seat.
class PlayerPositionOffset : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<PlayerPositionOffset>& d);

    engine::Vector3 offset;
};
