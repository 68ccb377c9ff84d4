// When scripts start: once, before their first Update, in the order they
// were woken, also when they are made or enabled by other scripts' Start and
// Update.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Shared by the scripts of the running test. The fixture sets it and clears it again; while it is
// null, notes are dropped.
std::vector<std::string>* gSteps = nullptr;

class Starter : public MonoBehaviour {
public:
    std::string label = "s";
    // Off by default so that the cases not concerned with physics can leave the fixed steps out of
    // their expected lists.
    bool noteFixed = false;  // also note physics steps
    std::function<void(Starter&)> onStart, onUpdate;
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        if (noteFixed) Note("Fixed");
    }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            // Moving the callback out before the call lets it install a new one without losing it.
            // The explicit null is needed because a moved-from std::function is not guaranteed to
            // be empty. In the "made in Update" case this is why the second frame shows
            // maker:Update without a second "made".
            auto fn = std::move(onUpdate);  // once
            onUpdate = nullptr;
            fn(*this);
        }
    }

private:
    void Note(const char* what) {
        if (gSteps) gSteps->push_back(label + ":" + what);
    }
};

struct StartFixture : ::testing::Test {
    Engine engine{EngineOptions{0.02f}};
    std::vector<std::string> steps;
    void SetUp() override { gSteps = &steps; }
    // "steps" is declared after "engine" and so is destroyed before it. Clearing the pointer here
    // keeps anything noted during the engine's destruction out of a dead vector.
    void TearDown() override { gSteps = nullptr; }
    // Static so that case lambdas which capture nothing can call it. Label and callbacks are set
    // after AddComponent returns, so the tests depend on Start being put off until a later start
    // pass and not run inside AddComponent.
    static Starter* Make(const std::string& label, Transform* parent = nullptr) {
        auto* s = GameObject::Create(label, parent)->AddComponent<Starter>();
        s->label = label;
        return s;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(steps.begin(), steps.end(), entry)); }
};

}  // namespace

// Waking happens when the script is made, so the wake order is a, b, c whatever is toggled
// afterwards. Both the Start and the Update entries must follow it.
TEST_F(StartFixture, StartsRunInWakeOrderNotEnableOrder) {
    Starter* a = Make("a");
    a->SetEnabled(false);
    Make("b");
    Starter* c = Make("c");
    c->SetEnabled(false);
    c->SetEnabled(true);
    a->SetEnabled(true);  // enabled last, woken first
    engine.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"a:Start", "b:Start", "c:Start", "a:Update", "b:Update", "c:Update"}));
}

// The expected lists show a frame as a start pass, the fixed steps, another start pass, then the
// updates. A script that becomes ready in mid-frame starts in the next pass that can still take
// it, and its own Update or FixedUpdate must wait for that.
TEST_F(StartFixture, ScriptsMadeOrEnabledByOthersStartOnceBeforeTheirFirstUpdate) {
    struct Case {
        const char* what;
        std::function<void(StartFixture&)> arrange;
        std::vector<std::string> frame1, frame2;
    };
    const Case cases[] = {
        {"made in Start",
         [](StartFixture&) {
             Starter* maker = Make("maker");
             maker->noteFixed = true;
             // The new script misses the pass that is running, so it has no Fixed entry in frame
             // one. The pass before Update picks it up, which puts made:Start after maker:Fixed.
             maker->onStart = [](Starter&) { Make("made")->noteFixed = true; };
         },
         {"maker:Start", "maker:Fixed", "made:Start", "maker:Update", "made:Update"},
         {"maker:Fixed", "made:Fixed", "maker:Update", "made:Update"}},
        {"made in Update",
         [](StartFixture&) { Make("maker")->onUpdate = [](Starter&) { Make("made"); }; },
         {"maker:Start", "maker:Update"},
         {"made:Start", "maker:Update", "made:Update"}},
        {"enabled in Start, woken later",
         [](StartFixture&) {
             Starter* maker = Make("maker");
             Starter* later = Make("later");
             later->SetEnabled(false);
             later->noteFixed = true;
             maker->onStart = [later](Starter&) { later->SetEnabled(true); };
         },
         // Later in the wake order than the script that enabled it: starts in the same pass.
         {"maker:Start", "later:Start", "later:Fixed", "maker:Update", "later:Update"},
         {"later:Fixed", "maker:Update", "later:Update"}},
        {"enabled in Start, woken earlier",
         [](StartFixture&) {
             Starter* earlier = Make("earlier");
             earlier->SetEnabled(false);
             earlier->noteFixed = true;
             Make("maker")->onStart = [earlier](Starter&) { earlier->SetEnabled(true); };
         },
         // Earlier in the wake order: waits for the start pass before Update.
         {"maker:Start", "earlier:Start", "earlier:Update", "maker:Update"},
         {"earlier:Fixed", "earlier:Update", "maker:Update"}},
        {"enabled in Update",
         [](StartFixture&) {
             // Woken before "maker", so its place in the update order has already gone by when it
             // is enabled. It starts in frame two and then updates ahead of "maker".
             Starter* waiting = Make("waiting");
             waiting->SetEnabled(false);
             Make("maker")->onUpdate = [waiting](Starter&) { waiting->SetEnabled(true); };
         },
         {"maker:Start", "maker:Update"},
         {"waiting:Start", "waiting:Update", "maker:Update"}},
        {"disabled and enabled again before its first frame",
         [](StartFixture&) {
             // Two off-and-on rounds, one through the script and one through its object, must
             // leave a single Start queued.
             Starter* flicker = Make("flicker");
             flicker->SetEnabled(false);
             flicker->SetEnabled(true);
             flicker->gameObject()->SetActive(false);
             flicker->gameObject()->SetActive(true);
         },
         {"flicker:Start", "flicker:Update"},
         {"flicker:Update"}},
        {"its object activated in Update",
         [](StartFixture&) {
             GameObject* box = GameObject::Create("box");
             // Inactive before the script is added, so "inside" is not woken until "maker"
             // activates the box. Although made first, it is second in wake order and updates
             // after "maker", the reverse of the "waiting" case.
             box->SetActive(false);
             Starter* inside = Make("inside", box->transform());
             (void)inside;
             Make("maker")->onUpdate = [box](Starter&) { box->SetActive(true); };
         },
         {"maker:Start", "maker:Update"},
         {"inside:Start", "maker:Update", "inside:Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine per case keeps one case's scripts out of the next. Create takes no engine,
        // so the cases count on new objects going to this inner one although the fixture's engine
        // still exists.
        Engine inner{EngineOptions{0.02f}};
        steps.clear();
        c.arrange(*this);
        inner.Step();
        EXPECT_EQ(steps, c.frame1);
        // Each list covers one Step, so a Start repeated in frame two would break the second
        // comparison.
        steps.clear();
        inner.Step();
        EXPECT_EQ(steps, c.frame2);
        steps.clear();
    }
}

// Over three frames a disabled script gets no Start, one destroyed before its first frame gets
// none either, and a plain one gets exactly one. The wait does not use up the disabled script's
// turn: once enabled, it starts and updates within the next Step.
TEST_F(StartFixture, DisabledScriptsNeverStartAndDestroyedOnesAreDropped) {
    Starter* off = Make("off");
    off->SetEnabled(false);
    Starter* doomed = Make("doomed");
    Object::Destroy(doomed->gameObject());
    Make("kept");
    engine.RunFrames(3);
    EXPECT_EQ(Count("off:Start"), 0);
    EXPECT_EQ(Count("doomed:Start"), 0);
    EXPECT_EQ(Count("kept:Start"), 1);
    off->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Count("off:Start"), 1);
    EXPECT_EQ(Count("off:Update"), 1);
}

TEST_F(StartFixture, QueuedStartsSurviveTheRegistryBeingCompacted) {
    // Freeing most scripts at the end of a frame compacts the engine's script
    // list; scripts enabled or made after that frame's last start pass are
    // still waiting then and must keep their place.
    std::vector<GameObject*> crowd;
    // Made first, so the crowd fills the 40 places ahead of the others in wake order. Removing it
    // shifts each survivor, which is what a queue that remembers positions would get wrong.
    for (int i = 0; i < 40; ++i) crowd.push_back(Make("crowd" + std::to_string(i))->gameObject());
    Starter* waiting = Make("waiting");
    waiting->SetEnabled(false);
    // The vector is captured by value, so the callback has its own list of pointers. It runs in
    // Update, after the frame's last start pass, and leaves two scripts waiting while 40 of the 43
    // are about to go.
    Make("enabler")->onUpdate = [waiting, crowd](Starter&) {
        waiting->SetEnabled(true);
        Make("fresh");
        for (GameObject* go : crowd) Object::Destroy(go);
    };
    engine.Step();
    // Zero here proves that both starts really were pending when the frame ended; otherwise the
    // next check would show nothing about compaction.
    EXPECT_EQ(Count("waiting:Start"), 0);
    EXPECT_EQ(Count("fresh:Start"), 0);
    steps.clear();
    engine.Step();
    // "waiting" was woken before "enabler" and "fresh" after it. The starts and the updates must
    // both keep that order once the crowd is gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting:Start", "fresh:Start", "waiting:Update", "enabler:Update",
                                               "fresh:Update"}));
}
