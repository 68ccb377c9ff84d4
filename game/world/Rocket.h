#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class Driver;

// The rocket a jump platform carries: it spins and bobs under a light beam
// until the rider takes it along into bullet time.
class Rocket : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<Rocket>& d);

    engine::Ref<engine::Transform> lastRayLightEffect;

    void Awake() override;

    // The direct child "warhead".
    engine::GameObject* warHead() const;
    // Moves the rocket onto the rider's rocket mount point.
    Rocket* AddToPlayer(Driver* player);
};
