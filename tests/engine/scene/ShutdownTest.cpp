// What every object still alive hears when the engine shuts down.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Writes its callbacks to a log the test owns; the log outlives the engine.
class Witness : public MonoBehaviour {
public:
    // Null until Watch fills it in, so whatever the engine calls from inside AddComponent goes
    // unrecorded rather than crashing.
    std::vector<std::string>* log = nullptr;
    std::string label = "w";
    std::function<void(Witness&)> onDestroy;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) {
            // The copy lives on the stack, so if the callback frees this script, and the member
            // with it, the code and captures being run stay alive until the call returns.
            auto fn = onDestroy;  // may free this script
            fn(*this);
        }
    }

private:
    void Note(const char* what) {
        if (log) log->push_back(label + ":" + what);
    }
};

// The pointer stored here is the caller's vector, so the vector must be declared outside the block
// that holds the Engine: the last entries are written while the engine is being destroyed.
Witness* Watch(GameObject* go, const std::string& label, std::vector<std::string>& log) {
    auto* w = go->AddComponent<Witness>();
    w->log = &log;
    w->label = label;
    return w;
}

std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    // The size test comes first because the subtraction is unsigned and would wrap for an entry
    // shorter than the suffix. "later:OnDestroy" has 15 characters and ":OnDestroy" has 10, so the
    // comparison starts at index 5 and the entry is kept.
    for (const std::string& entry : log)
        if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(entry);
    return out;
}

}  // namespace

// Builds the same two trees twice, removes them once by loading another scene and once by
// destroying the engine, and holds both logs to one expected list. Inside a tree, OnDisable
// reaches all the scripts depth first (root, a, a1, b) before the first OnDestroy goes out in the
// same order. The second root, "other", hears nothing until the first tree is finished.
TEST(EngineShutdown, TreesGetDisableThenDestroyParentsFirstLikeASceneUnload) {
    // The order a scene unload gives these trees is the order shutdown must give.
    auto build = [](std::vector<std::string>& log) {
        GameObject* root = GameObject::Create("root");
        Watch(root, "root", log);
        GameObject* a = GameObject::Create("a", root->transform());
        Watch(a, "a", log);
        Watch(GameObject::Create("a1", a->transform()), "a1", log);
        Watch(GameObject::Create("b", root->transform()), "b", log);
        Watch(GameObject::Create("other"), "other", log);
    };
    std::vector<std::string> unloadLog;
    {
        Engine engine{EngineOptions{0.02f}};
        SceneManager::RegisterScene("Level", [&](Scene&) { build(unloadLog); });
        SceneManager::RegisterScene("Empty", [](Scene&) {});
        SceneManager::LoadScene("Level");
        engine.Step();
        // Drops what was noted while the level loaded, so that what remains comes from the unload.
        // The log is compared after this engine is gone too, so a second OnDestroy at shutdown
        // would show up as an extra entry.
        unloadLog.clear();
        SceneManager::LoadScene("Empty");
        engine.Step();
    }
    std::vector<std::string> shutdownLog;
    {
        Engine engine{EngineOptions{0.02f}};
        build(shutdownLog);
        engine.Step();
        shutdownLog.clear();
    }
    const std::vector<std::string> expected{"root:OnDisable", "a:OnDisable",   "a1:OnDisable",
                                            "b:OnDisable",    "root:OnDestroy", "a:OnDestroy",
                                            "a1:OnDestroy",   "b:OnDestroy",    "other:OnDisable",
                                            "other:OnDestroy"};
    EXPECT_EQ(unloadLog, expected);
    EXPECT_EQ(shutdownLog, expected);
}

// Quit() and the engine's destruction are two stages. Quit() sends OnApplicationQuit to the
// scripts and then runs the Quit hook; the end of the block disables and destroys the objects.
// "keeper" is made first and hears the quit first, yet is torn down after "plain".
TEST(EngineShutdown, QuitRunsBeforeAndObjectsKeptAcrossLoadsGoLast) {
    std::vector<std::string> log;
    int saves = 0;
    {
        Engine engine{EngineOptions{0.02f}};
        GameObject* keeper = GameObject::Create("keeper");
        Watch(keeper, "kept", log);
        Watch(GameObject::Create("keeperChild", keeper->transform()), "keptChild", log);
        // Called on the parent alone, yet the child is expected to go last with it.
        Object::DontDestroyOnLoad(keeper);
        Watch(GameObject::Create("plain"), "plain", log);
        // The hook writes to the same log as the scripts, which is how the test sees that saving
        // comes after the last OnApplicationQuit and before the first OnDisable.
        engine.AddHook(Engine::HookPoint::Quit, [&] {
            ++saves;
            log.push_back("save");
        });
        engine.Step();
        log.clear();
        engine.Quit();
        // Checked while the engine is still alive, which pins the save to Quit() itself; the same
        // check after the block shows that destruction adds no second one.
        EXPECT_EQ(saves, 1);
    }
    EXPECT_EQ(saves, 1) << "shutting down does not save again";
    EXPECT_EQ(log, (std::vector<std::string>{"kept:OnApplicationQuit", "keptChild:OnApplicationQuit",
                                             "plain:OnApplicationQuit", "save", "plain:OnDisable",
                                             "plain:OnDestroy", "kept:OnDisable", "keptChild:OnDisable",
                                             "kept:OnDestroy", "keptChild:OnDestroy"}));
}

// No frame is stepped here, so scripts that have not reached a first frame must still be told. A
// script that is already disabled, or whose object is inactive, gets OnDestroy without another
// OnDisable, and one that was never awoken gets neither.
TEST(EngineShutdown, EachScriptHearsItOnceWhateverItsState) {
    std::vector<std::string> log;
    {
        Engine engine{EngineOptions{0.02f}};
        Watch(GameObject::Create("live"), "live", log);
        Witness* off = Watch(GameObject::Create("off"), "off", log);
        off->SetEnabled(false);
        GameObject* asleep = GameObject::Create("asleep");
        Watch(asleep, "asleep", log);
        asleep->SetActive(false);
        GameObject* never = GameObject::Create("never");
        // Must come before Watch: "asleep" gets its script while active and is awoken, whereas
        // this object is inactive by the time the script is added.
        never->SetActive(false);
        Watch(never, "never", log);  // never active: never awoken
        // With no Step after it, this request is still pending when the engine goes, and the
        // object must be torn down once, not once for the queue and again for the scene.
        Object::Destroy(Watch(GameObject::Create("queued"), "queued", log)->gameObject());
        // Removes the OnDisable that "off" and "asleep" caused above, so a repeat at shutdown
        // would be visible.
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"live:OnDisable", "live:OnDestroy", "off:OnDestroy", "asleep:OnDestroy",
                                             "queued:OnDisable", "queued:OnDestroy"}));
}

// In each case the first script's OnDestroy changes the set of objects while the engine is walking
// it. Objects freed early must not be visited again, and objects made late must still be
// destroyed.
TEST(EngineShutdown, DestroyCallbacksThatFreeOrMakeObjectsDuringShutdown) {
    struct Case {
        const char* what;
        std::function<void(Witness&, GameObject* later, std::vector<std::string>& log)> onDestroy;
        std::vector<std::string> destroyed;  // OnDestroy entries, in order
    };
    const Case cases[] = {
        {"frees a later object's script at once",
         [](Witness&, GameObject* later, std::vector<std::string>&) {
             // The victim's OnDestroy runs inside this call. "first" has already been noted by
             // then, so "later" lands between "first" and "second".
             Object::DestroyImmediate(later->GetComponent<Witness>());
         },
         {"first:OnDestroy", "later:OnDestroy", "second:OnDestroy"}},
        {"frees a later object at once",
         [](Witness&, GameObject* later, std::vector<std::string>&) { Object::DestroyImmediate(later); },
         {"first:OnDestroy", "later:OnDestroy", "second:OnDestroy"}},
        {"frees the next script on its own object",
         [](Witness& self, GameObject*, std::vector<std::string>&) {
             // At this point the last component of the holder is "second", so it is freed just
             // ahead of its own turn. The order matches an undisturbed shutdown; what is tested is
             // that it is not told twice.
             Object::DestroyImmediate(self.gameObject()->components().back().get());
         },
         {"first:OnDestroy", "second:OnDestroy", "later:OnDestroy"}},
        {"destroys a later object at frame end",
         [](Witness&, GameObject* later, std::vector<std::string>&) { Object::Destroy(later); },
         {"first:OnDestroy", "second:OnDestroy", "later:OnDestroy"}},
        {"makes a new object",
         [](Witness&, GameObject*, std::vector<std::string>& log) {
             Watch(GameObject::Create("made"), "made", log);
         },
         {"first:OnDestroy", "second:OnDestroy", "later:OnDestroy", "made:OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        {
            Engine engine{EngineOptions{0.02f}};
            GameObject* holder = GameObject::Create("holder");
            GameObject* later = GameObject::Create("later");
            // The pointer is captured by value because locals die in reverse order: the variable
            // is gone before the engine declared above it is destroyed and runs this callback. The
            // case and the log live outside the block, so references to them hold.
            Watch(holder, "first", log)->onDestroy = [&, later](Witness& w) { c.onDestroy(w, later, log); };
            Watch(holder, "second", log);
            Watch(later, "later", log);
            engine.Step();
            log.clear();
        }
        EXPECT_EQ(Only(log, ":OnDestroy"), c.destroyed);
        // Being freed early or queued again must not cost a script its OnDisable or give it two.
        for (const char* label : {"first", "later"})
            EXPECT_EQ(std::count(log.begin(), log.end(), std::string(label) + ":OnDisable"), 1) << label;
    }
}
