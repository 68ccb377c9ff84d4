/*
 * Checks the tweens that drive a Transform: moves, scales, the rotation modes, punches and shakes.
 * Each test starts a tween on the fixture's object, runs a known number of frames and reads the
 * transform back. Within a test the tweens follow one another on the same object, so a later one
 * starts from where the earlier one left it. Punch and shake have no simple value in mid-run, so
 * they are checked by bounds, by their return to rest and, for the shake, by repeating a seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct TransformTweenFixture : ::testing::Test {
    Engine engine{EngineOptions{0.25f}};
    // Members are built in the order they are declared, so the engine must stay above this one to
    // exist when the object is created.
    Transform* t = GameObject::Create("thing")->transform();
};

float YawOf(const Transform* t) {
    // Turn about up, from the forward vector (works past 180).
    const Vector3 f = t->rotation() * Vector3::forward();
    // The result lies within 180 degrees either way, so a turn of 270 reads as -90.
    return Vector3::SignedAngle(Vector3::forward(), f, Vector3::up());
}

}  // namespace

TEST_F(TransformTweenFixture, MovesWorldAndLocalAndSingleAxes) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    // With false the local position is kept, so the object moves along with its parent at x = 10
    // and local and world values differ from here on.
    t->SetParent(parent, false);
    DOLocalMove(t, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(4);
    EXPECT_EQ(t->position(), Vector3(12, 0, 0));
    // A world target: from 12 to 0 the middle is 6. The local x ends at -10, which is where the
    // next tween starts.
    DOMove(t, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(2);
    EXPECT_EQ(t->position(), Vector3(6, 0, 0));
    engine.RunFrames(2);

    // One axis only: the others stay free for other writers.
    DOLocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(2);
    // Another writer sets y while the x tween is running. A tween that wrote the whole vector
    // would put y back to 0.
    t->SetLocalPosition({t->localPosition().x, 7.0f, 0.0f});
    engine.RunFrames(2);
    EXPECT_EQ(t->localPosition(), Vector3(4, 7, 0));
    DOMoveY(t, 0.0f, 0.5f);
    engine.RunFrames(2);
    // World x is the parent's 10 plus the local 4; moving y alone must leave it as it was.
    EXPECT_EQ(t->position(), Vector3(14, 0, 0));
}

TEST_F(TransformTweenFixture, ScalesUniformlyAndPerAxis) {
    DOScale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(2);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    engine.RunFrames(2);
    // A single frame is the full duration, so the default ease does not affect the result.
    DOScaleY(t, 1.0f, 0.25f);
    engine.Step();
    EXPECT_EQ(t->localScale(), Vector3(3, 1, 3));
}

TEST_F(TransformTweenFixture, RotateModes) {
    // Fast: the short way round, 270 becomes -90.
    DORotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    engine.RunFrames(2);
    EXPECT_NEAR(YawOf(t), -45.0f, 1e-3f);
    engine.RunFrames(2);
    EXPECT_NEAR(YawOf(t), -90.0f, 1e-3f);

    // Relative beyond 360: two whole turns, passing every angle on the way.
    t->SetRotation(Quaternion::identity());
    // Start and end are the same orientation, so blending between the two would show no motion at
    // all. The angles are tweened instead: a quarter of 720 is 180 after the first frame, and 360
    // after the second looks like the start again.
    auto spin = DORotate(t, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    engine.Step();
    EXPECT_NEAR(YawOf(t), 180.0f, 1e-2f);
    engine.Step();
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity()), 0.0f, 1e-2f);
    engine.RunFrames(2);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity()), 0.0f, 1e-2f);

    // Local axis add: a roll about the object's own forward, whatever it faces.
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    DOLocalRotate(t, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    engine.RunFrames(2);
    // The added turn is the right-hand factor, so it acts about the object's own axis. The other
    // order would roll about the world's forward axis.
    const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), expected), 0.0f, 1e-2f);

    // Endless relative spins with restart loops keep turning the same way.
    t->SetRotation(Quaternion::identity());
    DOLocalRotate(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // Five frames are 1.25 s: one whole turn of 360 and a quarter of the next, which leaves 90.
    engine.RunFrames(5);
    EXPECT_NEAR(YawOf(t), 90.0f, 1e-2f);
}

TEST_F(TransformTweenFixture, PunchSwingsOutAndComesBackExactly) {
    t->SetLocalScale({1.5f, 1.5f, 1.5f});
    // The starting extremes lie outside the expected range, so the first update replaces both of
    // them.
    float largest = 0.0f, smallest = 10.0f;
    DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 1.0f, 10, 0.0f).SetEase(Ease::Linear).OnUpdate([&] {
        largest = std::max(largest, t->localScale().x);
        smallest = std::min(smallest, t->localScale().x);
    });
    engine.RunFrames(4);
    EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Quarter-second frames would see just a few points of the swing; a hundredth of a second
    // shows its peaks.
    Engine::Current()->SetFrameDelta(0.01f);
    DOPunchPosition(t, {0, 2, 0}, 1.0f, 10, 1.0f).SetEase(Ease::Linear);
    float top = 0.0f, bottom = 0.0f;
    for (int i = 0; i < 100; ++i) {
        engine.Step();
        top = std::max(top, t->localPosition().y);
        bottom = std::min(bottom, t->localPosition().y);
    }
    EXPECT_GT(top, 1.0f);
    // The swing fades as it goes, so no sample reaches the full punch of 2.
    EXPECT_LT(top, 2.0f);
    EXPECT_LT(bottom, -0.5f);  // elastic: it swings past the rest position
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    // Elasticity 0 never dips under the rest value.
    EXPECT_GE(smallest, 1.5f - 1e-5f);
    EXPECT_GT(largest, 1.5f);
}

TEST_F(TransformTweenFixture, ShakeIsBoundedReturnsAndRepeatsWithTheSameSeed) {
    // Each run sets the seed and the starting position again, so two runs can differ only through
    // the random numbers.
    auto run = [&](uint32_t seed) {
        Random::InitState(seed);
        t->SetLocalPosition({1, 1, 1});
        std::vector<Vector3> path;
        DOShakePosition(t, 1.0f, 0.5f, 20, 90.0f).SetEase(Ease::Linear).OnUpdate([&] {
            path.push_back(t->localPosition());
        });
        // Twenty frames of 0.05 s cover the one-second shake, so the tween, which writes into the
        // local path, is over before the lambda returns.
        engine.SetFrameDelta(0.05f);
        engine.RunFrames(20);
        return path;
    };
    const auto a = run(42);
    const auto b = run(42);
    const auto c = run(7);
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), Vector3(1, 1, 1));
    float moved = 0.0f;
    for (const Vector3& p : a) {
        const float off = Vector3::Distance(p, Vector3(1, 1, 1));
        // The strength of 0.5 bounds each axis by itself, so the farthest point is a corner of the
        // cube, at 0.5 * sqrt(3), about 0.866.
        EXPECT_LE(off, 0.5f * 1.7321f + 1e-4f);
        moved = std::max(moved, off);
    }
    // A lower limit as well, because a shake that stood still would pass the checks on bounds and
    // return.
    EXPECT_GT(moved, 0.2f);
}

TEST_F(TransformTweenFixture, ShortcutsTargetTheirTransform) {
    DOMove(t, {1, 0, 0}, 1.0f);
    DOScale(t, 2.0f, 1.0f);
    EXPECT_TRUE(IsTweening(t));
    // Both tweens are found through the transform they act on. With true they are completed first,
    // so the end values are in place although no frame has run.
    EXPECT_EQ(Kill(t, true), 2);
    EXPECT_EQ(t->position(), Vector3(1, 0, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    // A null transform gives back an inactive handle instead of a tween.
    EXPECT_FALSE(DOMove(nullptr, {1, 0, 0}, 1.0f).IsActive());
}
