/*
 * Checks how an event copes when its handler list changes under it. The tests add handlers that
 * bump local counters, invoke the event and compare the counters, so a skipped, repeated or early
 * call shows up as a wrong number. Two of them also run an Engine, because there the handler or
 * the event itself belongs to a component that gets freed.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"

using namespace engine;

namespace {
struct Listener {
    int calls = 0;
    // Adds the argument, so with Invoke(1) the total equals the number of runs.
    void On(int v) { calls += v; }
};
class ListenerComponent : public MonoBehaviour {
public:
    int calls = 0;
    void On(int) { ++calls; }
};
}  // namespace

TEST(EventTest, SameHandlerTwiceRunsTwiceAndEachRemoveTakesOne) {
    Event<int> e;
    Listener l;
    e.Add(&l, &Listener::On);
    e.Add(&l, &Listener::On);
    e.Invoke(1);
    EXPECT_EQ(l.calls, 2);
    e.Remove(&l, &Listener::On);
    e.Invoke(1);
    EXPECT_EQ(l.calls, 3);
    e.Remove(&l, &Listener::On);
    e.Remove(&l, &Listener::On);  // removing what is not there is harmless
    e.Invoke(1);
    EXPECT_EQ(l.calls, 3);
}

TEST(EventTest, HandlersMayRemoveThemselvesAndAddOthersDuringDispatch) {
    Event<> e;
    int a = 0, b = 0, late = 0;
    EventToken ta;
    // The handler captures the token by reference, since its value is known only once Add has
    // returned, before the first Invoke.
    ta = e.Add([&] {
        ++a;
        e.Remove(ta);
        e.Add([&] { ++late; });
    });
    e.Add([&] { ++b; });
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(late, 0) << "handlers added during dispatch wait for the next one";
    e.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(late, 1);
}

TEST(EventTest, RemovedLaterHandlerDoesNotRunInTheSameDispatch) {
    Event<> e;
    int second = 0;
    EventToken t2;
    e.Add([&] { e.Remove(t2); });
    // Assigned after the first handler was added, but before Invoke reads it through the
    // reference.
    t2 = e.Add([&] { ++second; });
    e.Invoke();
    EXPECT_EQ(second, 0);
}

TEST(EventTest, FailingHandlerIsLoggedAndOthersRun) {
    Event<> e;
    int ran = 0;
    e.Add([] { throw std::runtime_error("listener broke"); });
    e.Add([&] { ++ran; });
    LogCapture capture;
    e.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains("listener broke"));
}

TEST(EventTest, HandlersOfDestroyedComponentsAreDropped) {
    Engine engine;
    static Event<int> staticEvent;  // outlives scenes
    auto* c = GameObject::Create("l")->AddComponent<ListenerComponent>();
    staticEvent.Add(c, &ListenerComponent::On);
    staticEvent.Invoke(1);
    EXPECT_EQ(c->calls, 1);
    Object::Destroy(c->gameObject());
    engine.Step();
    staticEvent.Invoke(1);  // would crash if it reached the freed component
    EXPECT_EQ(staticEvent.Count(), 0u);
}

namespace {
class Announcer : public MonoBehaviour {
public:
    Event<> fired;
};
}  // namespace

TEST(EventTest, HandlerThatFreesTheEventsOwnerEndsTheDispatch) {
    Engine engine;
    auto* a = GameObject::Create("a")->AddComponent<Announcer>();
    int before = 0, after = 0;
    a->fired.Add([&] { ++before; });
    // Sits between the two counters: one handler has already run when the owner goes, the other
    // must not be reached.
    a->fired.Add([a] { Object::DestroyImmediate(a->gameObject()); });
    a->fired.Add([&] { ++after; });
    a->fired.Invoke();  // the event itself is freed inside this call
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST(EventTest, CopiesHaveTheirOwnHandlers) {
    Event<> original;
    int calls = 0;
    original.Add([&] { ++calls; });
    Event<> copy = original;
    copy.Clear();
    original.Invoke();
    EXPECT_EQ(calls, 1) << "clearing the copy left the original alone";
    // Adding 10 makes a shared list visible: the total would be 12, not 2.
    copy.Add([&] { calls += 10; });
    original.Invoke();
    EXPECT_EQ(calls, 2);
}
