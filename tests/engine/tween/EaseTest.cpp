/*
 * Checks the easing curves as plain functions from normalised time to progress, then once through
 * a running tween. A shared list feeds the rules that hold for each listed curve, while the later
 * tests pick out curves for fixed values, symmetry and overshoot. The last test needs an engine,
 * because a tween moves on only when frames are run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;

namespace {

// The list is kept by hand: a curve added to the enum gets the end-point checks only once it is
// entered here.
const std::vector<Ease> kAllEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(EaseTest, EveryCurveHitsItsEndsExactlyAndApproachesThemSmoothly) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(EaseName(ease));
        // Exact comparison on purpose, with no tolerance: a curve that ended at 0.9999 would leave
        // a finished value just short of its target.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Out of range input is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        // No jump next to the ends: the formula itself reaches 0 and 1.
        EXPECT_NEAR(EvaluateEase(ease, 1e-6f), 0.0f, 0.01f);
        // A float can still tell 1 - 1e-6 from 1, so this input is inside the range and the clamp
        // cannot hide a formula that misses its end.
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad
    // is 1 - 0.25. InExpo is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125. OutBounce at 0.5 lies in its
    // second arc, 7.5625 * (0.5 - 6/11)^2 + 0.75 = 0.765625, and InBounce is 1 minus that.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, InOutCurvesPassTheMiddleAtHalfAndMirror) {
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease ease : inOut) {
        SCOPED_TRACE(EaseName(ease));
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), 0.5f, 1e-5f);
        // Point symmetry about (0.5, 0.5): InOutQuad gives 0.02 at 0.1 and 0.98 at 0.9, which add
        // up to 1.
        for (float t : {0.1f, 0.2f, 0.35f})
            EXPECT_NEAR(EvaluateEase(ease, t) + EvaluateEase(ease, 1.0f - t), 1.0f, 1e-4f);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    float highest = 0.0f;
    // The peak is searched for by sampling, so the test does not depend on where in the run it
    // falls.
    for (int i = 1; i < 100; ++i) highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(highest, 1.1f);
    // Bounce is the contrast: it falls back from 1 and must not pass it, apart from rounding.
    for (int i = 1; i < 100; ++i) EXPECT_LE(EvaluateEase(Ease::OutBounce, i / 100.0f), 1.0f + 1e-6f);
}

TEST(EaseTest, TweensDefaultToOutQuad) {
    Engine engine{EngineOptions{0.25f}};
    float value = 0.0f;
    To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    // Two frames of 0.25 s reach t = 0.5, where OutQuad gives 1 - 0.5^2 = 0.75; a linear default
    // would give 0.5.
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}
