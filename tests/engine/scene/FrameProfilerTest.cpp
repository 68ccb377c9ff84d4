// The frame profiler: off, it records nothing; on, every script callback is
// charged to its type and pass and every hook to its label, once per call,
// and a script that throws still gets its time and the failure is logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameProfiler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

using namespace engine;

namespace {

class Ticker : public MonoBehaviour {
public:
    int updates = 0;
    bool fail = false;
    void Update() override {
        ++updates;
        if (fail) throw std::runtime_error("broken");
    }
    void LateUpdate() override {}
};

struct FrameProfilerTest : ::testing::Test {
    // Members are initialised in declaration order, so the engine exists before the object is
    // created.
    Engine engine{EngineOptions{1.0f / 60.0f}};
    Ticker* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();

    // Takes a fresh snapshot into the member vector and returns a pointer into it, or null when no
    // label matches. The next call replaces the snapshot, so use an entry before looking up
    // another one.
    const FrameProfiler::Entry* Find(const std::string& label) {
        entries = engine.profiler().Totals();
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.label == label; });
        return it == entries.end() ? nullptr : &*it;
    }
    std::vector<FrameProfiler::Entry> entries;
};

}  // namespace

TEST_F(FrameProfilerTest, OffRecordsNothing) {
    engine.AddHook(Engine::HookPoint::AfterUpdate, [] {}, "probe");
    // A hook and a script both run here, so empty totals cannot come from having nothing to
    // measure.
    engine.RunFrames(3);
    EXPECT_EQ(ticker->updates, 3);
    EXPECT_TRUE(engine.profiler().Totals().empty());
}

TEST_F(FrameProfilerTest, ChargesScriptsByTypeAndPassAndHooksByLabel) {
    engine.AddHook(Engine::HookPoint::AfterUpdate, [] {}, "probe");
    engine.RunFrames(1);  // the script starts
    engine.profiler().SetEnabled(true);
    engine.RunFrames(4);
    engine.profiler().SetEnabled(false);
    engine.RunFrames(2);  // not counted
    // The label is the type name with its namespace, a dot and the callback name.
    const FrameProfiler::Entry* update = Find("(anonymous namespace)::Ticker.Update");
    ASSERT_NE(update, nullptr) << "labels: " << entries.size();
    EXPECT_EQ(update->calls, 4);
    EXPECT_GE(update->seconds, 0.0);
    const FrameProfiler::Entry* late = Find("(anonymous namespace)::Ticker.LateUpdate");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->calls, 4);
    const FrameProfiler::Entry* probe = Find("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->calls, 4);
    // One warm-up frame, four measured and two after switching off: 1 + 4 + 2 = 7 updates, of
    // which the profiler counts 4.
    EXPECT_EQ(ticker->updates, 7);

    engine.profiler().Reset();
    EXPECT_TRUE(engine.profiler().Totals().empty());
}

TEST_F(FrameProfilerTest, AFailingScriptIsNamedAndStillTimed) {
    std::vector<std::string> errors;
    const int listener = Debug::AddListener([&](LogType type, std::string_view message) {
        if (type == LogType::Exception) errors.emplace_back(message);
    });
    engine.RunFrames(1);
    // Set after a good first frame. Two failing frames must give two errors and two timed calls,
    // so a throw does not stop later updates.
    ticker->fail = true;
    engine.profiler().SetEnabled(true);
    engine.RunFrames(2);
    // The listener writes to a local vector, so it goes before the first ASSERT that could leave
    // the test early.
    Debug::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 2u);
    // The log uses the bare type name, unlike the profiler label, which carries the namespace.
    EXPECT_NE(errors[0].find("Update of Ticker failed: broken"), std::string::npos) << errors[0];
    const FrameProfiler::Entry* update = Find("(anonymous namespace)::Ticker.Update");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->calls, 2);
}
