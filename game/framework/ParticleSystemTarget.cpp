/*
 * Moves live particles part of the way to a target once a frame, after the other updates.
 * LateUpdate calls Attract, which brings the goal into the space the particles are simulated in,
 * copies them into a reused buffer, shifts each one and writes the buffer back. Without a particle
 * system or target it does nothing.
 */
#include "framework/ParticleSystemTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ParticleSystemTarget::Awake() {
    if (!currentPS) currentPS = GetComponent<engine::ParticleSystem>();
}

void ParticleSystemTarget::LateUpdate() { Attract(); }

void ParticleSystemTarget::Attract() {
    engine::ParticleSystem* ps = currentPS.get();
    engine::Transform* target = Target.get();
    if (!ps || !target || !ps->IsAlive(false)) return;

    engine::Vector3 goal = target->position();
    if (ps->main.simulationSpace == engine::ParticleSystemSimulationSpace::Local)
        goal = ps->transform()->InverseTransformPoint(goal);
    const engine::Vector3 scale = ps->transform()->lossyScale();
    goal = engine::Vector3(goal.x * scale.x, goal.y * scale.y, goal.z * scale.z);

    const int count = ps->GetParticles(particles_);
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = particles_[static_cast<size_t>(i)];
        // Age is kept at zero or above because pow of a negative base with a fractional exponent
        // gives NaN.
        const float age = std::max(0.0f, p.startLifetime - p.remainingLifetime);
        // With Speed 2 and SpeedSmoothness 2, an age of 0.5 s gives 2 x 0.25 = 0.5, half the
        // remaining way in this frame.
        const float t = std::clamp(Speed * std::pow(age, SpeedSmoothness), 0.0f, 1.0f);
        p.position = p.position + (goal - p.position) * t;
    }
    ps->SetParticles(particles_, count);
}

void ParticleSystemTarget::Declare(engine::ComponentDecl<ParticleSystemTarget>& d) {
    d.Name("ParticleSystemTarget")
        .Base<engine::MonoBehaviour>()
        .Field("Speed", &ParticleSystemTarget::Speed)
        .Field("SpeedSmoothness", &ParticleSystemTarget::SpeedSmoothness);
}
