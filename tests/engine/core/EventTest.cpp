/*
 * Checks how an event keeps and calls its handlers: duplicates, changes to the list during
 * dispatch, handlers that throw, and components destroyed while still subscribed. Handlers count
 * their calls, and the tests compare those counts after each Invoke.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"

using namespace engine;

namespace {
struct Listener {
    int calls = 0;
    // Adds the argument, so the total equals the number of calls only because the test passes 1.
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
    // The handler captures ta by reference, since the token is assigned only after Add returns. It
    // must be set before the first Invoke.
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
    // This handler runs first and removes the next one before its turn, so the dispatch must
    // notice removals as it goes.
    e.Add([&] { e.Remove(t2); });
    t2 = e.Add([&] { ++second; });
    e.Invoke();
    EXPECT_EQ(second, 0);
}

TEST(EventTest, FailingHandlerIsLoggedAndOthersRun) {
    Event<> e;
    int ran = 0;
    e.Add([] { throw std::runtime_error("listener broke"); });
    e.Add([&] { ++ran; });
    // Starts before Invoke so that the logged exception text can be checked.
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
    // The frame lets Destroy take effect, so c must not be used after it.
    engine.Step();
    staticEvent.Invoke(1);  // would crash if it reached the freed component
    EXPECT_EQ(staticEvent.Count(), 0u);
}
