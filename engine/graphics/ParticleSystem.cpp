/*
 * Spawns, moves and retires particles on the CPU. Update scales the frame time and passes it to
 * Advance, which runs the emission clock, calls SpawnOne for the steady rate and for bursts, then
 * moves and ages what is alive. Play, Stop and Pause only set flags that Advance reads, and most
 * of the control calls can reach the child systems through Family. Particles are stored in the
 * simulation space, and SimulationToWorld is the one place that says how this maps to the world.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/MaterialField.h"
#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGravity = 9.81f;
}  // namespace

float ParticleSystem::Random01() {
    // xorshift32: deterministic per system, independent of the game's random stream.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    // The state must not be zero, because these shifts would keep it zero for good.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// Lists the systems a control call applies to. This system is always among them, even if the
// component search does not return it.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    std::vector<ParticleSystem*> all = GetComponentsInChildren<ParticleSystem>(true);
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Resuming leaves the clock, the bursts and the particles as they were.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // A stopped system, or one that has finished emitting, starts its clock over. One that is
        // still emitting carries on, so repeated Play calls do not restart it. Particles already
        // alive are kept in both cases.
        if (!ps->playing_ || !ps->emitting_) {
            ps->time_ = 0.0f;
            ps->emitAccumulator_ = 0.0f;
            ps->nextBurst_ = 0;
        }
        ps->playing_ = true;
        ps->emitting_ = true;
        // OnEnable reads this, so switching the object off and on does not start the effect again.
        ps->playedOnce_ = true;
    }
}

// Without the clear option the living particles go on moving and fade out with age, because
// Advance moves them whether or not the system is playing. For the same reason the pause is lifted
// here.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->emitting_ = false;
        ps->paused_ = false;
        ps->playing_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

// Works on a stopped system too. SpawnOne ignores the calls beyond maxParticles, and a negative
// count does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            // Play is limited to this one system because the outer loop already visits the
            // children.
            ps->Play(false);
        }
        // Time is cut into small steps so that the motion resembles that of normal frames. For
        // 0.04 seconds the steps are about 0.0167, 0.0167 and 0.0067.
        const float step = 1.0f / 60.0f;
        float left = std::max(0.0f, seconds);
        while (left > 0.0f) {
            ps->Advance(std::min(step, left));
            left -= step;
        }
        // Freezes the result at the simulated moment: Update then has no effect until Play lifts
        // the pause.
        ps->paused_ = true;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A stopped system counts as alive until its last particle is gone.
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (const ParticleSystem* ps : GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& ps, int size) {
    // A negative size takes the whole list, and one that is too large is cut to its length.
    const size_t n = size < 0 ? ps.size() : std::min(ps.size(), static_cast<size_t>(size));
    particles_.assign(ps.begin(), ps.begin() + static_cast<std::ptrdiff_t>(n));
    // Particles with no life left are dropped at once. maxParticles is not applied here, but while
    // the list is at or above it no new ones spawn.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
}

// Gives the matrix from where particles are stored to the world. A custom space whose transform is
// missing behaves like world space.
Matrix4x4 ParticleSystem::SimulationToWorld() const {
    switch (main.simulationSpace) {
        case ParticleSystemSimulationSpace::World:
            return Matrix4x4::identity();
        case ParticleSystemSimulationSpace::Custom:
            if (const Transform* t = main.customSimulationSpace.get()) return t->localToWorldMatrix();
            return Matrix4x4::identity();
        case ParticleSystemSimulationSpace::Local:
            break;
    }
    return transform() ? transform()->localToWorldMatrix() : Matrix4x4::identity();
}

void ParticleSystem::SpawnOne() {
    // A negative limit counts as zero. The size is compared as an int because an unsigned
    // comparison would turn a negative limit into a huge one.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos, dir{0, 0, 1};
    if (shape.enabled) {
        const float a = 2.0f * kPi * Random01();
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Cone: {
                // The square root spreads points evenly over the disc: a random 0.25 gives u =
                // 0.5, and the inner half of the radius holds a quarter of the area.
                const float u = std::sqrt(Random01());
                pos = Vector3(std::cos(a), std::sin(a), 0.0f) * (shape.radius * u);
                // The tilt grows with the distance from the axis. With an angle of 30, a particle
                // at the centre flies straight along z, one at half the radius leans 15 degrees
                // and one at the rim close to 30.
                const float tilt = shape.angle * kPi / 180.0f * u;
                dir = Vector3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
                break;
            }
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere:
            case ParticleSystemShapeType::MeshRenderer: {
                // An even z together with an even angle gives directions spread evenly over the
                // sphere, without crowding at the poles.
                const float z = 2.0f * Random01() - 1.0f, r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = Vector3(r * std::cos(a), r * std::sin(a), z);
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root does for volume what the square root does for a disc: 0.125 gives
                // half the radius, which encloses an eighth of the volume.
                pos = dir * (shape.radius * std::cbrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Box:
                // Offsets run from minus half to plus half of the scale on each axis. The
                // direction stays at its default, +z.
                pos = Vector3((Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y,
                              (Random01() - 0.5f) * shape.scale.z);
                break;
            case ParticleSystemShapeType::Circle:
                dir = Vector3(std::cos(a), std::sin(a), 0.0f);
                pos = dir * (shape.radius * std::sqrt(Random01()));
                break;
        }
    }
    Particle p;
    // The lower limit makes sure a new particle starts with some life, even when the settings say
    // zero or less.
    p.startLifetime = std::max(0.001f, Between(main.startLifetime, main.startLifetimeMax));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Between(main.startSize, main.startSizeMax);
    p.startColor = main.startColor;
    p.rotation = 360.0f * Random01();
    const float speed = Between(main.startSpeed, main.startSpeedMax);

    // From the emitter's space to the simulation space.
    Vector3 worldPos = pos, worldVel = dir * speed;
    const MeshRenderer* mr = shape.meshRenderer.get();
    if (shape.enabled && shape.shapeType == ParticleSystemShapeType::MeshRenderer && mr) {
        const Bounds b = mr->bounds();
        // Picks a point inside the renderer's box, which is already in world space, so this
        // system's own transform is not applied. Each random factor runs from -1 to 1 and scales
        // the half size. Without a renderer the branch below is used.
        worldPos = b.center + Vector3::Scale(b.extents, Vector3(2 * Random01() - 1, 2 * Random01() - 1, 2 * Random01() - 1));
    } else if (const Transform* t = transform()) {
        worldPos = t->TransformPoint(pos);
        // Velocity is only rotated, so the scale of the object does not change the particle's
        // speed.
        worldVel = t->rotation() * worldVel;
    }
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = worldPos;
        p.velocity = worldVel;
    } else {
        // For the other spaces the world values are taken back through the inverse. Velocity goes
        // through as a vector, since moving the space's origin must not alter it.
        const Matrix4x4 toSim = SimulationToWorld().inverse();
        p.position = toSim.MultiplyPoint3x4(worldPos);
        p.velocity = toSim.MultiplyVector(worldVel);
    }
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    // While paused, nothing ages or moves and the clock stands still. A simulationSpeed of 0 ends
    // here too.
    if (paused_ || dt <= 0.0f) return;
    if (playing_ && emitting_) {
        const float before = time_;
        time_ += dt;
        // Both times count from the end of the start delay. With a delay of 1, a step from 0.9 to
        // 1.1 gives t0 = -0.1 and t1 = 0.1.
        const float t0 = before - main.startDelay, t1 = time_ - main.startDelay;
        if (t1 > 0.0f) {
            const float duration = std::max(0.001f, main.duration);
            // This only stops later steps from emitting. The rest of this one still runs, so the
            // last particles and bursts are not lost.
            if (!main.loop && t1 >= duration) emitting_ = false;
            // Bursts of this cycle (a new cycle starts them over).
            if (main.loop && std::floor(std::max(0.0f, t0) / duration) != std::floor(t1 / duration)) nextBurst_ = 0;
            // For a looping system of duration 5, a step from 4.9 to 5.2 crosses into the second
            // cycle, so the bursts were just reset and cycleTime is about 0.2. Without a loop the
            // time stops at the duration, so a burst set exactly at the end still fires.
            const float cycleTime = main.loop ? std::fmod(t1, duration) : std::min(t1, duration);
            if (emission.enabled) {
                // Only the part of the step after the delay emits. In a step of 0.2 that ends 0.1
                // past the delay, this is 0.1.
                const float active = std::min(dt, t1);
                // The fraction is carried between steps. A rate of 10 at 60 steps a second adds
                // about 0.167 each time, so a particle appears roughly every sixth step. Without
                // the carry it would never reach 1.
                emitAccumulator_ += emission.rateOverTime * active;
                while (emitAccumulator_ >= 1.0f) {
                    emitAccumulator_ -= 1.0f;
                    SpawnOne();
                }
                // Bursts are taken in list order and the loop stops at the first one not yet due,
                // so the list should be sorted by time.
                while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= cycleTime) {
                    Emit(emission.bursts[nextBurst_].count);
                    ++nextBurst_;
                }
            }
        }
    }
    // Motion, gravity (world down, seen from the simulation space) and ageing.
    Vector3 gravity = Vector3(0.0f, -kGravity * main.gravityModifier, 0.0f);
    // The inverse is worked out once per step and not per particle, and is skipped when there is
    // no gravity to convert.
    if (main.simulationSpace != ParticleSystemSimulationSpace::World && main.gravityModifier != 0.0f)
        gravity = SimulationToWorld().inverse().MultiplyVector(gravity);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity is updated before position, so a particle moves with its new speed. Particles
        // spawned in this step are included and also age by the full dt.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    // A system that has finished emitting stays in play until its last particle dies, so IsAlive
    // can be used to wait for the end of an effect.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// The seed depends on the instance id, so two systems with the same settings do not produce the
// same pattern. The unsigned product wraps, which is well defined.
void ParticleSystem::Awake() { rng_ = 0x9E3779B9u ^ (static_cast<uint32_t>(GetInstanceID()) * 2654435761u); }

void ParticleSystem::OnEnable() {
    LiveList<ParticleSystem>::Add(this);
    // Plays on the first enable only, and not if Play was already called before it.
    if (main.playOnAwake && !playedOnce_) Play(false);
}

void ParticleSystem::Update() {
    // Unscaled time lets an effect ignore changes to the game's time scale.
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt * main.simulationSpeed);
}

void ParticleSystem::Declare(ComponentDecl<ParticleSystem>& d) {
    static const EnumNames<ParticleSystemSimulationSpace> spaces = {
        {"Local", ParticleSystemSimulationSpace::Local},
        {"World", ParticleSystemSimulationSpace::World},
        {"Custom", ParticleSystemSimulationSpace::Custom}};
    static const EnumNames<ParticleSystemShapeType> shapes = {{"Sphere", ParticleSystemShapeType::Sphere},
                                                              {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                                              {"Cone", ParticleSystemShapeType::Cone},
                                                              {"Box", ParticleSystemShapeType::Box},
                                                              {"Circle", ParticleSystemShapeType::Circle}};
    using PS = ParticleSystem;
    using Main = MainModule;
    // The prefab keys are flat although the values live in separate modules: "duration" goes to
    // main, "rateOverTime" to emission and "radius" to shape.
    d.Name("ParticleSystem")
        .Field("duration", &PS::main, &Main::duration)
        .Field("loop", &PS::main, &Main::loop)
        .Field("startDelay", &PS::main, &Main::startDelay)
        .Field("startLifetime", &PS::main, &Main::startLifetime)
        .Field("startLifetimeMax", &PS::main, &Main::startLifetimeMax)
        .Field("startSpeed", &PS::main, &Main::startSpeed)
        .Field("startSpeedMax", &PS::main, &Main::startSpeedMax)
        .Field("startSize", &PS::main, &Main::startSize)
        .Field("startSizeMax", &PS::main, &Main::startSizeMax)
        .Field("gravityModifier", &PS::main, &Main::gravityModifier)
        .Field("simulationSpeed", &PS::main, &Main::simulationSpeed)
        .Field("playOnAwake", &PS::main, &Main::playOnAwake)
        .Field("useUnscaledTime", &PS::main, &Main::useUnscaledTime)
        .Field("maxParticles", &PS::main, &Main::maxParticles)
        .Field("startColor", &PS::main, &Main::startColor)
        .EnumProperty(
            "simulationSpace", [](const PS& p) { return p.main.simulationSpace; },
            [](PS& p, ParticleSystemSimulationSpace s) { p.main.simulationSpace = s; }, spaces)
        .Field("rateOverTime", &PS::emission, &EmissionModule::rateOverTime)
        .Field("emission", &PS::emission, &EmissionModule::enabled)
        .Custom(
            "bursts",
            [](PS& p, const Json& j, PrefabReader&) {
                if (!j.is_array()) return false;
                // The new list replaces the old one. Entries that are not a [time, count] pair of
                // numbers are skipped without failing the field, and a count such as 2.7 is cut to
                // 2.
                p.emission.bursts.clear();
                for (const Json& b : j)
                    if (b.is_array() && b.size() == 2 && b[0].is_number() && b[1].is_number())
                        p.emission.bursts.push_back({b[0].get<float>(), static_cast<int>(b[1].get<double>())});
                return true;
            },
            [](const PS& p, const FieldText&) {
                std::vector<std::string> parts;
                for (const Burst& b : p.emission.bursts) parts.push_back(FieldText::Tuple({b.time, float(b.count)}));
                return FieldText::List(parts);
            })
        // "None" switches the shape off.
        .Custom(
            "shape",
            [](PS& p, const Json& j, PrefabReader&) {
                if (j.is_string() && j.get<std::string>() == "None") {
                    p.shape.enabled = false;
                    return true;
                }
                // Read into a local first, so an unknown name leaves the current shape untouched.
                ParticleSystemShapeType type = p.shape.shapeType;
                if (!EnumCodec<ParticleSystemShapeType>::Read(j, type, shapes)) return false;
                p.shape.shapeType = type;
                return true;
            },
            [](const PS& p, const FieldText&) {
                return p.shape.enabled ? EnumCodec<ParticleSystemShapeType>::Text(p.shape.shapeType, shapes)
                                       : std::string("None");
            })
        .Field("radius", &PS::shape, &ShapeModule::radius)
        .Field("angle", &PS::shape, &ShapeModule::angle)
        .Field("boxSize", &PS::shape, &ShapeModule::scale)
        // [start, end]: either one switches the over-lifetime module on.
        .Custom("colorOverLifetime",
                [](PS& p, const Json& j, PrefabReader& reader) {
                    if (!j.is_array() || j.size() != 2) return false;
                    p.overLifetime.enabled = true;
                    p.overLifetime.startColor = reader.ReadColor(j[0]);
                    p.overLifetime.endColor = reader.ReadColor(j[1]);
                    return true;
                })
        .Custom("sizeOverLifetime",
                [](PS& p, const Json& j, PrefabReader&) {
                    if (!j.is_array() || j.size() != 2) return false;
                    p.overLifetime.enabled = true;
                    // An entry that is not a number counts as 1, so [null, 0] runs from 1 to 0.
                    p.overLifetime.startSize = j[0].is_number() ? j[0].get<float>() : 1.0f;
                    p.overLifetime.endSize = j[1].is_number() ? j[1].get<float>() : 1.0f;
                    return true;
                })
        .Base<Renderer>();
}

Bounds ParticleSystem::bounds() const {
    const Matrix4x4 m = SimulationToWorld();
    // With no particles there is no position to start from, so the base class answers.
    if (particles_.empty()) return Renderer::bounds();
    // Begins at the first particle and not at the origin, which may lie far from the effect.
    // Positions go through the matrix because they are stored in the simulation space.
    Bounds out(m.MultiplyPoint3x4(particles_[0].position), {});
    for (const Particle& p : particles_) out.Encapsulate(m.MultiplyPoint3x4(p.position));
    return out;
}

void ParticleSystem::OnDisable() { LiveList<ParticleSystem>::Remove(this); }
// Repeats the removal from OnDisable, so the list does not keep a pointer to a destroyed system.
void ParticleSystem::OnDestroy() { LiveList<ParticleSystem>::Remove(this); }

}  // namespace engine
