/*
 * Checks which scene each object belongs to as scenes load, unload and replace one another, and
 * how prefab files turn into objects. Scene loads and unloads are only queued when asked for and
 * carried out in a later Step, so tests ask, step, then look. The fixture registers small scene
 * builders and points the asset roots at a temporary folder where tests write prefab text. Marker
 * reports its Awake and OnDestroy to a shared event list, which gives the order of teardown and
 * building.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/scene/Addressables.h"
#include "engine/core/AssetPaths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Set only while a fixture test runs. Markers check it for null because the engine can outlive the
// list it points to.
std::vector<std::string>* gEvents = nullptr;

class Marker : public MonoBehaviour {
public:
    // Links the keys used in prefab text to members: "label" takes a string, "buddy" a reference
    // given as a path inside the prefab.
    static void Declare(ComponentDecl<Marker>& d) {
        d.Name("Marker").Field("label", &Marker::label).Field("buddy", &Marker::buddy);
    }
    std::string label;
    Ref<Transform> buddy;
    void Awake() override {
        if (gEvents) gEvents->push_back("awake " + gameObject()->name);
    }
    void OnDestroy() override {
        if (gEvents) gEvents->push_back("destroy " + gameObject()->name);
    }
};

// Reads a list of references to objects of its prefab.
class Linker : public MonoBehaviour {
public:
    static void Declare(ComponentDecl<Linker>& d) { d.Name("Linker").Field("links", &Linker::links); }
    std::vector<Ref<Transform>> links;
};

// Leaves something behind when it goes.
class Spawning : public MonoBehaviour {
public:
    // Creates an object in the middle of its own scene's teardown, the moment when it is least
    // clear which scene should receive it.
    void OnDestroy() override { GameObject::Create("orphan"); }
};

struct SceneFixture : ::testing::Test {
    // Declared before the event list and therefore destroyed after it. Objects still alive then
    // may run OnDestroy, which is why TearDown clears gEvents first.
    Engine engine;
    std::vector<std::string> events;
    std::filesystem::path root;
    std::vector<std::filesystem::path> savedRoots;
    void SetUp() override {
        gEvents = &events;
        // Prefab text names components by string, so the type has to be registered before a prefab
        // that uses it is read.
        ComponentRegistry::Instance().Register<Marker>();
        savedRoots = AssetPaths::Roots();
        // The process id keeps test processes that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("moto-scene-test-" + std::to_string(::getpid()));
        // Opening an output file does not create missing folders, so Write depends on this one.
        std::filesystem::create_directories(root / "UI/Prefabs");
        AssetPaths::SetRoots({root});
        // Only stores the builder; it runs when the scene is loaded. What it creates belongs to
        // the scene being built, without the Scene argument being used.
        SceneManager::RegisterScene("A", [](Scene&) {
            GameObject::Create("inA")->AddComponent<Marker>()->label = "a";
        });
        SceneManager::RegisterScene("B", [](Scene&) {
            GameObject::Create("inB")->AddComponent<Marker>()->label = "b";
        });
        SceneManager::RegisterScene("Spawner", [](Scene&) { GameObject::Create("spawner")->AddComponent<Spawning>(); });
    }
    void TearDown() override {
        gEvents = nullptr;
        AssetPaths::SetRoots(savedRoots);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next line of a test loads it.
        std::ofstream(root / rel) << text;
    }
};

}  // namespace

TEST_F(SceneFixture, SingleLoadDestroysOldSceneBeforeBuildingNewOne) {
    SceneManager::LoadScene("A");
    engine.Step();
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    // Drops "awake inA", so that the list compared below holds just the events of the switch. The
    // keeper has no Marker and adds none.
    events.clear();
    auto op = SceneManager::LoadSceneAsync("B");
    EXPECT_FALSE(op->isDone());
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(events, (std::vector<std::string>{"destroy inA", "awake inB"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneFailsTheOperationWithALogLine) {
    LogCapture capture;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name is settled inside the call; unlike a real load it needs no Step.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST_F(SceneFixture, AdditiveLoadKeepsOthersAndUnloadRemovesOnlyItsObjects) {
    SceneManager::LoadScene("A");
    engine.Step();
    SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    engine.Step();
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    // Unloading goes by scene name and takes only the objects of that scene, so those of A stay.
    SceneManager::UnloadSceneAsync("B");
    engine.Step();
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(GameObject::Find("inB"), nullptr);
}

TEST_F(SceneFixture, PrefabLoadsResolvesReferencesAndNestsPrefabs) {
    Write("UI/Prefabs/Label.prefab", R"({"name": "Label", "components": [{"type": "Marker", "label": "inner"}]})");
    // The reference is read before the children it points to, so it can only be resolved once the
    // whole tree exists. Its path starts below the root and uses the name given to the nested
    // prefab here, "ok", not "Label" from its own file.
    Write("UI/Prefabs/Box.prefab", R"({
        "name": "Box", "layer": 5,
        "components": [{"type": "Marker", "label": "box", "buddy": {"ref": "frame/ok"}}],
        "children": [
            {"name": "frame", "transform": {"position": [1, 2, 0]},
             "children": [{"prefab": "UI/Prefabs/Label", "name": "ok"}]}
        ]})");
    Ref<GameObject> prefab = PrefabLibrary::Load("UI/Prefabs/Box");
    ASSERT_TRUE(prefab);
    EXPECT_TRUE(events.empty()) << "prefab assets run no callbacks";
    EXPECT_EQ(GameObject::Find("Box"), nullptr) << "prefab assets are not scene objects";
    // Only the copy becomes a scene object, and only now do callbacks run, the parent's Awake
    // before the child's.
    GameObject* box = Instantiate(prefab);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->layer(), 5);
    auto* m = box->GetComponent<Marker>();
    ASSERT_TRUE(m->buddy);
    EXPECT_EQ(m->buddy->gameObject()->name, "ok");
    EXPECT_TRUE(m->buddy->IsChildOf(box->transform())) << "the reference points into the copy";
    EXPECT_EQ(box->transform()->Find("frame")->localPosition(), Vector3(1, 2, 0));
    // Renaming the nested prefab leaves its component data alone: the label is still the one from
    // Label.prefab.
    EXPECT_EQ(m->buddy->GetComponent<Marker>()->label, "inner");
    EXPECT_EQ(events, (std::vector<std::string>{"awake Box", "awake ok"}));
}

TEST_F(SceneFixture, AddressableLoadCompletesInALaterFrameAndSkipsDeadOwners) {
    Write("UI/Prefabs/RedeemBox.prefab", R"({"name": "RedeemBox"})");
    // The leading "Assets/Game/Resources_moved/" is not part of the path on disk; the rest is
    // found below the asset root.
    auto op = Addressables::LoadPrefabAsync("Assets/Game/Resources_moved/UI/Prefabs/RedeemBox.prefab");
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    // The token ties the callback to the owner. The load itself still completes with a result, but
    // the callback is skipped because the owner is destroyed before the Step.
    op->Completed([&](PrefabLoad&) { ++calls; }, owner->LifetimeToken());
    EXPECT_FALSE(op->isDone());
    Object::DestroyImmediate(owner);
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->result);
    EXPECT_EQ(calls, 0);

    LogCapture capture;
    auto missing = Addressables::LoadPrefabAsync("Assets/Game/Resources_moved/UI/Prefabs/Nope.prefab");
    engine.Step();
    EXPECT_TRUE(missing->failed());
    EXPECT_TRUE(capture.Contains("Nope"));
}

TEST_F(SceneFixture, MalformedPrefabsAreLoggedNotFatal) {
    Write("UI/Prefabs/Bad.prefab", "{ not json");
    // Text that parses is loaded as far as it makes sense: an unknown component type, a number in
    // place of a component and one in place of a child do not stop the root from being built.
    Write("UI/Prefabs/Odd.prefab", R"({"name": "Odd", "components": [{"type": "NoSuchThing"}, 5], "children": [3]})");
    LogCapture capture;
    EXPECT_FALSE(PrefabLibrary::Load("UI/Prefabs/Bad"));
    auto odd = PrefabLibrary::Load("UI/Prefabs/Odd");
    ASSERT_TRUE(odd);
    EXPECT_TRUE(capture.Contains("NoSuchThing"));
    EXPECT_FALSE(PrefabLibrary::Load("../etc/passwd"));
}

namespace {
// Every live object belongs to a loaded scene (or to the kept or asset scenes).
void ExpectEveryObjectInALiveScene(Engine& engine) {
    for (GameObject* go : engine.AllGameObjects()) {
        Scene* s = go->scene();
        bool live = s == engine.dontDestroyScene() || s == engine.assetScene();
        // The scene pointer is only compared, never followed, so the check also works for an
        // object whose scene has already been freed.
        for (const auto& loaded : engine.scenes()) live = live || loaded.get() == s;
        EXPECT_TRUE(live) << go->name << " belongs to a scene that is gone";
    }
}
}  // namespace

TEST_F(SceneFixture, ObjectsCreatedWhileASceneUnloadsLandInTheActiveSceneOrGoWithIt) {
    struct Case {
        const char* what;
        bool spawnerActive;
        std::function<void()> leave;
        bool orphanKept;  // created in another, still loaded scene
    };
    // With A active, the orphan of an unloading Spawner lands in A and stays. With Spawner active
    // it has no other scene to land in and goes along, and a single load clears both old scenes.
    const Case cases[] = {
        {"single load", false, [] { SceneManager::LoadSceneAsync("B"); }, false},
        {"unload of the active scene", true, [] { SceneManager::UnloadSceneAsync("Spawner"); }, false},
        {"unload of another scene", false, [] { SceneManager::UnloadSceneAsync("Spawner"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A single load, so it also clears whatever the case before left behind.
        SceneManager::LoadScene("A");
        engine.Step();
        // An additive load leaves A the active scene, which the cases without spawnerActive rely
        // on.
        SceneManager::LoadSceneAsync("Spawner", LoadSceneMode::Additive);
        engine.Step();
        ASSERT_NE(GameObject::Find("spawner"), nullptr);
        if (c.spawnerActive) SceneManager::SetActiveScene(SceneManager::GetSceneByName("Spawner"));
        c.leave();
        engine.Step();
        EXPECT_EQ(GameObject::Find("spawner"), nullptr);
        GameObject* orphan = GameObject::Find("orphan");
        EXPECT_EQ(orphan != nullptr, c.orphanKept);
        if (orphan) {
            EXPECT_EQ(orphan->scene(), SceneManager::GetSceneByName("A"));
        }
        ExpectEveryObjectInALiveScene(engine);
        if (orphan) Object::DestroyImmediate(orphan);
    }
}

TEST_F(SceneFixture, ATreeMovedUnderAKeptObjectIsKeptWholeAcrossLoads) {
    SceneManager::LoadScene("A");
    engine.Step();
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    GameObject* holder = GameObject::Create("holder");
    GameObject* kid = GameObject::Create("kid", holder->transform());
    // The new parent decides the scene for the whole subtree, so the grandchild moves to the kept
    // scene as well, not just the holder.
    holder->transform()->SetParent(keeper->transform());
    EXPECT_EQ(kid->scene(), engine.dontDestroyScene());
    SceneManager::LoadScene("B");
    engine.Step();
    ASSERT_NE(GameObject::Find("keeper/holder/kid"), nullptr);
    ExpectEveryObjectInALiveScene(engine);
    // Taken out again it stays in the kept scene, like its old root.
    kid->transform()->SetParent(nullptr);
    SceneManager::LoadScene("A");
    engine.Step();
    EXPECT_EQ(GameObject::Find("kid"), kid);
    ExpectEveryObjectInALiveScene(engine);
}

TEST_F(SceneFixture, KeepingAChildKeepsItsWholeRoot) {
    SceneManager::LoadScene("A");
    engine.Step();
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    // Takes a component two levels from the scene and keeps the topmost object above it. Keeping
    // only the child would leave it under a parent that the next load destroys.
    Object::DontDestroyOnLoad(child->AddComponent<Marker>());
    SceneManager::LoadScene("B");
    engine.Step();
    EXPECT_EQ(GameObject::Find("root/child"), child);
    EXPECT_EQ(root->scene(), engine.dontDestroyScene());
}

TEST_F(SceneFixture, LoadsAskedForByASceneBuilderRunAfterIt) {
    SceneManager::RegisterScene("Chain", [](Scene&) {
        GameObject::Create("inChain");
        // Asked for while Chain is still being built. It waits for the next Step, so Chain is
        // first completed and made active, and B replaces it one Step later.
        SceneManager::LoadScene("B");
    });
    SceneManager::RegisterScene("ChainAsync", [](Scene&) {
        GameObject::Create("inChainAsync");
        SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    });
    SceneManager::LoadScene("Chain");
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Chain");
    EXPECT_NE(GameObject::Find("inChain"), nullptr);
    engine.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
    EXPECT_EQ(GameObject::Find("inChain"), nullptr);

    auto op = SceneManager::LoadSceneAsync("ChainAsync");
    engine.Step();
    EXPECT_TRUE(op->isDone());
    // The builder's additive load has not run yet, although the operation for ChainAsync itself is
    // already done.
    EXPECT_EQ(GameObject::Find("inA"), nullptr);
    engine.Step();
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_NE(GameObject::Find("inChainAsync"), nullptr);
    // The additive load of A adds its objects but does not take over as the active scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "ChainAsync");
    ExpectEveryObjectInALiveScene(engine);
}

TEST_F(SceneFixture, TheLastLoadedSceneCannotBeUnloaded) {
    SceneManager::LoadScene("A");
    engine.Step();
    LogCapture capture;
    auto op = SceneManager::UnloadSceneAsync("A");
    // The refusal leaves the scene as it was, so there is still an active scene to receive new
    // objects, as the last check shows.
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(capture.Contains("A"));
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(GameObject::Create("later")->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneFixture, ObjectsMadeWhenTheOldSceneIsGoneBelongToTheNewOne) {
    SceneManager::LoadScene("A");
    engine.Step();
    GameObject* made = nullptr;
    // Runs between the teardown of A and the builder of B. The new object must already count as
    // part of B, or it would belong to a scene that no longer exists.
    SceneManager::sceneUnloaded().Add([&](const std::string&) { made = GameObject::Create("made"); });
    SceneManager::LoadScene("B");
    engine.Step();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scene(), SceneManager::GetSceneByName("B"));
    // Covers both loads from the start, since the list was not cleared; "made" carries no Marker
    // and so leaves no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"awake inA", "destroy inA", "awake inB"}));
}

TEST(SceneManagerTest, UseWithoutARunningEngineIsLoggedNotFatal) {
    // A plain TEST without the fixture, so no engine is built here. The rest means nothing if one
    // is still running, hence the assert.
    ASSERT_EQ(Engine::Current(), nullptr);
    LogCapture capture;
    SceneManager::RegisterScene("X", [](Scene&) {});
    EXPECT_FALSE(SceneManager::IsRegistered("X"));
    SceneManager::LoadScene("X");
    auto op = SceneManager::LoadSceneAsync("X");
    // Callers get an operation they can query even without an engine; it is already failed, and
    // never null.
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("X")->failed());
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("X"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    // The event has to accept a handler even when there is no engine to raise it.
    SceneManager::sceneLoaded().Add([](const std::string&, LoadSceneMode) {});
    EXPECT_TRUE(capture.Contains("no running engine"));
}

TEST_F(SceneFixture, PrefabReferenceListReadTwiceResolvesTheLastOne) {
    // The fixture registers only Marker, so this type is added here, before the prefab is read.
    ComponentRegistry::Instance().Register<Linker>();
    // The empty override path means the root, so the same list is filled twice: first with one
    // entry, then with five. Growing can move the vector's storage, so a reference still pending
    // from the first reading must not be written to the old place.
    Write("UI/Prefabs/Links.prefab", R"({
        "name": "Links",
        "components": [{"type": "Linker", "links": ["a"]}],
        "overrides": [{"path": "", "type": "Linker", "links": ["a", "b", "c", "d", "e"]}],
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}]})");
    Ref<GameObject> prefab = PrefabLibrary::Load("UI/Prefabs/Links");
    ASSERT_TRUE(prefab);
    // Looks at the loaded prefab itself and not at a copy, so the references must be resolved by
    // the load alone.
    auto* linker = prefab->GetComponent<Linker>();
    ASSERT_EQ(linker->links.size(), 5u);
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (size_t i = 0; i < 5; ++i) {
        // Checked before it is followed, so an unresolved entry stops the test and prints its
        // index.
        ASSERT_TRUE(linker->links[i]) << i;
        EXPECT_EQ(linker->links[i]->gameObject()->name, names[i]);
    }
}
