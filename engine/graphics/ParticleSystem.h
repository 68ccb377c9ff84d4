#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;
class MeshRenderer;

enum class ParticleSystemSimulationSpace { Local, World, Custom };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, MeshRenderer };

// One live particle; positions and velocities are in the simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float rotation = 0.0f;  // degrees, around the view axis
};

// A small particle effect simulated on the engine clock (so headless runs
// see the same particles as the window, which draws them as billboards).
// Emits from a shape at `emission.rateOverTime` per second plus bursts, with
// start lifetime, speed, size and colour from `main` (each between its value
// and its `...Max` when that is larger), optional gravity and colour/size
// over lifetime.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startLifetimeMax = 0.0f;
        float startSpeed = 5.0f;
        float startSpeedMax = 0.0f;
        float startSize = 1.0f;
        float startSizeMax = 0.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        Ref<Transform> customSimulationSpace;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0.0f;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half-angle, degrees
        Vector3 scale{1.0f, 1.0f, 1.0f};  // box size
        Ref<MeshRenderer> meshRenderer;  // emits from that renderer's bounds
    };
    struct OverLifetime {
        bool enabled = false;
        Color startColor = Color::white();
        Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
        float startSize = 1.0f;  // multipliers
        float endSize = 1.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    OverLifetime overLifetime;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Runs the simulation forward by `seconds` at once.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles, int size = -1);
    const std::vector<Particle>& particles() const { return particles_; }
    // Simulation space to world (identity in world space).
    Matrix4x4 SimulationToWorld() const;
    // World box of the live particles (drawn with "Particles/Additive" without a material).
    Bounds bounds() const override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    static void Declare(ComponentDecl<ParticleSystem>& d);
    void OnDisable() override;
    void OnDestroy() override;

    // One step of the simulation (Update calls it with the frame time).
    void Advance(float dt);

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void SpawnOne();
    float Random01();
    float Between(float a, float b) { return b > a ? a + (b - a) * Random01() : a; }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool playedOnce_ = false;
    float time_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    size_t nextBurst_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace engine
