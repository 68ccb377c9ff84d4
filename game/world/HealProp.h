#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class Motorcycle;

// A heal pack on the road: restores a share of the maximum hit points of the
// motorcycle that drives through it.
class HealProp : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<HealProp>& d);

    float healPercentage = 0.0f;

    void OnPickup(Motorcycle* motorcycle);
};
