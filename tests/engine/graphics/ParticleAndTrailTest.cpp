/*
 * Checks how particle systems, trails, lines and pooled render textures behave over simulated
 * time. The particle and trail tests run an Engine with 0.1 s frames, so counts and ages follow
 * from the number of frames stepped. An Engine is built before the objects, which are then changed
 * through their components and stepped as needed. The line test reads positions without stepping,
 * and the texture test needs no Engine but empties the shared pool before and after itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// With a 1 s lifetime and 10 particles per second, the system settles at about 10 alive. Speed 0
// keeps particles where they were born, so a test can predict their positions. Call it after an
// Engine exists, as the tests do.
ParticleSystem* MakeSystem(const Vector3& at = {}) {
    auto* go = GameObject::Create("fx");
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 0.0f;
    ps->emission.rateOverTime = 10.0f;
    return ps;
}

}  // namespace

TEST(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    Engine engine{EngineOptions{0.1f}};
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    engine.RunFrames(5);           // 0.5 s at 10 per second
    // The margin of one allows a birth or death to fall on the neighbouring frame.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    engine.RunFrames(10);  // steady state: a second's worth alive
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());  // live particles fade out
    // 11 frames are 1.1 s, just past the 1 s lifetime of the last particle born.
    engine.RunFrames(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystemTest, MaxParticlesBurstsAndStopAndClear) {
    Engine engine{EngineOptions{0.1f}};
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 0.0f;
    // A burst of 30 at time 0 meets a cap of 20; with the rate at zero, the burst is the sole
    // source.
    ps->emission.bursts = {{0.0f, 30}};
    ps->main.maxParticles = 20;
    engine.Step();
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystemTest, WorldSpaceParticlesStayBehindWhileLocalOnesFollow) {
    Engine engine{EngineOptions{0.1f}};
    ParticleSystem* world = MakeSystem({0, 0, 0});
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ParticleSystem* local = MakeSystem({0, 0, 0});
    // Without a shape, particles are born at the emitter itself, so the expected x is exactly 0 or
    // 5.
    world->shape.enabled = local->shape.enabled = false;
    engine.Step();
    ASSERT_GT(world->particleCount(), 0);
    ASSERT_GT(local->particleCount(), 0);
    // No frame runs after the move: the difference comes purely from SimulationToWorld.
    world->transform()->SetPosition({5, 0, 0});
    local->transform()->SetPosition({5, 0, 0});
    const Vector3 w = world->SimulationToWorld().MultiplyPoint3x4(world->particles()[0].position);
    const Vector3 l = local->SimulationToWorld().MultiplyPoint3x4(local->particles()[0].position);
    EXPECT_NEAR(w.x, 0.0f, 1e-4f);
    EXPECT_NEAR(l.x, 5.0f, 1e-4f);
}

TEST(ParticleSystemTest, SetParticlesWritesBackAndDropsDeadOnes) {
    Engine engine{EngineOptions{0.1f}};
    ParticleSystem* ps = MakeSystem();
    // Clearing first makes the count exactly what Emit adds, which also shows that Emit works on a
    // stopped system.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Emit(3);
    std::vector<Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 3);
    parts[0].position = {1, 2, 3};
    parts[1].remainingLifetime = 0.0f;
    ps->SetParticles(parts, 3);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->particles()[0].position, Vector3(1, 2, 3));
}

TEST(TrailRendererTest, RecordsMovementAndForgetsOldPoints) {
    Engine engine{EngineOptions{0.1f}};
    auto* go = GameObject::Create("bike");
    auto* trail = go->AddComponent<TrailRenderer>();
    // Spans three and a half frames, so no point's expiry lands exactly on a frame.
    trail->time = 0.35f;
    // Each frame below moves one unit, more than this, so each can add a point.
    trail->minVertexDistance = 0.5f;
    for (int i = 1; i <= 10; ++i) {
        go->transform()->SetPosition({0, 0, static_cast<float>(i)});
        engine.Step();
    }
    // Points newer than 0.35 s: the last four frames.
    ASSERT_GE(trail->positionCount(), 3);
    ASSERT_LE(trail->positionCount(), 5);
    EXPECT_FLOAT_EQ(trail->points().back().position.z, 10.0f);
    engine.Step();  // standing still adds nothing
    const int n = trail->positionCount();
    engine.Step();
    EXPECT_LE(trail->positionCount(), n);
}

TEST(LineRendererTest, LocalPointsFollowTheObject) {
    Engine engine;
    auto* go = GameObject::Create("skid");
    go->transform()->SetPosition({1, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 2});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    // World-space points ignore the object's place at x = 1; once the flag is off, (0, 0, 2)
    // becomes (1, 0, 2).
    EXPECT_EQ(line->WorldPositions()[1], Vector3(0, 0, 2));
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions()[1], Vector3(1, 0, 2));
}

TEST(RenderTextureTest, TemporaryTexturesAreReusedBySizeAndFormat) {
    RenderTexture::ClearTemporaryPool();
    auto a = RenderTexture::GetTemporary(256, 2048, 0, RenderTextureFormat::R8);
    EXPECT_EQ(a->format, RenderTextureFormat::R8);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(256, 2048, 0, RenderTextureFormat::R8), a);
    EXPECT_NE(RenderTexture::GetTemporary(256, 2048, 0, RenderTextureFormat::ARGB32), a);
    RenderTexture::ClearTemporaryPool();
}
