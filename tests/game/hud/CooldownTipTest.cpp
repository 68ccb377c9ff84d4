// The gun cooldown tip: the shot count and its colour along the refill, the
// refill on game time ending at the full count and a fade, the place over
// the motorcycle and hiding while the motorcycle has no HP.
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hud/AttackCDTips.h"
#include "hud/CanvasPoint.h"
#include "tests/game/hud/HudFixture.h"
#include "world/Motorcycle.h"

namespace {

// Checks the cooldown tip at two levels. CountAt and CountColorAt are static and are tested on
// plain numbers; the fixture tests then build a camera, a tip and a motorcycle, call Show and step
// time to watch fill, text, alpha and position. Show starts a refill from 0 for the given seconds
// and shot count, and a later Show replaces it.
struct CountCase {
    const char* name;
    int count;
    float v;
    int shown;
};

class CooldownCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CooldownCount, CountsTheShotsBackUpWithTheRefill) {
    const CountCase& c = GetParam();
    EXPECT_EQ(AttackCDTips::CountAt(c.count, c.v), c.shown);
}

// The product of count and refill is cut down, not rounded: 5 shots at 0.999 make 4.995 and show
// 4. The full count therefore appears only when the refill reaches 1.
INSTANTIATE_TEST_SUITE_P(Refills, CooldownCount,
                         ::testing::Values(CountCase{"Start", 5, 0, 0}, CountCase{"TwoFifths", 5, 0.4f, 2},
                                           CountCase{"JustBeforeTheEnd", 5, 0.999f, 4},
                                           CountCase{"End", 5, 1, 5}, CountCase{"OneShot", 1, 0.99f, 0},
                                           CountCase{"ManyShots", 30, 0.5f, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CooldownColour, TurnsFromWhiteIntoTheArcsColourChannelByChannel) {
    // Red is 1 at both ends and would prove nothing, so the checks use the other channels. Alpha
    // blends too: half way from 1 to 0.6 is 0.8.
    const engine::Color arc(1.0f, 0.5f, 0.0f, 0.6f);
    const engine::Color start = AttackCDTips::CountColorAt(arc, 0);
    EXPECT_FLOAT_EQ(start.b, 1);
    EXPECT_FLOAT_EQ(start.a, 1);
    const engine::Color half = AttackCDTips::CountColorAt(arc, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.75f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.8f);
    // Without the clamp, blue would go on to 1 - 1.3 = -0.3.
    const engine::Color over = AttackCDTips::CountColorAt(arc, 1.3f);
    EXPECT_FLOAT_EQ(over.b, 0) << "clamped at the arc's colour";
}

class CooldownTipTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 3, -8});
        cam->AddComponent<engine::Camera>();
        tip_ = AttackCDTips::Create();
        motor_ = engine::GameObject::Create("host")->AddComponent<Motorcycle>();
        motor_->transform()->SetPosition({0.5f, 0, 6});
        // The tip hides at zero HP, so every test that expects to see it needs a motorcycle with
        // some left.
        motor_->HP = 100;
    }
    float Alpha() const { return tip_->GetComponent<engine::CanvasGroup>()->alpha; }
    AttackCDTips* tip_ = nullptr;
    Motorcycle* motor_ = nullptr;
};

TEST_F(CooldownTipTest, RefillsOverTheCooldownThenShowsTheCountAndFades) {
    ASSERT_TRUE(tip_->bulletValue);
    ASSERT_TRUE(tip_->circleValue);
    ASSERT_TRUE(tip_->countText);
    EXPECT_EQ(tip_->transform()->GetSiblingIndex(), 0) << "behind the other widgets";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    tip_->Show(2.0f, 5, motor_);
    EXPECT_EQ(tip_->countText->text, "0");
    EXPECT_FLOAT_EQ(tip_->bulletValue->fillAmount, 0);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // One of the two seconds has now passed. A linear refill would stand at exactly 0.5, so a
    // value above that shows the ease.
    Run(0.8f);  // half way through the cooldown: the default ease is ahead of it
    const float v = tip_->bulletValue->fillAmount;
    EXPECT_GT(v, 0.5f);
    EXPECT_LT(v, 1.0f);
    // The arc is full at 0.76 of the circle, so its fill is the bullet's fill scaled by that
    // factor.
    EXPECT_NEAR(tip_->circleValue->fillAmount, 0.76f * v, 1e-4f);
    // The expected count comes from the fill just read, so text and picture must agree in the same
    // frame whatever the ease.
    EXPECT_EQ(tip_->countText->text, std::to_string(AttackCDTips::CountAt(5, v)));
    Run(1.05f);
    EXPECT_EQ(tip_->countText->text, "5");
    EXPECT_NEAR(tip_->circleValue->fillAmount, 0.76f, 1e-4f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "faded out after the refill";
}

TEST_F(CooldownTipTest, RunsOnGameTime) {
    engine::Time::SetTimeScale(0.5f);
    tip_->Show(1.0f, 4, motor_);
    // At unscaled speed the one-second refill would be complete here and show 4.
    Run(1.0f);  // half a second of game time
    EXPECT_LT(tip_->bulletValue->fillAmount, 1.0f);
    EXPECT_NE(tip_->countText->text, "4");
}

TEST_F(CooldownTipTest, SitsOverTheMotorcycleAndHidesWhileItHasNoHP) {
    tip_->Show(3.0f, 6, motor_);
    // Gives the fade-in time to finish, so that a later alpha of 0 can only come from the lost HP.
    Run(0.3f);
    const auto at = CanvasPoint::Of(motor_->transform()->position() + engine::Vector3(0, 2.3f, 0), 5.0f);
    ASSERT_TRUE(at);
    EXPECT_NEAR(tip_->transform()->position().x, at->x, 0.01f);
    EXPECT_NEAR(tip_->transform()->position().y, at->y, 0.01f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    motor_->HP = 0;
    // A single step is enough: the tip disappears in the next frame.
    Steps(1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    motor_->HP = 40;
    tip_->Show(1.0f, 2, motor_);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the next run of shots shows it again";
}

TEST_F(CooldownTipTest, ANewRunOfShotsStartsTheRefillOver) {
    tip_->Show(1.0f, 8, motor_);
    // The first refill would end 0.3 seconds after the second Show. The check 0.5 seconds after it
    // therefore comes when a refill left running would already have written "8".
    Run(0.7f);
    tip_->Show(1.0f, 3, motor_);
    EXPECT_EQ(tip_->countText->text, "0");
    Run(0.5f);
    EXPECT_LE(AttackCDTips::CountAt(3, tip_->bulletValue->fillAmount), 3);
    EXPECT_NE(tip_->countText->text, "8") << "the first refill no longer writes";
    Run(0.6f);
    EXPECT_EQ(tip_->countText->text, "3");
}

}  // namespace
