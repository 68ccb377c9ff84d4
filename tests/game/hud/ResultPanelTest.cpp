// The level result: the swinging multiplier's zones and bounce, the pay-outs
// of the claim and the refusal, a failed video, outcomes after the payment,
// and the defeat lines' bonus label.
#include <string>
#include <vector>

#include "data/config/LevelTemplate.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/MultipleSlider.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// The zone edges are compared in double precision with the slider's float
// value, so a float edge falls on the side its rounding puts it.
struct ZoneCase {
    const char* name;
    bool gems;
    // Where the slider is set, from 0 at the bottom to 1 at the top.
    float value;
    int multiple;
    // The factor on the slider's speed in this zone; the swing test shows 1.0 and 1.5 at work.
    float speedUp;
};

class SliderZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(SliderZones, PayTheMultipleOfWhereTheSliderStands) {
    const ZoneCase& c = GetParam();
    MultipleSlider slider(c.gems ? MultipleSlider::kGemZones : MultipleSlider::kCoinZones);
    slider.SetValue(c.value);
    slider.Stop();
    // Half a second would move a running slider well away from the value, so this shows that Stop
    // holds.
    slider.Step(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), c.value) << "a stopped slider stands still";
    EXPECT_EQ(slider.multiple(), c.multiple);
    EXPECT_FLOAT_EQ(slider.speedUp(), c.speedUp);
}

// The edge cases follow float rounding: 0.3f is slightly more than 0.3 and already pays 5, while
// 0.45f is slightly less than 0.45 and still pays 5, not 8. In the gem zones 0.35f falls just
// short of 0.35 and pays 2. The upper edges 0.7f and 0.65f also round down, which keeps them in
// the middle zone.
INSTANTIATE_TEST_SUITE_P(
    Panels, SliderZones,
    ::testing::Values(ZoneCase{"CoinBottom", false, 0.0f, 2, 1.0f}, ZoneCase{"CoinFloatLowEdgeLiesAbove", false, 0.3f, 5, 1.3f},
                      ZoneCase{"CoinLowMiddle", false, 0.31f, 5, 1.3f}, ZoneCase{"CoinJustBelowCentre", false, 0.44f, 5, 1.3f},
                      ZoneCase{"CoinFloatCentreEdgeLiesBelow", false, 0.45f, 5, 1.3f}, ZoneCase{"CoinCentreLow", false, 0.46f, 8, 1.5f}, ZoneCase{"CoinCentre", false, 0.5f, 8, 1.5f},
                      ZoneCase{"CoinHighMiddle", false, 0.7f, 5, 1.3f}, ZoneCase{"CoinTop", false, 0.71f, 2, 1.0f},
                      ZoneCase{"CoinLow", false, 0.2f, 2, 1.0f}, ZoneCase{"GemFloatLowEdgeLiesBelow", true, 0.35f, 2, 1.0f},
                      ZoneCase{"GemMiddle", true, 0.4f, 3, 1.3f}, ZoneCase{"GemCentre", true, 0.5f, 4, 1.5f},
                      ZoneCase{"GemHighMiddle", true, 0.65f, 3, 1.3f}, ZoneCase{"GemTop", true, 0.66f, 2, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The slider starts at 1 and falls. Its base speed of 0.5 a second is multiplied by the zone's
// speedUp: 0.2 s in the outer zone takes 0.1 off, and 0.1 s in the centre takes 0.5 * 1.5 * 0.1 =
// 0.075 off.
TEST(MultipleSliderSwing, FallsFromTheTopBouncesAtTheBottomAndSpeedsUpInTheCentre) {
    MultipleSlider slider(MultipleSlider::kCoinZones, 1.0f);
    slider.Step(0.2f);
    EXPECT_NEAR(slider.value(), 0.9f, 1e-5f) << "0.5 a second in the outer zone";
    EXPECT_FALSE(slider.rising());
    // SetValue moves the slider but keeps its direction, so it goes on falling from here.
    slider.SetValue(0.5f);
    slider.Step(0.1f);
    EXPECT_NEAR(slider.value(), 0.425f, 1e-5f) << "0.75 a second in the centre";
    slider.SetValue(0.005f);
    // A step of no time still turns the slider: close enough to an end, it snaps onto the end and
    // reverses.
    slider.Step(0.0f);
    EXPECT_TRUE(slider.rising());
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    slider.SetValue(0.995f);
    slider.Step(0.0f);
    EXPECT_FALSE(slider.rising());
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}

// One way through the panel: which button is pressed, how the video ends and what is paid for it.
struct PayCase {
    const char* name;
    bool claim;        // the video button, else no thanks
    int videoOutcome;  // -1 none, 0 failed, 1 watched
    float sliderAt;
    int paidMultiple;  // 0: nothing paid
};

class ResultPanelTest : public HudFixture {
protected:
    GameWorldResultPanel* Open() {
        // The 2 and the 1 are the defeat counts the panel shows as "x 2" and "x 1"; with the 1.0f
        // they also give the reward the pay test expects from GetRewards.
        GameWorldResultPanel::Create(Layer(), 61.0f, 0, 3, 0, 2, 1, 1.0f, nullptr,
                                     [this](GameWorldResultPanel*) { ++completed_; });
        return engine::FindObjectOfType<GameWorldResultPanel>();
    }
    int completed_ = 0;
};

class ResultPays : public ResultPanelTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(ResultPays, TheMultipleOfTheStoppedSliderOnce) {
    const PayCase& c = GetParam();
    // Taken before the panel opens, since the checks compare differences and not totals.
    const int coins = GameManager::coin(), flags = GameManager::flag();
    GameWorldResultPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const int run = panel->coinRewardsCount();
    ASSERT_EQ(run, GameManager::GetRewards(2, 1, 0, 1.0f));
    // With a run worth nothing, every multiple would pay 0 and the checks below would prove
    // nothing.
    ASSERT_GT(run, 0);
    panel->slider().SetValue(c.sliderAt);
    Steps(1);
    // Set again because the slider may have swung on during the frame; the press must find it
    // exactly at sliderAt.
    panel->slider().SetValue(c.sliderAt);
    Press(panel->gameObject(), c.claim ? "getfree" : "nothanks");
    // No thanks plays no video, so its -1 skips the outcome.
    if (c.videoOutcome >= 0) {
        VideoOutcome(c.videoOutcome == 1);
        VideoClosed();
    }
    Run(0.5f);
    EXPECT_FLOAT_EQ(panel->slider().value(), c.sliderAt) << "the slider stopped at the press";
    // Left out after a failed video, where no thanks would still pay and spoil the expected 0.
    if (c.paidMultiple > 0) {  // presses and outcomes after the payment change nothing
        Press(panel->gameObject(), "nothanks");
        Press(panel->gameObject(), "getfree");
        VideoOutcome(true);
    }
    Run(1.0f);
    EXPECT_EQ(GameManager::coin() - coins, run * c.paidMultiple);
    // The flag goes up by one for a payment, whatever the multiple.
    EXPECT_EQ(GameManager::flag() - flags, c.paidMultiple > 0 ? 1 : 0);
    EXPECT_EQ(completed_, c.paidMultiple > 0 ? 1 : 0);
}

// No thanks pays the run once even with the slider at the centre, where a watched video pays 8
// times. The other positions match the coin zones above: 0.44 gives 5 and 0.2 gives 2.
INSTANTIATE_TEST_SUITE_P(Panels, ResultPays,
                         ::testing::Values(PayCase{"NoThanksPaysOnce", false, -1, 0.5f, 1},
                                           PayCase{"WatchedAtTheCentrePaysEight", true, 1, 0.5f, 8},
                                           PayCase{"WatchedAt044PaysFive", true, 1, 0.44f, 5},
                                           PayCase{"WatchedAt02PaysTwo", true, 1, 0.2f, 2},
                                           PayCase{"FailedVideoPaysNothingYet", true, 0, 0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPanelTest, FailedVideoLeavesBothButtonsForASecondTry) {
    const int coins = GameManager::coin();
    GameWorldResultPanel* panel = Open();
    panel->slider().SetValue(0.5f);
    Press(panel->gameObject(), "getfree");
    VideoOutcome(false);
    VideoClosed();
    Run(0.5f);
    // The failure keeps the slider where the press stopped it, so the offer is still 8.
    EXPECT_EQ(panel->multiple(), 8);
    // Falling back to no thanks pays the plain run, not the 8 on offer.
    Press(panel->gameObject(), "nothanks");
    Run(1.1f);
    EXPECT_EQ(GameManager::coin() - coins, panel->coinRewardsCount());
    EXPECT_EQ(completed_, 1);
}

TEST_F(ResultPanelTest, ShowsTheRunAndTheClaimOfTheCurrentMultiple) {
    GameWorldResultPanel* panel = Open();
    engine::GameObject* root = panel->gameObject();
    panel->slider().SetValue(0.5f);
    // Stopped first, so the frame that refreshes the texts can't swing the slider out of the
    // centre zone.
    panel->slider().Stop();
    Steps(1);
    EXPECT_EQ(TextOf(root, "multiple"), "x8");
    EXPECT_EQ(TextOf(root, "getfreeCount"), GameManager::KM(panel->coinRewardsCount() * 8));
    EXPECT_EQ(TextOf(root, "coinCount"), "+" + GameManager::KM(panel->coinRewardsCount()));
    EXPECT_EQ(TextOf(root, "defeatCount"), "x 2");
    EXPECT_EQ(TextOf(root, "defeatVehicleCount"), "x 1");
    EXPECT_EQ(TextOf(root, "rankInfo"), GameManager::GetRank(0));
    EXPECT_TRUE(Active(root, "killArrow"));
    EXPECT_TRUE(Active(root, "vehicleArrow"));
}

// The first value stands for the rob text and the second for the luck text. A value of zero leaves
// its text out, and with both at zero the full-width brackets go too, leaving an empty label.
TEST_F(ResultPanelTest, BonusLabelNamesTheRobAndLuckFeatures) {
    const std::string rob = GameManager::GetText("@1013"), luck = GameManager::GetText("@1019");
    EXPECT_EQ(GameWorldResultPanel::BonusLabel(0.2f, 0.1f), "（" + rob + " " + luck + "）");
    EXPECT_EQ(GameWorldResultPanel::BonusLabel(0.2f, 0.0f), "（" + rob + "）");
    EXPECT_EQ(GameWorldResultPanel::BonusLabel(0.0f, 0.1f), "（" + luck + "）");
    EXPECT_EQ(GameWorldResultPanel::BonusLabel(0.0f, 0.0f), "");
}

}  // namespace

namespace {

// The level type picks the title; the multiple comes from the button and the slider.
struct GemCase {
    const char* name;
    LevelType type;
    bool claim;
    float sliderAt;
    int paidMultiple;
};

class GemResultPays : public HudFixture, public ::testing::WithParamInterface<GemCase> {};

TEST_P(GemResultPays, TheRunsGemsOnceWithTheirReason) {
    const GemCase& c = GetParam();
    auto level = std::make_shared<LevelTemplate>();
    level->type = c.type;
    // Captured by reference in the panel's callback, so the panel has to complete before this test
    // returns, which the run below allows for.
    int completed = 0;
    const int gems = GameManager::gem();
    GameWorldGemResultPanel::Create(Layer(), level, 1, 40.0f, 25, [&](GameWorldGemResultPanel*) { ++completed; });
    auto* panel = engine::FindObjectOfType<GameWorldGemResultPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->gameObject(), "title"), GameManager::GetText(c.type == LevelType::bonus ? "@19002" : "@20003"));
    // No frame runs between this and the press, so the slider can't swing away from sliderAt.
    panel->slider().SetValue(c.sliderAt);
    Press(panel->gameObject(), c.claim ? "getfree" : "nothanks");
    if (c.claim) {
        VideoOutcome(true);
        VideoClosed();
    }
    Press(panel->gameObject(), "nothanks");  // after the payment: nothing more
    Run(1.2f);
    // 25 is the gem count handed to Create: the centre claim pays 25 * 4 = 100, the middle one 75,
    // the outer one 50 and no thanks 25.
    EXPECT_EQ(GameManager::gem() - gems, 25 * c.paidMultiple);
    EXPECT_EQ(completed, 1);
}

// Gem zones reach 4 at the centre where coins reach 8; 0.9 lies in the outer zone and pays 2.
INSTANTIATE_TEST_SUITE_P(Panels, GemResultPays,
                         ::testing::Values(GemCase{"BonusNoThanks", LevelType::bonus, false, 0.5f, 1},
                                           GemCase{"BossCentreClaim", LevelType::boss, true, 0.5f, 4},
                                           GemCase{"BonusMiddleClaim", LevelType::bonus, true, 0.4f, 3},
                                           GemCase{"BossOuterClaim", LevelType::boss, true, 0.9f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
