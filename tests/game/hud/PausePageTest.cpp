// The pause page: up at once while the game stands still, its buttons dead
// until the dashboard has loaded, then continue closes it once and the main
// menu is asked for once.
#include <string>

#include "hud/PausePage.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Opens the page with the time scale at zero and counts its two callbacks in the fixture. The
// table-driven test presses one button twice, before or after a 0.6 second run, then compares both
// counts and whether the page's object is gone. A separate test follows the frame's slide.
struct PauseCase {
    const char* name;
    bool waitForDashboard;
    const char* button;
    int closes;
    int mainMenus;
    bool pageLeft;
};

class PausePageFixture : public HudFixture {
protected:
    // Create's result isn't used, so the page is looked up by type; a null here means it did not
    // open in this frame.
    PausePage* Open() {
        PausePage::Create(Layer(), [this] { ++closes_; }, [this] { ++mainMenus_; });
        return engine::FindObjectOfType<PausePage>();
    }
    int closes_ = 0, mainMenus_ = 0;
};

class PausePageTest : public PausePageFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausePageTest, ButtonsAnswerOnceTheDashboardHasLoaded) {
    const PauseCase& c = GetParam();
    engine::Time::SetTimeScale(0.0f);
    PausePage* page = Open();
    ASSERT_NE(page, nullptr) << "the page is up in the frame it was asked for";
    // Held as a Ref because continue destroys the page, and the check after the presses asks
    // whether the object still exists.
    engine::Ref<engine::GameObject> root(page->gameObject());
    if (c.waitForDashboard) Run(0.6f);
    // The second press proves the once: a count of 2 would fail.
    for (int i = 0; i < 2; ++i) Press(root.get(), c.button);
    Steps(1);
    EXPECT_EQ(closes_, c.closes);
    EXPECT_EQ(mainMenus_, c.mainMenus);
    EXPECT_EQ(!root, c.pageLeft);
}

INSTANTIATE_TEST_SUITE_P(Pages, PausePageTest,
                         ::testing::Values(PauseCase{"ContinueBeforeTheDashboard", false, "continue", 0, 0, false},
                                           PauseCase{"MainMenuBeforeTheDashboard", false, "mainMenu", 0, 0, false},
                                           PauseCase{"ContinueClosesOnce", true, "continue", 1, 0, true},
                                           PauseCase{"MainMenuAsksOnceAndStays", true, "mainMenu", 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PausePageFixture, OpensOnUnscaledTimeWhileTheGameStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    PausePage* page = Open();
    engine::GameObject* frame = OrukUtils::FindGameObjectByName(page->gameObject(), "frame");
    ASSERT_NE(frame, nullptr);
    // Starts more than 100 units above its resting place at 0.
    EXPECT_GT(frame->transform()->localPosition().y, 100.0f);
    Run(0.6f);
    EXPECT_NEAR(frame->transform()->localPosition().y, 0.0f, 0.5f);
    EXPECT_TRUE(page->buttonsWired());
}

}  // namespace
