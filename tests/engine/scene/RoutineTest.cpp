/*
 * Steps a small engine by hand and checks in which frame coroutines and delayed calls go on, and
 * when they must stop for good. Runner's routines append a line to its log at each stage, often
 * with the frame number, so a test compares that log after a known number of steps. StartCoroutine
 * runs a routine up to its first wait before it returns; later stages need a Step. The other
 * components cover starts from Update, routines that stop themselves or free their owner, and
 * routines begun while their owner is going away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"

using namespace engine;

namespace {

class Runner : public MonoBehaviour {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Must be set before Op starts and left in place until it ends, because Op reads it again
    // after the wait.
    std::shared_ptr<AsyncOperation> op;

    Coroutine Seconds(float s) {
        log.push_back("begin");
        co_await WaitForSeconds(s);
        // With frames of 0.1 s, a wait of 0.25 s is still short after two frames (0.2) and over in
        // the third (0.3), so a start in frame 0 logs "after 3".
        log.push_back("after " + std::to_string(Time::frameCount()));
    }
    Coroutine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Coroutine Frames() {
        log.push_back("f" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("f" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("f" + std::to_string(Time::frameCount()));
    }
    Coroutine Child() {
        log.push_back("child start");
        co_await NextFrame();
        log.push_back("child end");
    }
    Coroutine Parent() {
        log.push_back("parent start");
        // The child runs to its own first wait as part of this await, so "child start" is logged
        // before StartCoroutine returns for the parent.
        co_await Child();
        log.push_back("parent end");
    }
    Coroutine Until() {
        // The lambda reads the flag through this, so a change made after the start is seen; it
        // also means the predicate needs a live component.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Coroutine Op() {
        co_await Await(op);
        // A failed operation ends the wait just as a finished one does, so the outcome has to be
        // asked for here.
        log.push_back(op->failed() ? "op failed" : "op done");
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof");
    }
    Coroutine Fixed() {
        co_await WaitForFixedUpdate();
        log.push_back("fixed");
    }
    void Awake() override {
        // Ties the string "Ping" to a callable; Invoke, IsInvoking and CancelInvoke work with that
        // string alone.
        RegisterMethod("Ping", [this] { log.push_back("ping " + std::to_string(Time::frameCount())); });
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own engine at frame
// 0 and an empty log. The engine owns the object behind r, which dangles once a test destroys it.
struct RoutineFixture : ::testing::Test {
    Engine engine{EngineOptions{0.1f}};
    Runner* r = nullptr;
    void SetUp() override { r = GameObject::Create("runner")->AddComponent<Runner>(); }
    bool Has(const std::string& s) const { return std::find(r->log.begin(), r->log.end(), s) != r->log.end(); }
};

}  // namespace

TEST_F(RoutineFixture, RunsToFirstSuspensionAtOnceThenEachFrame) {
    r->StartCoroutine(r->Frames());
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0"}));
    engine.Step();
    engine.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0", "f1", "f2"}));
}

TEST_F(RoutineFixture, SecondsFollowScaledTimeAndFreezeAtTimeScaleZero) {
    r->StartCoroutine(r->Seconds(0.25f));
    r->StartCoroutine(r->Realtime(0.25f));
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10);
    // Unfrozen, 0.25 s would be over in frame 3. Ten frozen frames add nothing to scaled time,
    // then three at full scale bring it to 0.3, hence "after 13" below.
    EXPECT_FALSE(Has("after 3")) << "scaled wait must not end while time is frozen";
    EXPECT_TRUE(Has("real"));
    Time::SetTimeScale(1.0f);
    engine.RunFrames(3);
    EXPECT_EQ(r->log.back(), "after 13");
}

TEST_F(RoutineFixture, AwaitingARoutineWaitsForItsEnd) {
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent start", "child start"}));
    // Two steps leave room for the parent to go on either in the frame its child ends or in the
    // next; only the order is fixed here.
    engine.Step();
    engine.Step();
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineFixture, PredicatesOperationsEndOfFrameAndFixedStep) {
    r->op = std::make_shared<AsyncOperation>();
    r->StartCoroutine(r->Until());
    r->StartCoroutine(r->Op());
    r->StartCoroutine(r->EndOfFrame());
    r->StartCoroutine(r->Fixed());
    engine.Step();
    // One frame contains both a fixed step and an end of frame, while the flag and the operation
    // are still untouched.
    EXPECT_TRUE(Has("eof"));
    EXPECT_TRUE(Has("fixed"));
    EXPECT_FALSE(Has("until"));
    r->flag = true;
    r->op->Fail("boom");
    engine.Step();
    EXPECT_TRUE(Has("until"));
    EXPECT_TRUE(Has("op failed"));
}

TEST_F(RoutineFixture, RoutinesEndWithTheirOwnerOrItsDeactivation) {
    r->StartCoroutine(r->Frames());
    // Switching off ends a routine and does not pause it: the object is active again before the
    // next frame, yet "f1" must never appear.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0"}));

    // This wait is shorter than one 0.1 s frame, so it would come due within the three frames
    // below if it were not dropped with its owner.
    r->StartCoroutine(r->Seconds(0.05f));
    Object::Destroy(r->gameObject());
    engine.RunFrames(3);  // must not resume into a freed object
    // The log went away with the component, so the count of running routines is checked instead.
    EXPECT_EQ(engine.coroutines().Count(), 0u);
}

TEST_F(RoutineFixture, StopCoroutineEndsOnlyThatRoutine) {
    auto a = r->StartCoroutine(r->Frames());
    r->StartCoroutine(r->Until());
    r->StopCoroutine(a);
    r->flag = true;
    // Two frames would also have added "f1" and "f2" had the first routine gone on.
    engine.RunFrames(2);
    EXPECT_EQ(r->log, (std::vector<std::string>{"f0", "until"}));
}

TEST_F(RoutineFixture, InvokeByNameOnScaledTime) {
    r->Invoke("Ping", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    engine.RunFrames(2);
    EXPECT_TRUE(r->log.empty());
    engine.RunFrames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"ping 3"}));
    EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(RoutineFixture, InvokeRepeatingUntilCancelledAndUnknownNamesLogged) {
    r->InvokeRepeating("Ping", 0.1f, 0.2f);
    engine.RunFrames(5);  // t = 0.1, 0.3, 0.5
    EXPECT_EQ(r->log.size(), 3u);
    r->CancelInvoke("Ping");
    engine.RunFrames(5);
    EXPECT_EQ(r->log.size(), 3u);

    // Capturing starts before the call, so the message is caught whether it is written at once or
    // when the delay runs out.
    LogCapture capture;
    r->Invoke("Missing", 0.0f);
    engine.Step();
    EXPECT_TRUE(capture.Contains("Missing"));
}

TEST_F(RoutineFixture, InvokeStopsWhenOwnerDestroyedAndFreezesAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    r->Invoke("Ping", 0.1f);
    engine.RunFrames(5);
    EXPECT_TRUE(r->log.empty());
    Time::SetTimeScale(1.0f);
    Object::Destroy(r->gameObject());
    engine.RunFrames(5);
    // The log can't be read after the destroy; getting through the frames without touching the
    // freed component is the check.
    SUCCEED();
}

namespace {
// Starts a one-frame routine from Update on a few frames in a row.
class FrameStarter : public MonoBehaviour {
public:
    std::vector<std::pair<int, int>> spans;  // (started, resumed) frame numbers
    int toStart = 4;
    void Update() override {
        // The first four updates start a routine; afterwards the counter just runs on below zero.
        if (toStart-- > 0) StartCoroutine(OneFrame());
    }
    Coroutine OneFrame() {
        // Runs inside StartCoroutine, before any wait, so it records the frame of the Update that
        // made the start.
        int started = Time::frameCount();
        co_await NextFrame();
        spans.emplace_back(started, Time::frameCount());
    }
};
}  // namespace

// Frames without a fixed step (short frames, frozen time) are frames too.
TEST(RoutineFrameTest, NextFrameStartedInUpdateResumesOnTheFollowingFrame) {
    struct Case {
        const char* what;
        float frameDelta;
        float timeScale;
    };
    const Case cases[] = {{"fixed step every frame", 0.05f, 1.0f},
                          {"fixed step every other frame", 0.01f, 1.0f},
                          {"time frozen", 0.02f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case restarts the frame count and the clock; the time scale is set
        // after it is built.
        Engine engine{EngineOptions{c.frameDelta}};
        Time::SetTimeScale(c.timeScale);
        auto* s = GameObject::Create("s")->AddComponent<FrameStarter>();
        engine.RunFrames(8);
        ASSERT_EQ(s->spans.size(), 4u);
        for (auto [started, resumed] : s->spans) EXPECT_EQ(resumed, started + 1) << "started on " << started;
    }
}

namespace {
class SelfEnding : public MonoBehaviour {
public:
    int steps = 0;
    CoroutineHandle handle;
    Coroutine StopsItself() {
        ++steps;
        co_await NextFrame();
        ++steps;
        // The handle is already filled in, because StartCoroutine returned it before this second
        // stage could run. Stopping does not cut the body short here: it runs on to the next
        // co_await and is dropped there.
        StopCoroutine(handle);
        co_await NextFrame();
        ++steps;  // never reached
    }
    // Static, with the counter passed in from outside, so that nothing after the destroy reaches
    // into the freed component.
    static Coroutine FreesOwner(GameObject* owner, int* steps) {
        ++*steps;
        Object::DestroyImmediate(owner);
        co_await NextFrame();
        ++*steps;  // never reached
    }
    Coroutine Forever() {
        for (;;) co_await NextFrame();
    }
};
}  // namespace

TEST_F(RoutineFixture, RoutineMayStopItselfOrFreeItsOwner) {
    auto* s = GameObject::Create("s")->AddComponent<SelfEnding>();
    engine.Step();
    s->handle = s->StartCoroutine(s->StopsItself());
    engine.RunFrames(3);
    EXPECT_EQ(s->steps, 2);
    EXPECT_FALSE(engine.coroutines().IsRunning(s->handle));

    int steps = 0;
    s->StartCoroutine(s->Forever());
    // The owner is freed while this call is still running, so s must not be used from here on.
    // Forever is a second routine of the same owner and has to go too.
    s->StartCoroutine(SelfEnding::FreesOwner(s->gameObject(), &steps));
    engine.RunFrames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(GameObject::Find("s"), nullptr);
    EXPECT_EQ(engine.coroutines().Count(), 0u);
}

namespace {
// Tries to keep working while it is being switched off or destroyed.
class LastGasp : public MonoBehaviour {
public:
    // Points to a counter outside the component, so a test can still read it when the component is
    // gone.
    int* resumes = nullptr;
    void OnDisable() override { StartCoroutine(Tick()); }
    void OnDestroy() override { StartCoroutine(Tick()); }
    Coroutine Tick() {
        for (;;) {
            co_await NextFrame();
            ++*resumes;
        }
    }
};
}  // namespace

TEST(RoutineEndTest, RoutinesStartedWhileGoingAwayDoNotOutliveTheirOwner) {
    struct Case {
        const char* what;
        std::function<void(LastGasp*)> end;
    };
    const Case cases[] = {
        {"object destroyed", [](LastGasp* g) { Object::Destroy(g->gameObject()); }},
        {"object destroyed at once", [](LastGasp* g) { Object::DestroyImmediate(g->gameObject()); }},
        {"component destroyed", [](LastGasp* g) { Object::Destroy(g); }},
        {"component destroyed at once", [](LastGasp* g) { Object::DestroyImmediate(g); }},
        {"object deactivated", [](LastGasp* g) { g->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine{EngineOptions{0.02f}};
        LogCapture quiet;
        int resumes = 0;
        auto* g = GameObject::Create("g")->AddComponent<LastGasp>();
        g->resumes = &resumes;
        engine.Step();
        c.end(g);
        // A Tick that survived would raise the counter during these frames; a zero shows that none
        // was resumed, and the count that none is left waiting.
        engine.RunFrames(3);
        EXPECT_EQ(resumes, 0);
        EXPECT_EQ(engine.coroutines().Count(), 0u);
    }
}
