// Callbacks that destroy, deactivate or create objects while the engine is in
// the middle of activating, deactivating or freeing a tree. Run these under
// the address sanitizer: most faults here show up as reads of freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Points at the running test's log, so that scripts can reach it without knowing the fixture.
// While it is null, callbacks record nothing.
std::vector<std::string>* gLog = nullptr;

// A script whose callbacks are set by the test.
class Scripted : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Scripted>& d) { d.Name("Scripted"); }
    std::string label = "s";
    // On an active object Awake and OnEnable run inside AddComponent, before a test can set these.
    // A test that needs onAwake must add the script to an inactive object and activate it later.
    std::function<void(Scripted&)> onAwake, onEnable, onDisable, onDestroy, onUpdate;
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }
    void Update() override { Run("Update", onUpdate); }

private:
    // Records the call first, because the label may be gone once the callback has run. Nothing
    // here touches the object after the callback returns.
    void Run(const char* what, const std::function<void(Scripted&)>& fn) {
        if (gLog) gLog->push_back(label + ":" + what);
        if (fn) {
            auto copy = fn;  // the callback may free this object
            copy(*this);
        }
    }
};

struct ReentryFixture : ::testing::Test {
    Engine engine{EngineOptions{0.02f}};
    std::vector<std::string> log;
    void SetUp() override {
        gLog = &log;
        ComponentRegistry::Instance().Register<Scripted>();
    }
    // Members are destroyed in reverse order, so the log dies before the engine. Scripts freed
    // with the engine would otherwise write into a dead vector.
    void TearDown() override { gLog = nullptr; }
    // Returns null when the component did not survive its own Awake. The label is set only after
    // AddComponent returns, so on an active object the first Awake and OnEnable are logged under
    // the default "s".
    Scripted* Add(GameObject* go, const std::string& label) {
        auto* s = go->AddComponent<Scripted>();
        if (s) s->label = label;
        return s;
    }
    // Counts exact matches of "label:callback", such as "a:Awake".
    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

}  // namespace

// Freeing a tree must not bring its children back to life on the way out.
TEST_F(ReentryFixture, DestroyImmediateOfAParentDoesNotReEnableItsChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    Add(child, "c");
    // Drops the Awake and OnEnable from setup, so the exact comparison below would show any
    // further OnEnable.
    log.clear();
    Object::DestroyImmediate(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
    // A frame after the free would expose a script still queued for Start or Update.
    engine.Step();
}

TEST_F(ReentryFixture, FreeingAnInactiveTreeWakesNothing) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject*)> free;
    };
    const Case cases[] = {
        {"destroy now", [](Engine&, GameObject* go) { Object::DestroyImmediate(go); }},
        {"destroy at frame end", [](Engine&, GameObject* go) { Object::Destroy(go); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        // Deactivated before the script is added, so Awake is put off. A script that never woke
        // must not hear OnDisable or OnDestroy either, which is why the whole log stays empty.
        parent->SetActive(false);
        GameObject* child = GameObject::Create("child", parent->transform());
        Add(child, "never");  // never active: never awoken
        c.free(engine, parent);
        engine.RunFrames(2);  // would run Start/Update through a freed script
        EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    }
}

TEST_F(ReentryFixture, EngineTeardownWakesNothing) {
    {
        // A second engine in its own block: leaving the block runs the teardown under test, while
        // the fixture's log lives on to be read.
        Engine inner{EngineOptions{0.02f}};
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        Add(child, "c");
        parent->SetActive(false);
        GameObject* sleeper = GameObject::Create("sleeper", parent->transform());
        Add(sleeper, "z");
        // Clears what the child heard during setup, including its OnDisable, and leaves only the
        // teardown to compare.
        log.clear();
    }
    // The child already heard OnDisable when its parent went inactive: it only
    // hears OnDestroy; the sleeper never woke and hears nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDestroy"}));
}

namespace {
struct SelfDestroying : MonoBehaviour {
    // Frees the component while its own Awake is still running, so nothing may follow this call
    // that uses the object.
    void Awake() override { Object::DestroyImmediate(gameObject()); }
};
}  // namespace

TEST_F(ReentryFixture, AwakeThatDestroysItsObjectAtOnceEndsAddComponent) {
    GameObject* doomed = GameObject::Create("doomed");
    Ref<GameObject> ref(doomed);
    // The pointer would dangle, so AddComponent has to notice the loss and return null.
    EXPECT_EQ(doomed->AddComponent<SelfDestroying>(), nullptr) << "the component went with its object";
    EXPECT_FALSE(ref);
    engine.Step();
}

// Wakes a tree of three objects in which the first script frees something on waking: itself, a
// neighbour or an object above it. The walk over components and children must cope with its lists
// shrinking.
TEST_F(ReentryFixture, ActivationSurvivesCallbacksThatDestroyAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Scripted&)> onAwake;
    };
    const Case cases[] = {
        {"its own object", [](Scripted& s) { Object::DestroyImmediate(s.gameObject()); }},
        {"itself", [](Scripted& s) { Object::DestroyImmediate(&s); }},
        {"the next component",
         [](Scripted& s) { Object::DestroyImmediate(s.gameObject()->components().back().get()); }},
        {"a sibling object",
         [](Scripted& s) {
             // The last child of the root is "third", at index 3 - 1 = 2, an object that the
             // activation has yet to reach.
             Transform* parent = s.transform()->parent();
             Object::DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
         }},
        {"its parent", [](Scripted& s) { Object::DestroyImmediate(s.transform()->parent()->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        GameObject* root = GameObject::Create("root");
        // Keeps the scripts asleep while the tree is built, so onAwake is in place before Awake
        // runs and Add cannot return null.
        root->SetActive(false);
        GameObject* first = GameObject::Create("first", root->transform());
        Add(first, "a")->onAwake = c.onAwake;
        Add(first, "b");
        GameObject* second = GameObject::Create("second", root->transform());
        Add(second, "x");
        GameObject* third = GameObject::Create("third", root->transform());
        Add(third, "y");
        // One case frees the root itself, so the raw pointer must not be used after activation.
        // The handle tells whether it is still there.
        Ref<GameObject> rootRef(root);
        root->SetActive(true);
        engine.RunFrames(2);
        EXPECT_EQ(Count("a:Awake"), 1);
        // Zero is allowed, because some cases free "b" or its whole object before its turn comes.
        EXPECT_LE(Count("b:Awake"), 1);
        // Every survivor is fully active.
        if (rootRef)
            for (Scripted* s : rootRef->GetComponentsInChildren<Scripted>(true)) {
                EXPECT_TRUE(s->gameObject()->activeInHierarchy()) << s->label;
                EXPECT_TRUE(s->onEnableCalled()) << s->label;
            }
        // Removes what is left, so the next case starts without a second "root".
        if (rootRef) Object::DestroyImmediate(rootRef.get());
    }
}

// Each callback frees part of a tree that is already being freed. However the two requests
// overlap, every script must hear OnDisable once and OnDestroy once.
TEST_F(ReentryFixture, DestroyCallbacksThatDestroyPartsOfTheDyingTreeAtOnce) {
    struct Case {
        const char* what;
        bool inOnDisable;
        std::function<void(Scripted&)> fn;
    };
    auto child = [](Scripted& s) {
        // GetChild(0) needs a child, and the tree may have lost it by the time the callback runs.
        if (s.transform()->childCount() > 0) Object::DestroyImmediate(s.transform()->GetChild(0)->gameObject());
    };
    auto self = [](Scripted& s) { Object::DestroyImmediate(&s); };
    // The last component on the root is "b", which is added after "a".
    auto sibling = [](Scripted& s) { Object::DestroyImmediate(s.gameObject()->components().back().get()); };
    auto object = [](Scripted& s) { Object::DestroyImmediate(s.gameObject()); };
    const Case cases[] = {
        {"OnDestroy frees a child", false, child}, {"OnDisable frees a child", true, child},
        {"OnDestroy frees itself", false, self},   {"OnDisable frees itself", true, self},
        {"OnDestroy frees the next component", false, sibling},
        {"OnDestroy frees its object", false, object}, {"OnDisable frees its object", true, object},
    };
    // Seven cases run both at once and at the end of the frame, which makes 14 runs.
    for (bool deferred : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (deferred ? " (end of frame)" : " (at once)"));
            log.clear();
            GameObject* root = GameObject::Create("root");
            // Setting the callback after Add is early enough here, as OnDisable and OnDestroy come
            // only with the destruction below.
            Scripted* a = Add(root, "a");
            (c.inOnDisable ? a->onDisable : a->onDestroy) = c.fn;
            Add(root, "b");
            GameObject* kid = GameObject::Create("kid", root->transform());
            Add(kid, "k");
            if (deferred) {
                Object::Destroy(root);
                engine.Step();
            } else {
                Object::DestroyImmediate(root);
            }
            engine.Step();
            for (const char* label : {"a", "b", "k"}) {
                // A count of 2 would mean that the nested and the outer destruction both handled
                // the script, and 0 that one left it to the other.
                EXPECT_EQ(Count(std::string(label) + ":OnDestroy"), 1) << label;
                EXPECT_EQ(Count(std::string(label) + ":OnDisable"), 1) << label;
            }
            EXPECT_EQ(GameObject::Find("kid"), nullptr);
        }
    }
}

TEST_F(ReentryFixture, ComponentFreeingItselfFromItsOwnOnDisableGoesOnce) {
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "end of frame" : "at once");
        log.clear();
        GameObject* go = GameObject::Create("a");
        Scripted* s = Add(go, "s");
        // Destroying the component calls OnDisable, which asks for the same destruction again
        // while the first is under way.
        s->onDisable = [](Scripted& self) { Object::DestroyImmediate(&self); };
        if (deferred) {
            Object::Destroy(s);
        } else {
            Object::DestroyImmediate(s);
        }
        engine.Step();
        EXPECT_EQ(Count("s:OnDisable"), 1);
        EXPECT_EQ(Count("s:OnDestroy"), 1);
        // The object outlives its script and must no longer list it.
        EXPECT_EQ(go->GetComponent<Scripted>(), nullptr);
        Object::DestroyImmediate(go);
    }
}

// An object keeps its transform for life. The request is logged and has no other effect: no
// destroying mark, a valid handle and an object that can still be found after a frame.
TEST_F(ReentryFixture, DestroyingATransformIsRefusedAndLeavesItUsable) {
    GameObject* go = GameObject::Create("a");
    LogCapture capture;
    Object::Destroy(go->transform());
    EXPECT_TRUE(capture.Contains("transform"));
    EXPECT_FALSE(go->transform()->IsDestroying());
    EXPECT_TRUE(Ref<Transform>(go->transform()).IsValid());
    engine.Step();
    EXPECT_EQ(GameObject::Find("a"), go);
}

TEST_F(ReentryFixture, MessageReceiverThatFreesItsObjectAtOnce) {
    GameObject* go = GameObject::Create("target");
    auto* first = Add(go, "first");
    // Captures the object pointer by value, so the receiver does not need its own script to find
    // what to free.
    first->RegisterMethod("Hit", [go] { Object::DestroyImmediate(go); });
    auto* second = Add(go, "second");
    int secondHits = 0;
    second->RegisterMethod("Hit", [&secondHits] { ++secondHits; });
    go->SendMessage("Hit");
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    // The counter lives in the test, so it can be read after the second script is gone. Delivery
    // must stop, not go on to a freed receiver.
    EXPECT_EQ(secondHits, 0);
}

TEST_F(ReentryFixture, ScriptThatFreesItselfAndThenFailsIsLoggedSafely) {
    GameObject* go = GameObject::Create("doomed");
    // By the time of the throw the script no longer exists, so the engine has to report the
    // failure without reading the script. The lambda itself is still alive, because Run calls a
    // copy of it.
    Add(go, "s")->onUpdate = [](Scripted& s) {
        Object::DestroyImmediate(s.gameObject());
        throw std::runtime_error("after the fall");
    };
    LogCapture capture;
    engine.Step();
    EXPECT_TRUE(capture.Contains("after the fall"));
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}
