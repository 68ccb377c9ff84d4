// The player's HP bar: the fill of the starting HP (also after a raised
// maximum or a heal above the start), the number, the first frame's write,
// and the fades on unscaled time.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "hud/GameWorldHPBar.h"
#include "tests/game/hud/HudFixture.h"
#include "world/Motorcycle.h"

namespace {

// Sets HP values on a motorcycle, steps a frame and reads back the bar's fill, number and alpha.
// Bar links the two by hand through the player field, and the bar then picks up HP by itself in
// its frame update, so each change needs a step before it can be checked. Show and Hide only fade
// the bar; its values are kept up to date while it is transparent.
struct FillCase {
    const char* name;
    int initialHP;
    int hp;
    float fill;
};

class HPBarTest : public HudFixture {
protected:
    GameWorldHPBar* Bar() {
        bar_ = GameWorldHPBar::Create(Layer());
        motor_ = engine::GameObject::Create("host")->AddComponent<Motorcycle>();
        bar_->player = motor_;
        return bar_;
    }
    GameWorldHPBar* bar_ = nullptr;
    Motorcycle* motor_ = nullptr;
};

class HPBarFills : public HPBarTest, public ::testing::WithParamInterface<FillCase> {};

// The motorcycle gets its HP before the first step, so the bar's very first update already sees
// the row's values.
TEST_P(HPBarFills, ShowsTheHPOfTheStartingHP) {
    const FillCase& c = GetParam();
    GameWorldHPBar* bar = Bar();
    motor_->initialHP = c.initialHP;
    motor_->HP = c.hp;
    Steps(1);
    EXPECT_EQ(bar->lastHP, c.hp);
    EXPECT_NEAR(bar->fill(), c.fill, 1e-5f);
    EXPECT_EQ(TextOf(bar->gameObject(), "HP"), std::to_string(c.hp));
}

// FirstFrameWritesZero guards the start: if the bar took 0 as its last written HP, a motorcycle at
// 0 would look unchanged and the number would never be written. A raised maximum counts as the new
// whole: 300 of 400 fills 0.75.
INSTANTIATE_TEST_SUITE_P(Bars, HPBarFills,
                         ::testing::Values(FillCase{"Full", 200, 200, 1.0f}, FillCase{"Half", 200, 100, 0.5f},
                                           FillCase{"Empty", 200, 0, 0.0f}, FillCase{"FirstFrameWritesZero", 1, 0, 0.0f},
                                           FillCase{"AfterARaisedMaximum", 400, 300, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HPBarTest, FollowsEveryChangeAndFadesWhilePaused) {
    GameWorldHPBar* bar = Bar();
    motor_->initialHP = 100;
    motor_->HP = 100;
    Steps(1);
    motor_->HP = 40;
    Steps(1);
    EXPECT_NEAR(bar->fill(), 0.4f, 1e-5f);
    auto* group = bar->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // With game time stopped, a fade that ran on scaled time would leave alpha at 0.
    engine::Time::SetTimeScale(0.0f);
    bar->Show();
    Run(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    bar->Hide();
    Run(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(bar->shown());
}

}  // namespace
