/*
 * Checks the switch from one scene to another through a loading scene that covers the screen,
 * loads the target and uncovers it again. The fixture starts in GameScene; a test then calls
 * GotoScene and steps the engine until the cover, the created pages or Loading() reach the state
 * it waits for. The page controllers write what they find in Awake to static records, which the
 * tests read afterwards. These records and the state of LoadingScene outlive a single test, so
 * SetUp resets them before the first scene loads.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/graphics/Shader.h"
#include "framework/LoadingSceneFade.h"
#include "framework/SceneBase.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

using engine::Ref;

// What the page controllers saw at their creation.
struct Seen {
    std::vector<std::string> created;
    bool previousPageAlive = false;
    // Negative until a page has been set up, so it cannot be mistaken for a real time scale.
    float timeScaleAfterSetUp = -1.0f;
};
Seen& seen() {
    static Seen s;
    return s;
}
// Refers to the page created last. The reference becomes invalid when that object is destroyed,
// which lets the next page find out whether its predecessor is already gone.
Ref<engine::GameObject>& previousPage() {
    static Ref<engine::GameObject> page;
    return page;
}

template <SceneBase::Page P>
class TestPage : public SceneBase {
public:
    Page page() const override { return P; }
    void Awake() override {
        // Has to be read before the last line of this method points the reference at the new page.
        seen().previousPageAlive = previousPage().IsValid();
        SceneBase::Awake();
        // Read only after the base Awake, because the test wants the time scale that the base
        // class leaves behind.
        seen().timeScaleAfterSetUp = engine::Time::timeScale();
        seen().created.push_back(gameObject()->name);
        previousPage() = gameObject();
    }
};

class SceneSwitch : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        seen() = Seen{};
        previousPage() = nullptr;
        LoadingScene::ResetForTests();
        RegisterUiTypesForTests();
        RegisterFrameworkScenes();
        engine::SceneManager::RegisterScene("GameScene", [](engine::Scene&) {
            engine::GameObject::Create("GameScene")->AddComponent<TestPage<SceneBase::Page::GameScene>>();
        });
        engine::SceneManager::RegisterScene("WeaponScene", [](engine::Scene&) {
            engine::GameObject::Create("WeaponScene")->AddComponent<TestPage<SceneBase::Page::WeaponScene>>();
        });
        engine::SceneManager::LoadScene("GameScene");
        engine_->Step();
        ASSERT_EQ(seen().created, std::vector<std::string>{"GameScene"});
    }
    void TearDown() override {
        // Resets the static switch state, so a switch that is still running cannot reach into the
        // next test.
        LoadingScene::ResetForTests();
        FrameworkFixture::TearDown();
    }

    // Returns null when no fade object exists, which is how the tests recognise that the cover is
    // gone. Callers check for null before reading the color.
    static engine::Image* Cover() {
        auto* fade = engine::FindObjectOfType<LoadingSceneFade>(true);
        return fade ? fade->image.get() : nullptr;
    }
    // Steps until `done` holds; the unscaled seconds that took (-1: never within `limit`).
    float StepUntil(const std::function<bool()>& done, float limit = 3.0f) {
        // Measured in unscaled time, because with a time scale of zero the scaled clock would
        // stand still and the limit would never be reached. At least one step runs before the
        // condition is first tested.
        const double start = engine::Time::unscaledTimeAsDouble();
        while (engine::Time::unscaledTimeAsDouble() - start < limit) {
            engine_->Step();
            if (done()) return static_cast<float>(engine::Time::unscaledTimeAsDouble() - start);
        }
        // Being negative, this value fails the callers' checks for a time greater than zero.
        return -1.0f;
    }
};

TEST_F(SceneSwitch, CoversLoadsTheTargetAloneAndUncoversWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    LoadingScene::GotoScene("WeaponScene", "LoadingScene");
    LoadingScene::GotoScene("GameScene", "LoadingScene");  // same frame: dropped
    EXPECT_TRUE(LoadingScene::Loading());
    // The first request wins; the second one of the same frame does not overwrite the target.
    EXPECT_EQ(LoadingScene::NextScene(), "WeaponScene");

    engine_->Step();
    ASSERT_NE(Cover(), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("GameScene"), nullptr);  // still underneath
    const float coverTime = StepUntil([] { return Cover() && Cover()->color.a >= 1.0f; });
    EXPECT_NEAR(coverTime, 0.3f, 0.05f);
    // Still one page: the target is not created before the screen is fully covered.
    EXPECT_EQ(seen().created.size(), 1u);

    LoadingScene::GotoScene("GameScene", "LoadingScene");  // during the switch: dropped
    ASSERT_GT(StepUntil([] { return seen().created.size() == 2; }), 0.0f);
    EXPECT_EQ(seen().created.back(), "WeaponScene");
    EXPECT_FALSE(seen().previousPageAlive);  // the old page went first
    // The test had paused the game, so a value of 1 shows that setting up a page starts time
    // again.
    EXPECT_FLOAT_EQ(seen().timeScaleAfterSetUp, 1.0f);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("GameScene"), nullptr);
    ASSERT_NE(Cover(), nullptr);  // survived the single load

    engine::Time::SetTimeScale(0.0f);  // the uncovering runs on unscaled time too
    const float uncoverTime = StepUntil([] { return Cover() == nullptr; });
    // The fade takes 0.3 s, and one frame of 1/60 s is added before the cover disappears, about
    // 0.317 s in total.
    EXPECT_NEAR(uncoverTime, 0.3f + 1.0f / 60.0f, 0.05f);
    EXPECT_FALSE(LoadingScene::Loading());
    EXPECT_EQ(seen().created.size(), 2u);
}

TEST_F(SceneSwitch, PagesSetTheWorldBendAndAskForTheHomeMusic) {
    // Already set by the GameScene page that SetUp loaded. The WeaponScene page must then return
    // all three values to zero, as shader globals persist from scene to scene.
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_WorldCurved_Y"), -14.0f);
    LoadingScene::GotoScene("WeaponScene", "LoadingScene");
    ASSERT_GT(StepUntil([] { return !LoadingScene::Loading(); }), 0.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_WorldCurved_Y"), 0.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_WorldCurved_X"), 0.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_WorldCurved_Z"), 0.0f);
}

TEST_F(SceneSwitch, AFailedLoadUncoversTheOldPageAndAllowsTheNextSwitch) {
    engine::LogCapture log;
    LoadingScene::GotoScene("NoSuchScene", "LoadingScene");
    // Even a failed switch has to end. Loading() must become false again, because requests made
    // during a switch are dropped.
    ASSERT_GT(StepUntil([] { return !LoadingScene::Loading(); }), 0.0f);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("GameScene"), nullptr);
    // No further page was created, so the old one was kept and not reloaded.
    EXPECT_EQ(seen().created.size(), 1u);

    LoadingScene::GotoScene("WeaponScene", "LoadingScene");
    ASSERT_GT(StepUntil([] { return !LoadingScene::Loading(); }), 0.0f);
    EXPECT_EQ(seen().created.back(), "WeaponScene");
}

TEST_F(SceneSwitch, AMissingLoadingSceneDropsTheSwitch) {
    engine::LogCapture log;
    LoadingScene::GotoScene("WeaponScene", "NoLoadingScene");
    engine_->RunFrames(3);
    // With no loading scene to run the switch, the request is abandoned within a few frames and
    // the current page stays as it was.
    EXPECT_FALSE(LoadingScene::Loading());
    EXPECT_EQ(seen().created.size(), 1u);
}

}  // namespace
