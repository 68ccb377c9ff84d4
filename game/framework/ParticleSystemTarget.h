#pragma once
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

// Pulls the particles of the effect on the same object towards `Target`
// (coins and gems flying to the currency bar): the older a particle, the
// closer it is drawn, all the way once Speed x age^SpeedSmoothness reaches 1.
class ParticleSystemTarget : public engine::MonoBehaviour {
public:
    float Speed = 1.0f;
    float SpeedSmoothness = 1.0f;
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::ParticleSystem> currentPS;

    void Awake() override;
    void LateUpdate() override;
    static void Declare(engine::ComponentDecl<ParticleSystemTarget>& d);

    // One pull of every live particle (LateUpdate runs it after the simulation).
    void Attract();

private:
    std::vector<engine::Particle> particles_;
};
