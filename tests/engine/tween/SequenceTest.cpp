/*
 * Checks how a sequence places child tweens, intervals and callbacks on one timeline and plays
 * them as a unit. The tests build a sequence from linear tweens on the fixture's floats, step the
 * engine in quarter seconds and compare the floats and the recorded event names with hand-computed
 * times. A sequence takes in tweens that have not yet run and must be put together before its own
 * first frame. From then on its loops, ease, kill and time source govern the children.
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

struct SequenceFixture : ::testing::Test {
    Engine engine{EngineOptions{0.25f}};
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> events;

    // The tween holds a reference to v, not a copy, so v must outlive it. Linear easing makes the
    // value follow the elapsed share directly, which keeps the expected numbers easy to work out.
    static TweenHandle Move(float& v, float end, float duration) {
        return To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
    }
    void Frame() { engine.Step(); }
    void Frames(int n) { engine.RunFrames(n); }
    // The label is captured by value because the argument is often a temporary, gone long before
    // the callback fires.
    Tween::Callback Record(const std::string& what) {
        return [this, what] { events.push_back(what); };
    }
};

}  // namespace

TEST_F(SequenceFixture, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    auto seq = Sequence()
                   .Append(Move(x, 1.0f, 1.0f))             // [0, 1]
                   .Join(Move(y, 2.0f, 0.5f))               // [0, 0.5]
                   .Insert(0.25f, Move(z, 1.0f, 0.5f))      // [0.25, 0.75]
                   .AppendInterval(0.5f)                    // [1, 1.5]
                   .AppendCallback(Record("cb"))            // 1.5
                   .Append(Move(x, 3.0f, 0.5f))             // [1.5, 2], from wherever x is at 1.5
                   .InsertCallback(0.5f, Record("half"))
                   .OnComplete(Record("done"));
    // Only the appended parts add length: 1 + 0.5 + 0.5 = 2. The joined and inserted tweens end
    // inside the first second and do not extend it.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    Frame();  // 0.25
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // z begins at exactly 0.25, so on this frame its progress is still 0.
    EXPECT_FLOAT_EQ(z, 0.0f);
    EXPECT_TRUE(events.empty());
    Frame();  // 0.5
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"half"}));
    Frame();  // 0.75
    EXPECT_FLOAT_EQ(z, 1.0f);
    Frame();  // 1.0
    EXPECT_FLOAT_EQ(x, 1.0f);
    x = 10.0f;  // moved by someone else during the interval
    Frame();    // 1.25
    EXPECT_EQ(events.size(), 1u);
    Frame();  // 1.5: the callback, and the last tween reads its start now
    EXPECT_EQ(events, (std::vector<std::string>{"half", "cb"}));
    EXPECT_FLOAT_EQ(x, 10.0f);
    Frame();  // 1.75
    // Half way from the 10 it found at 1.5 to its end of 3: 10 - 7 * 0.5 = 6.5. A start value read
    // when the sequence was built would give another number.
    EXPECT_FLOAT_EQ(x, 6.5f);
    Frame();  // 2.0
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"half", "cb", "done"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(SequenceFixture, PrependIntervalShiftsEverything) {
    // The interval is put in last but goes to the front, so both the tween and the callback at 0
    // move to 0.5.
    Sequence().Append(Move(x, 1.0f, 0.5f)).InsertCallback(0.0f, Record("first")).PrependInterval(0.5f);
    Frame();
    EXPECT_TRUE(events.empty());
    Frame();  // 0.5: where the callback and the tween now begin
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(SequenceFixture, RestartLoopsReplayChildrenAndCallbacks) {
    int steps = 0;
    Sequence()
        .Append(Move(x, 1.0f, 0.5f))
        .AppendCallback(Record("cb"))
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; })
        .OnComplete(Record("done"));
    Frame();
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frame();  // 0.5: end of the first loop, and at once the start of the second
    EXPECT_EQ(events, (std::vector<std::string>{"cb"}));
    // The frame falls right on the loop border: x reaches 1, the callback fires, and the second
    // loop rewinds x to 0 with no time left over to move it.
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frame();
    // After the last loop there is no rewind, so x keeps its end value.
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb", "cb", "done"}));
    EXPECT_EQ(steps, 2);
}

TEST_F(SequenceFixture, YoyoLoopsPlayTheTimelineBackwards) {
    auto seq = Sequence().Append(Move(x, 1.0f, 1.0f)).InsertCallback(0.25f, Record("cb")).SetLoops(2, LoopType::Yoyo);
    Frame();
    EXPECT_EQ(events.size(), 1u);
    Frames(3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    // At 1.5 s the timeline has run 1 s forward and 0.5 s back, so it stands at 0.5, still after
    // the callback's place at 0.25.
    Frames(2);  // 1.5: half way back
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    // 2 - 1.75 = 0.25, the callback's position seen from the way back.
    Frame();  // 1.75: passes the callback again on the way back
    EXPECT_EQ(events.size(), 2u);
    Frame();
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceFixture, EndlessLoopingChildCountsOnceAndEaseBendsTheTimeline) {
    auto seq = Sequence().Append(Move(x, 1.0f, 0.5f).SetLoops(-1)).Append(Move(y, 1.0f, 0.5f));
    // An endless child would give the sequence no end, so it is taken as a single loop: 0.5 + 0.5
    // = 1.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);

    x = 0.0f;
    Sequence().Append(Move(x, 1.0f, 1.0f)).SetEase(Ease::InQuad);
    // The ease acts on the sequence's position, not on the child: half the time gives 0.5^2 = 0.25
    // of the timeline, and the linear child shows that as x = 0.25.
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceFixture, KillStopsEveryChildWhereItIs) {
    auto seq = Sequence().Append(Move(x, 1.0f, 1.0f)).Join(Move(y, 1.0f, 1.0f)).OnComplete(Record("done"));
    Frames(2);
    seq.Kill();
    // Twice the time that was left, so a child that had gone on by itself would show up in the
    // values below.
    Frames(4);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_TRUE(events.empty());

    auto again = Sequence().Append(Move(x, 2.0f, 1.0f)).AppendCallback(Record("cb")).OnComplete(Record("done"));
    Frame();
    // Completing runs over the rest of the timeline, so the callback at its end still fires, and
    // does so before the completion callback.
    again.Complete();
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb", "done"}));
}

TEST_F(SequenceFixture, OnlyFreshTweensJoinAndOnlyBeforeTheFirstFrame) {
    LogCapture log;
    auto running = Move(x, 1.0f, 1.0f);
    Frame();
    // A tween that has already had a frame is refused with a log message rather than an exception.
    // The sequence stays empty, hence the duration of 0, and the tween keeps running alone.
    auto seq = Sequence().Append(running);
    EXPECT_TRUE(log.Contains("already run"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
    EXPECT_TRUE(running.IsActive());  // still its own tween

    auto child = Move(y, 1.0f, 1.0f);
    auto first = Sequence().Append(child);
    // A child can have just one owner; this second sequence is refused and the first one keeps it.
    Sequence().Append(child);
    EXPECT_TRUE(log.Contains("already in a sequence"));
    Frame();
    // The sequence has had its first frame, so its timeline is closed to new parts.
    first.Append(Move(z, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("already running"));
    child.Kill();  // children follow their sequence
    EXPECT_TRUE(log.Contains("controlled by its sequence"));
    // With the frame before, y has had four quarter seconds and ends at 1 in spite of the Kill. z
    // was made one frame later and has had three, hence 0.75.
    Frames(3);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, 0.75f);  // refused by the sequence, it plays on its own
}

TEST_F(SequenceFixture, AChildWhoseTargetIsFreedDropsOutAndTheRestPlaysOn) {
    GameObject* go = GameObject::Create("box");
    bool moverDone = false;
    Sequence()
        .Append(DOMoveX(go->transform(), 4.0f, 1.0f).OnComplete([&] { moverDone = true; }))
        .Join(Move(x, 1.0f, 1.0f))
        .OnComplete(Record("done"));
    Frame();
    // Freed between two frames, after the child has started, so the sequence has to notice the
    // loss in the middle of its run.
    Object::DestroyImmediate(go);
    // Three more frames take the sequence to its full second; it completes although one child is
    // gone, and that child's own completion callback stays silent.
    Frames(3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FALSE(moverDone);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceFixture, UnscaledSequenceRunsWhileTimeIsFrozen) {
    Time::SetTimeScale(0.0f);
    // The flag is set on the sequence and the child follows it. After 0.5 s of unscaled time the
    // 0.25 s interval is over and the tween is half way.
    Sequence().AppendInterval(0.25f).Append(Move(x, 1.0f, 0.5f)).SetUpdate(true);
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Sequence().Append(Move(y, 1.0f, 0.5f));
    Frames(2);
    // Without the flag a sequence lives on scaled time, which stands still here.
    EXPECT_FLOAT_EQ(y, 0.0f);
}
