/*
 * Checks the life of a single tween: when it reads its start value, how delay, loops, pause,
 * restart, kill and completion shape its run, and which callbacks fire in what order. Tweens are
 * made through getter and setter lambdas or transform shortcuts, and they move when the engine
 * runs frames, so the tests alternate between running time and reading values, events and handles.
 * Later tests cover scaled and unscaled time, lookup by id or target, targets freed in mid-run and
 * callbacks that change the set of tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using namespace engine::tween;

namespace {

// Frames of 0.25 s keep every expected time exact.
struct TweenFixture : ::testing::Test {
    Engine engine{EngineOptions{0.25f}};
    float value = 0.0f;
    std::vector<std::string> events;

    // The tween writes to the fixture's one value, so two of these alive together both drive it.
    // The lambdas hold this, not the number itself.
    TweenHandle Linear(float end, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    // Adding a half before the cut rounds to the nearest frame: 0.5 s gives 2.5, cut to 2 frames.
    // Anything under 0.125 s runs no frame at all.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s / 0.25f + 0.5f)); }
    // The text is copied into the callback, since the argument ends with this call while the
    // callback may fire many frames later.
    Tween::Callback Record(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
};

}  // namespace

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEndsNotWhenMade) {
    Linear(10.0f, 1.0f).SetDelay(0.5f);
    value = 2.0f;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // waiting: untouched
    value = 4.0f;                  // changed during the delay
    Seconds(0.25f);                // the delay ends: the run starts from 4
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Half way from 4 to 10 is 7; a start value read when the tween was made would have been 0 and
    // given 5.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenFixture, CallbacksInOrderAndOnStartAfterTheDelay) {
    Linear(1.0f, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart(Record("start"))
        .OnStepComplete(Record("step"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    // The delay ends on this frame, so the start callback fires here and not when the tween is
    // made.
    Seconds(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    // Long enough for both loops. Completing also kills the tween by default, so the kill event
    // follows as the last one.
    Seconds(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
}

TEST_F(TweenFixture, LoopTypesGiveKnownValuesAtKnownTimes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<float, float>> timeline;  // seconds since start, value
    };
    // For a run from 0 to 10 in 1 s: at 1.25 s Restart is a quarter into its second loop, 2.5,
    // while Yoyo is a quarter back from 10, 7.5. Incremental starts each loop where the last one
    // ended, so 2.75 s is 20 + 7.5. Two Yoyo loops end at the start value and three at the far
    // end. Times past the end check that the value stays put.
    const Case cases[] = {
        {LoopType::Restart, 3, {{0.5f, 5.0f}, {1.25f, 2.5f}, {2.5f, 5.0f}, {3.0f, 10.0f}, {4.0f, 10.0f}}},
        {LoopType::Yoyo, 3, {{0.5f, 5.0f}, {1.25f, 7.5f}, {1.75f, 2.5f}, {2.25f, 2.5f}, {3.0f, 10.0f}}},
        {LoopType::Yoyo, 2, {{1.5f, 5.0f}, {2.0f, 0.0f}, {3.0f, 0.0f}}},
        {LoopType::Incremental, 3, {{0.5f, 5.0f}, {1.5f, 15.0f}, {2.75f, 27.5f}, {3.0f, 30.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tweens of the previous case go first, and the value is reset before the new tween
        // can read it as its start.
        KillAll();
        value = 0.0f;
        int steps = 0, completes = 0;
        Linear(10.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        float now = 0.0f;
        for (auto [at, expected] : c.timeline) {
            // The table holds times since the start, but Seconds moves on by a span, so the
            // difference is passed.
            Seconds(at - now);
            now = at;
            EXPECT_NEAR(value, expected, 1e-4f) << "at " << at;
        }
        // Some timelines run on past the end, so this also shows that no further steps are counted
        // after the last loop.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    bool completed = false;
    auto h = Linear(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 10.25 s is 20.5 loops of 0.5 s. After 20 whole ones, an even number, the tween is on its way
    // forward again, half way at 0.5.
    Seconds(10.25f);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(h.CompletedLoops(), 20);
}

TEST_F(TweenFixture, RelativeAndFrom) {
    value = 3.0f;
    // A relative end is added to the start value: 3 + 2 = 5.
    Linear(2.0f, 1.0f).SetRelative();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 5.0f;
    // The number given becomes the start and the present value the end, so this runs from 1 to 5
    // and passes 3 half way.
    Linear(1.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 1.0f);  // jumps to the from value at once
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenFixture, KillWithoutCompletingLeavesTheValueWhereItIs) {
    auto h = Linear(10.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
    Seconds(0.5f);
    // The default leaves the value alone and skips the completion callback, but the kill callback
    // still fires.
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    h.Kill();  // a dead handle does nothing
    h.Complete();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenFixture, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
    // An odd number of Yoyo loops ends at the far value, so completing gives 10; with two loops it
    // would go back to 0.
    auto h = Linear(10.0f, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete(Record("complete"));
    Seconds(0.25f);
    h.Complete();
    // The first call has killed the tween, so this one finds a dead handle and must not fire the
    // callback again.
    h.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(h.IsActive());  // auto-killed
    Seconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));

    // Before its first frame: the start value is read there and then.
    value = 1.0f;
    // Killing with true completes first, even though the 5 s delay has hardly begun: 1 is read as
    // the start and the relative 2 is added.
    Linear(2.0f, 1.0f).SetDelay(5.0f).SetRelative().Kill(true);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenFixture, WithoutAutoKillACompletedTweenCanRestart) {
    int completes = 0;
    auto h = Linear(10.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completes; });
    // Twice the duration. The tween finishes half way through and is kept, which leaves it active
    // and complete but no longer playing.
    Seconds(1.0f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    // Restart writes the start value back at once, before another frame runs.
    h.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Seconds(0.25f);
    // The callback belongs to each run, so the restarted one reports its end too.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenFixture, PauseAndPlay) {
    auto h = Linear(10.0f, 1.0f);
    Seconds(0.25f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // Time spent paused is dropped, not made up later: the run goes on from 2.5, and the elapsed
    // time below counts just the two playing frames.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    h.Play();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(h.Duration(), 1.0f);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeIsFrozen) {
    float scaled = 0.0f;
    Time::SetTimeScale(0.0f);
    // The flag makes this tween use unscaled time, while the one below follows the time scale of
    // 0.
    Linear(1.0f, 1.0f).SetUpdate(true);
    To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_EQ(ActiveTweenCount(), 1);  // the frozen one waits
}

TEST_F(TweenFixture, TimeScaleChangesMidTweenAreHonoured) {
    Linear(1.0f, 1.0f);
    Seconds(0.5f);
    Time::SetTimeScale(0.5f);
    // Half a second at scale 0.5 adds 0.25 to the 0.5 already done.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Time::SetTimeScale(2.0f);
    // One frame of 0.25 s at scale 2 brings 0.5 s, more than the 0.25 s left; the value must stop
    // at 1 rather than run past it.
    Seconds(0.125f * 2.0f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenFixture, KillAndIsTweeningByIdAndTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float other = 0.0f;
    auto byName = Linear(1.0f, 1.0f).SetId("SetTimeScale");
    // Ids may be text or numbers. The string and the 7 name different tweens, and killing by one
    // must leave the other alone.
    auto byNumber = To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetId(7);
    auto onA = DOMoveX(a->transform(), 5.0f, 1.0f);
    auto onB = DOMoveX(b->transform(), 5.0f, 1.0f);
    Seconds(0.25f);
    EXPECT_TRUE(IsTweening("SetTimeScale"));
    EXPECT_TRUE(IsTweening(7));
    EXPECT_TRUE(IsTweening(a->transform()));
    EXPECT_FALSE(IsTweening("other"));
    EXPECT_FALSE(IsTweening(8));
    EXPECT_FALSE(IsTweening(a));  // the game object is not the target, its transform is

    // The return value is the number of tweens that were stopped.
    EXPECT_EQ(Kill("SetTimeScale"), 1);
    EXPECT_FALSE(byName.IsActive());
    EXPECT_TRUE(byNumber.IsActive());
    EXPECT_EQ(Kill(7, true), 1);
    EXPECT_FLOAT_EQ(other, 1.0f);  // completed first
    // Remembered so that the half second below can show the killed tween no longer moves the
    // object.
    const float ax = a->transform()->position().x;
    EXPECT_EQ(Kill(a->transform()), 1);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(a->transform()->position().x, ax);
    EXPECT_FALSE(IsTweening(a->transform()));
    // Only the tween on b is left: it has run 0.75 s of its 1 s, and the other three were killed
    // above.
    EXPECT_EQ(KillAll(), 1);
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenFixture, ATweenWhoseTargetIsFreedStopsSilently) {
    GameObject* go = GameObject::Create("mover");
    Transform* t = go->transform();
    int updates = 0;
    auto h = DOMove(t, Vector3(4, 0, 0), 1.0f)
                 .OnUpdate([&] { ++updates; })
                 .OnComplete(Record("complete"))
                 .OnKill(Record("kill"));
    float fade = 0.0f;
    // The fade writes to a local float, but the last argument ties it to the object, so it has to
    // stop when the object goes.
    DOFade([&] { return fade; }, [&](float v) { fade = v; }, 1.0f, 1.0f, go).OnComplete(Record("fade"));
    Seconds(0.5f);
    EXPECT_EQ(updates, 2);
    // Destroy takes effect at the end of a frame, unlike DestroyImmediate, so one more update is
    // still due.
    Object::Destroy(go);
    Seconds(0.25f);  // the object lives to the end of this frame
    EXPECT_EQ(updates, 3);
    Seconds(1.0f);
    EXPECT_EQ(updates, 3);
    // With its target gone a tween ends without any callback, not even the kill one, since a
    // callback might reach for the lost object.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(ActiveTweenCount(), 0);
    EXPECT_EQ(Kill(t), 0);
}

TEST_F(TweenFixture, ATargetFreedAtOnceMidFrameIsNeverTouchedAgain) {
    GameObject* go = GameObject::Create("mover");
    DOScale(go->transform(), 2.0f, 1.0f).OnComplete(Record("complete"));
    // Another tween frees the object from its callback, before the scale tween runs again.
    Linear(1.0f, 0.5f).OnComplete([go] { Object::DestroyImmediate(go); });
    // The linear tween ends after 0.5 s and frees the object with the scale tween only half done.
    // The rest of the time would expose any later write or completion.
    Seconds(2.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ActiveTweenCount(), 0);

    // Its own loop callback frees it: the next loop must not write to it.
    GameObject* spinner = GameObject::Create("spinner");
    // Four loops of 0.05 s make 0.2 s, less than one frame, so all the loop ends fall into a
    // single step. The object is gone after the first, and the remaining loops must see that
    // inside the same step.
    DOLocalMoveX(spinner->transform(), 1.0f, 0.05f)
        .SetLoops(4)
        .OnStepComplete([spinner] { Object::DestroyImmediate(spinner); })
        .OnComplete(Record("complete"));
    engine.Step();  // one frame crosses every loop
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenFixture, DOTimeScaleOnUnscaledTimeReachesItsEnd) {
    // Unscaled time is needed here: on scaled time the tween would slow itself down as the scale
    // falls and never get to 0.
    DOTimeScale(0.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true).SetId("SetTimeScale");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(IsTweening("SetTimeScale"));

    // Stopped where it stands, a new one starts from the scale reached.
    DOTimeScale(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true).SetId("SetTimeScale");
    // A quarter of the way from 0 to 1, which must then survive the kill.
    Seconds(0.25f);
    Kill("SetTimeScale");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
}

TEST_F(TweenFixture, NumberTweensAndDelayedCalls) {
    std::vector<float> seen;
    Float(10.0f, 20.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    bool called = false;
    // Frozen before the first frame has run, so neither the tween nor the delayed call gets any
    // time from the next step.
    Time::SetTimeScale(0.0f);
    DelayedCall(0.5f, [&] { called = true; });
    Seconds(0.25f);
    EXPECT_FALSE(called);
    Time::SetTimeScale(1.0f);
    // Two frames at normal speed give the delayed call its full 0.5 s; the frozen frame has not
    // counted towards it.
    Seconds(0.5f);
    EXPECT_TRUE(called);
    // The frozen frame still starts it (value 10), then it runs.
    EXPECT_EQ(seen, (std::vector<float>{10.0f, 15.0f, 20.0f}));
}

TEST_F(TweenFixture, CallbacksMayKillAndCreateTweens) {
    float second = 0.0f;
    // The first tween's update removes all the tweens while the engine is still going through
    // them, itself included. The second tween must not be run afterwards from a stale place in
    // that pass.
    Linear(1.0f, 0.5f).OnUpdate([&] { KillAll(); });
    Linear(1.0f, 0.5f).OnComplete([&] {
        To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Seconds(0.25f);
    EXPECT_EQ(ActiveTweenCount(), 0);
    Linear(1.0f, 0.25f).OnComplete([&] {
        To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(second, 0.0f);  // made during the pass: starts next frame
    Seconds(0.25f);
    // One frame of 0.25 s out of 0.5 s: the tween made in the callback got its first time on this
    // frame.
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenFixture, AThrowingCallbackIsLoggedAndOthersRun) {
    LogCapture log;
    float other = 0.0f;
    // Both tweens end on the same frame, so the exception is thrown before the second has been
    // updated. It has to be caught per tween for the rest of the pass to go on.
    Linear(1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f);
    Seconds(0.25f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenFixture, ZeroDurationEndsOnItsFirstFrame) {
    int completes = 0;
    Linear(3.0f, 0.0f).OnComplete([&] { ++completes; });
    // Even with no duration the setter is not called at creation; the value changes on the next
    // frame.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Seconds(0.25f);
    // With a duration of 0 an elapsed share cannot be worked out by division, so the end value has
    // to be reached directly, and the completion still counts once.
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(completes, 1);
}

// A plain TEST, because the fixture would build an engine and the point here is to have none.
TEST(TweenWithoutEngine, ADroppedTweenIsLoggedAndItsHandleIsEmpty) {
    LogCapture log;
    float v = 0.0f;
    // The setter is chained onto an empty handle, so it has to accept one without a tween behind
    // it.
    auto h = To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains("no running engine"));
    // Lookup and kill must also work with no engine: nothing is found and nothing is stopped.
    EXPECT_FALSE(IsTweening(1));
    EXPECT_EQ(KillAll(), 0);
}
