/*
 * Follows scene objects through creation, activation, copying, reparenting and destruction, and
 * checks hooks that change the hook list while it runs. The tests build small trees, step the
 * engine in frames of 0.02 s and compare the recorded callbacks with the expected order. Ref
 * handles show whether an object still exists, since they turn false once it is freed. Tracer
 * scripts write through a global pointer that the fixture sets up and clears, so they record only
 * while a test is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Lets Tracer scripts reach the trace of the running test. Null means that nothing is recorded.
std::vector<std::string>* gTrace = nullptr;

class Tracer : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Tracer>& d) { d.Name("Tracer"); }
    // Set by tests after AddComponent, so the Awake and OnEnable of an active object still appear
    // under "t".
    std::string label = "t";
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    // Entries have the form "label:callback", such as "c:Update", and tests match them exactly.
    void Log(const std::string& what) {
        if (gTrace) gTrace->push_back(label + ":" + what);
    }
};

// Gives copying something to remap: handles that can point outside the tree, to another part of it
// or back to this component, beside a plain value.
class Holder : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Holder>& d) { d.Name("Holder"); }
    Ref<GameObject> target;
    Ref<Transform> child;
    Ref<Holder> self;
    int value = 0;
};

struct CoreFixture : ::testing::Test {
    // A frame lasts as long as one fixed step, so tests can expect one FixedUpdate per frame.
    Engine engine{EngineOptions{0.02f}};
    std::vector<std::string> trace;
    void SetUp() override {
        gTrace = &trace;
        ComponentRegistry::Instance().Register<Tracer>();
        ComponentRegistry::Instance().Register<Holder>();
    }
    // The trace is destroyed before the engine, as members go in reverse order. Scripts freed
    // during engine teardown must therefore find a null pointer.
    void TearDown() override { gTrace = nullptr; }
};

}  // namespace

TEST_F(CoreFixture, CreationStepsRunInsideAddComponentAndStartBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Tracer>();
    // Both steps have run by the time AddComponent returns. Start waits for the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
    trace.clear();
    engine.Step();  // 0.02 s: exactly one fixed step
    EXPECT_EQ(trace, (std::vector<std::string>{"t:Start", "t:FixedUpdate", "t:Update", "t:LateUpdate"}));
}

TEST_F(CoreFixture, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Tracer>();
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
    go->SetActive(false);
    // The second SetActive(true) is not tested here; only the last entry matters, because the
    // exact order was compared above.
    EXPECT_EQ(trace.back(), "t:OnDisable");
}

TEST_F(CoreFixture, DestroyTakesEffectAtEndOfFrameAndChildrenGoToo) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* t = child->AddComponent<Tracer>();
    t->label = "c";
    Ref<GameObject> parentRef(parent);
    Ref<Tracer> childTracer(t);
    trace.clear();
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still exists this frame
    EXPECT_TRUE(childTracer);
    // Only the parent was destroyed, yet the mark already covers the components of its children,
    // before anything is freed.
    EXPECT_TRUE(childTracer->IsDestroying());
    engine.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childTracer);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c:OnDestroy"), 1);
    // Destroyed before its first frame: no Start, no Update.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "c:Update"), 0);
}

// Four frames make 0.08 s, short of the 0.1 s delay. Fifty frames at time scale 0 add nothing, and
// two more at scale 1 bring the total to 0.12 s, so the object goes.
TEST_F(CoreFixture, DelayedDestroyUsesScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.1f);
    engine.RunFrames(4);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(50);
    EXPECT_TRUE(ref);
    // The scale is static and so outlasts this test's objects. Restoring it lets the countdown
    // finish and keeps later code from starting with time stopped.
    Time::SetTimeScale(1.0f);
    engine.RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(CoreFixture, InstantiateCopiesTreeAndRemapsInternalReferences) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition(Vector3(1, 2, 3));
    GameObject* outside = GameObject::Create("outside");
    auto* h = root->AddComponent<Holder>();
    // Three kinds of handle follow: to an object outside the tree, to a part inside it and to the
    // component itself.
    h->target = outside;
    h->child = child->transform();
    h->self = h;
    h->value = 7;

    GameObject* copy = Instantiate(root);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->value, 7);
    EXPECT_EQ(hc->target.get(), outside);  // outside the tree: kept
    ASSERT_TRUE(hc->child);
    // Being different from the original is not enough, so the next check makes sure the handle
    // leads to the child of this copy.
    EXPECT_NE(hc->child.get(), child->transform());
    EXPECT_EQ(hc->child->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(hc->self.get(), hc);
    EXPECT_EQ(hc->child->localPosition(), Vector3(1, 2, 3));
}

// A nested object is found by its path or by its bare name. Once inactive it is not found at all,
// though it still exists.
TEST_F(CoreFixture, FindByNameAndPath) {
    GameObject* scene = GameObject::Create("GameScene");
    GameObject* canvas = GameObject::Create("SceneCanvas", scene->transform());
    EXPECT_EQ(GameObject::Find("GameScene/SceneCanvas"), canvas);
    EXPECT_EQ(GameObject::Find("SceneCanvas"), canvas);
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("SceneCanvas"), nullptr);
}

namespace {
// Notes where it stands when it wakes.
class PoseReader : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<PoseReader>& d) { d.Name("PoseReader"); }
    // World and local position are noted separately, because under a parent they differ and each
    // form of Instantiate fixes a different one.
    Vector3 awakePosition;
    Vector3 awakeLocal;
    void Awake() override {
        awakePosition = transform()->position();
        awakeLocal = transform()->localPosition();
    }
};
}  // namespace

// Checks three ways of placing a copy. Each must set the final pose before Awake runs, or the
// script would note the pose of the original or one without its parent.
TEST_F(CoreFixture, InstantiatedCopyWakesWhereItWasPlaced) {
    ComponentRegistry::Instance().Register<PoseReader>();
    GameObject* original = GameObject::Create("original");
    original->transform()->SetLocalPosition(Vector3(1, 0, 0));
    original->AddComponent<PoseReader>();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition(Vector3(0, 10, 0));

    GameObject* placed = Instantiate(original, Vector3(5, 6, 7), Quaternion::identity());
    EXPECT_EQ(placed->GetComponent<PoseReader>()->awakePosition, Vector3(5, 6, 7));

    // Passing true keeps the world position. The parent stands at y = 10, so the copy stays at (1,
    // 0, 0) in the world, which is (1, -10, 0) relative to the parent.
    GameObject* kept = Instantiate(original, parent->transform(), true);
    EXPECT_EQ(kept->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(kept->GetComponent<PoseReader>()->awakePosition, Vector3(1, 0, 0));

    // Without the flag the local position is kept: (1, 0, 0) under the parent, which puts the copy
    // at (1, 10, 0) in the world.
    GameObject* local = Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(local->GetComponent<PoseReader>()->awakeLocal, Vector3(1, 0, 0));
}

namespace {
// Hands the original to the Awake of its copy. It is set only around the Instantiate call.
Ref<GameObject> gSpawnTemplate;

// Keeps handles to objects further down its own tree.
class Rig : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Rig>& d) { d.Name("Rig"); }
    std::vector<Ref<Tracer>> wheels;  // on children: copied after this component
    std::vector<Ref<Tracer>> spares;  // filled one by one by the copy constructor
    Ref<GameObject> templateSeenInAwake;
    Rig() = default;
    // Copies the two lists in different ways: wheels as a whole, spares one by one, so that a
    // growing vector moves handles already copied. Both must end up remapped. The handle seen in
    // Awake is left empty here, so in a copy its value can come only from Awake.
    Rig(const Rig& other) : MonoBehaviour(other), wheels(other.wheels) {
        for (const Ref<Tracer>& s : other.spares) spares.push_back(s);
    }
    void Awake() override {
        // Copying a handle looks the same here as in the copy constructor, so remapping must be
        // over before Awake is called.
        Ref<GameObject> copy = gSpawnTemplate;  // a handle to the original, not to be remapped
        templateSeenInAwake = copy;
    }
};
}  // namespace

// The handles point at children that do not exist yet when the component holding them is copied.
// They have to be fixed up once the whole tree is there.
TEST_F(CoreFixture, InstantiateRemapsHandlesToComponentsCopiedLaterAndOnlyWhileCopying) {
    ComponentRegistry::Instance().Register<Rig>();
    GameObject* root = GameObject::Create("root");
    auto* rig = root->AddComponent<Rig>();
    std::vector<Tracer*> parts;
    // Parts 0 to 2 go into wheels and 3 to 5 into spares, which is why the spare at index i is
    // later expected to be named "wheel" plus i + 3.
    for (int i = 0; i < 6; ++i) {
        GameObject* w = GameObject::Create("wheel" + std::to_string(i), root->transform());
        parts.push_back(w->AddComponent<Tracer>());
        (i < 3 ? rig->wheels : rig->spares).push_back(parts.back());
    }
    gSpawnTemplate = root;
    GameObject* copy = Instantiate(root);
    // Cleared at once, so that the global handle does not carry this test's root into another
    // test.
    gSpawnTemplate = nullptr;
    auto* rc = copy->GetComponent<Rig>();
    ASSERT_NE(rc, nullptr);
    ASSERT_EQ(rc->wheels.size(), 3u);
    ASSERT_EQ(rc->spares.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(rc->wheels[i]);
        // Checks the parent as well as the name, because the original wheel has the same name but
        // hangs under the original root.
        EXPECT_EQ(rc->wheels[i]->gameObject()->transform()->parent(), copy->transform());
        EXPECT_EQ(rc->wheels[i]->gameObject()->name, "wheel" + std::to_string(i));
        ASSERT_TRUE(rc->spares[i]);
        EXPECT_EQ(rc->spares[i]->gameObject()->transform()->parent(), copy->transform());
        EXPECT_EQ(rc->spares[i]->gameObject()->name, "wheel" + std::to_string(i + 3));
    }
    EXPECT_EQ(rc->templateSeenInAwake.get(), root) << "handles copied by Awake are not remapped";
}

namespace {
// Makes a copy of a prefab when it wakes.
class Spawner : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Spawner>& d) { d.Name("Spawner"); }
    Ref<GameObject> prefab;
    Ref<GameObject> spawned;
    Ref<Tracer> mine;  // on this spawner's own child
    void Awake() override {
        // Starts a second copy while the engine may still be in the middle of the first. Any state
        // kept for remapping must not mix between the two.
        if (prefab) spawned = Instantiate(prefab);
    }
};
}  // namespace

TEST_F(CoreFixture, InstantiateInsideAwakeOfACopy) {
    ComponentRegistry::Instance().Register<Spawner>();
    GameObject* bullet = GameObject::Create("bullet");
    bullet->AddComponent<Tracer>()->label = "bullet";
    // Also inactive, so the template itself stays asleep.
    bullet->SetActive(false);
    GameObject* gun = GameObject::Create("gun");
    // Put to sleep first, so that the prefab can be set before Awake needs it.
    gun->SetActive(false);
    auto* sp = gun->AddComponent<Spawner>();
    sp->prefab = bullet;
    GameObject* barrel = GameObject::Create("barrel", gun->transform());
    sp->mine = barrel->AddComponent<Tracer>();
    gun->SetActive(true);
    ASSERT_TRUE(sp->spawned);

    GameObject* gun2 = Instantiate(gun);
    auto* sp2 = gun2->GetComponent<Spawner>();
    ASSERT_TRUE(sp2->spawned);
    // The copied handle first refers to the bullet of the first gun, which lies outside the tree
    // and so is kept. Awake must then replace it with a bullet of its own.
    EXPECT_NE(sp2->spawned.get(), sp->spawned.get());
    EXPECT_EQ(sp2->prefab.get(), bullet);
    ASSERT_TRUE(sp2->mine);
    // The handle to the barrel belongs to the outer copy and must be remapped even though another
    // copy was made in between.
    EXPECT_EQ(sp2->mine->gameObject()->transform()->parent(), gun2->transform());
    engine.RunFrames(2);
}

namespace {
// Shares its registered name with the next class but not its layout. The later class is bigger, so
// copying this one as that type would read past its end.
class Small : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Small>& d) { d.Name("Reused"); }
    int value = 1;
};
class Large : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Large>& d) { d.Name("Reused"); }
    std::vector<std::string> names{"a", "b", "c"};
    double more[16] = {};
};
}  // namespace

// Taking over a registered name must not make copies of the earlier type go
// through the later type's copy constructor.
TEST_F(CoreFixture, ReusedComponentNameCopiesEachTypeAsItself) {
    ComponentRegistry::Instance().Register<Small>();
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Small>()->value = 42;
    // Registered only after the first component exists, so the name now leads to a different type
    // than the object being copied holds.
    ComponentRegistry::Instance().Register<Large>();
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy->GetComponent<Small>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Small>()->value, 42);
    EXPECT_EQ(copy->GetComponent<Large>(), nullptr);
    // Creating by name follows the latest registration, while copying follows the real type of the
    // component.
    auto created = ComponentRegistry::Instance().Create("Reused");
    EXPECT_NE(dynamic_cast<Large*>(created.get()), nullptr) << "the name now makes the later type";
}

TEST_F(CoreFixture, HookThatRemovesItselfAndQuitsDoesNotHideTheNextHook) {
    int second = 0, quitHooks = 0;
    int first = 0;
    // The id is captured by reference, as AddHook returns it only after the lambda has been made.
    first = engine.AddHook(Engine::HookPoint::FrameStart, [&] {
        engine.RemoveHook(first);
        engine.Quit();  // runs the quit hooks from inside this one
    });
    engine.AddHook(Engine::HookPoint::FrameStart, [&] { ++second; });
    engine.AddHook(Engine::HookPoint::Quit, [&] { ++quitHooks; });
    engine.Step();
    EXPECT_EQ(quitHooks, 1);
    // Neither the removal nor the quit may cut the current round short: the next hook still runs
    // in this frame.
    EXPECT_EQ(second, 1);
}

TEST_F(CoreFixture, HooksThatAddOrRemoveHooksWhileRunning) {
    struct Case {
        // Hooks keep references to the log and the ids, so both must outlive the two frames.
        const char* what;
        // Sets up hooks; returns the order they are expected to run in, over two frames.
        std::function<std::vector<std::string>(Engine&, std::vector<std::string>&, std::vector<int>&)> arrange;
    };
    using Log = std::vector<std::string>;
    using Ids = std::vector<int>;
    auto at = Engine::HookPoint::FrameStart;
    const Case cases[] = {
        {"removes itself",
         [at](Engine& e, Log& log, Ids& ids) {
             ids.push_back(e.AddHook(at, [&e, &log, &ids] {
                 log.push_back("a");
                 e.RemoveHook(ids[0]);
             }));
             e.AddHook(at, [&log] { log.push_back("b"); });
             // Frame one runs both hooks and frame two only "b". If removal shifted the list under
             // the loop, the first "b" would be missing.
             return Log{"a", "b", "b"};
         }},
        {"removes the next one",
         [at](Engine& e, Log& log, Ids& ids) {
             e.AddHook(at, [&e, &log, &ids] {
                 log.push_back("a");
                 e.RemoveHook(ids[0]);
             });
             // The id is stored after the hook that uses it is added, but before any frame runs.
             ids.push_back(e.AddHook(at, [&log] { log.push_back("b"); }));
             e.AddHook(at, [&log] { log.push_back("c"); });
             // The removed hook is skipped in the very frame it is removed, and "c" still gets its
             // turn. In frame two the same id is removed again, with no effect.
             return Log{"a", "c", "a", "c"};
         }},
        {"removes an earlier one",
         [at](Engine& e, Log& log, Ids& ids) {
             ids.push_back(e.AddHook(at, [&log] { log.push_back("a"); }));
             e.AddHook(at, [&e, &log, &ids] {
                 log.push_back("b");
                 e.RemoveHook(ids[0]);
             });
             // The first hook has already run when it is removed, so it appears once. The second
             // must not run twice or be lost as the list closes up.
             return Log{"a", "b", "b"};
         }},
        {"adds hooks until the storage moves, then removes itself",
         [at](Engine& e, Log& log, Ids& ids) {
             ids.push_back(e.AddHook(at, [&e, &log, &ids] {
                 // Captures that would dangle if this hook's function moved or died.
                 std::string name = "a";
                 // Added at another point, so they do not disturb the expected order, yet 200 of
                 // them are enough to make a growing list reallocate.
                 for (int i = 0; i < 200; ++i) e.AddHook(Engine::HookPoint::EndOfFrame, [] {});
                 e.RemoveHook(ids[0]);
                 // Uses the local and the captures after the removal, so the running function has
                 // to stay alive until it returns.
                 log.push_back(name);
             }));
             e.AddHook(at, [&log] { log.push_back("b"); });
             return Log{"a", "b", "b"};
         }},
        {"adds one that runs in the same pass",
         [at](Engine& e, Log& log, Ids& ids) {
             ids.push_back(e.AddHook(at, [&e, &log, &ids, at] {
                 log.push_back("a");
                 e.RemoveHook(ids[0]);
                 e.AddHook(at, [&log] { log.push_back("new"); });
             }));
             // A hook added during a round runs in that same round, unlike an event handler, which
             // waits for the next dispatch. The adder removes itself, so there is only one new
             // hook in frame two.
             return Log{"a", "new", "new"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case, so hooks left by one case cannot run in the next.
        Engine inner{EngineOptions{0.02f}};
        Log log;
        Ids ids;
        Log expected = c.arrange(inner, log, ids);
        inner.RunFrames(2);
        EXPECT_EQ(log, expected);
    }
}

// Destroying a parent marks everything below it, but a child moved out before the frame ends is
// spared, along with its own children. Only a Destroy aimed at the child itself survives the move.
TEST_F(CoreFixture, ChildMovedOutOfADestroyedTreeInTheSameFrameSurvives) {
    struct Case {
        const char* what;
        bool toOtherParent;
        bool childAskedToo;  // the child was itself destroyed as well
    };
    const Case cases[] = {
        {"to no parent", false, false},
        {"to another parent", true, false},
        {"destroyed itself too, to no parent", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent->transform());
        GameObject* grandchild = GameObject::Create("grandchild", child->transform());
        auto* t = grandchild->AddComponent<Tracer>();
        t->label = "g";
        GameObject* other = GameObject::Create("other");
        Ref<GameObject> parentRef(parent), childRef(child), grandchildRef(grandchild);
        // Gets Start out of the way, so the frame after the move should show exactly one update
        // for a survivor.
        engine.Step();
        trace.clear();
        Object::Destroy(parent);
        if (c.childAskedToo) Object::Destroy(child);
        EXPECT_TRUE(child->IsDestroying());
        EXPECT_TRUE(t->IsDestroying());
        child->transform()->SetParent(c.toOtherParent ? other->transform() : nullptr);
        // Moving out lifts the mark inherited from the parent, but not the one the child asked
        // for.
        EXPECT_EQ(child->IsDestroying(), c.childAskedToo);
        EXPECT_EQ(t->IsDestroying(), c.childAskedToo);
        engine.Step();
        EXPECT_FALSE(parentRef);
        EXPECT_EQ(static_cast<bool>(childRef), !c.childAskedToo);
        EXPECT_EQ(static_cast<bool>(grandchildRef), !c.childAskedToo);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "g:OnDestroy"), c.childAskedToo ? 1 : 0);
        // A spared script updates in this very frame, while a doomed one is freed without another
        // update.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "g:Update"), c.childAskedToo ? 0 : 1);
        // Clears the survivors, so the next case does not inherit objects with the same names.
        if (childRef) Object::DestroyImmediate(childRef.get());
        Object::DestroyImmediate(other);
    }
}

TEST_F(CoreFixture, ObjectMovedIntoADestroyedTreeGoesWithIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* newcomer = GameObject::Create("newcomer");
    Ref<GameObject> newcomerRef(newcomer);
    Object::Destroy(parent);
    // The reverse of the test above: joining a tree that is already marked passes the mark on to
    // the newcomer at once.
    newcomer->transform()->SetParent(parent->transform());
    EXPECT_TRUE(newcomer->IsDestroying());
    engine.Step();
    EXPECT_FALSE(newcomerRef);
}

TEST_F(CoreFixture, ChildSparedBeforeItsFirstFrameStillStarts) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Tracer>()->label = "c";
    Ref<GameObject> childRef(child);
    Object::Destroy(parent);
    // Moved out between the frame's two start passes: the first one passed it over.
    int hook = 0;
    // Runs once and removes itself, so the move happens only in the first fixed step.
    hook = engine.AddHook(Engine::HookPoint::FixedStep, [&] {
        engine.RemoveHook(hook);
        child->transform()->SetParent(nullptr);
    });
    trace.clear();
    engine.Step();
    // FixedUpdate is missing because the script had not started when the fixed step ran. Start
    // comes in the second pass, just in time for Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"c:Start", "c:Update", "c:LateUpdate"}));
    EXPECT_TRUE(childRef);
}
