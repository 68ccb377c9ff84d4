#include "app/AppComponents.h"
#include "data/state/GradeController.h"
#include "framework/OrukUtils.h"
#include "tests/game/data/state/StateFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

class GradeBadgeTest : public StateFixture {
protected:
    GradeController* Badge() {
        RegisterUiTypesForTests();
        RegisterAppComponents();
        engine::GameObject* badge = OrukUtils::Instantiate(GradeController::kLayout);
        if (!badge) return nullptr;
        engine_->RunFrames(2);
        return badge->GetComponent<GradeController>();
    }
    static bool White(engine::GameObject* star) {
        return star->GetComponent<engine::Image>()->color.r == 1.0f;
    }
};

TEST_F(GradeBadgeTest, ShowsGradeStarsNextRewardAndRedDot) {
    Start();
    engine::PlayerPrefs::SetInt(PlayerGamingGradeData::kGradeCurrStarCount, 4);  // grades of 3, 4, 5 stars
    GradeController* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gradeLevelText->text, "2");
    int shown = 0;
    for (const auto& star : badge->starObjs) shown += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(White(badge->starObjs[0].get()));   // 4 - (7 - 4) = 1 star earned in grade 2
    EXPECT_FALSE(White(badge->starObjs[1].get()));
    EXPECT_EQ(badge->gradeRewardImage->sprite, badge->rewardSprites[0]);  // grade 3 pays coins first
    EXPECT_TRUE(badge->redPotObj->activeSelf());  // grade 1 is still to claim
}

TEST_F(GradeBadgeTest, TopGradeLightsEveryStarAndKeepsTheRewardPicture) {
    Start();
    engine::PlayerPrefs::SetInt(PlayerGamingGradeData::kGradeCurrStarCount, 40);
    GradeController* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gradeLevelText->text, "3");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(badge->starObjs[static_cast<size_t>(i)]->activeSelf(), true) << i;
    EXPECT_TRUE(White(badge->starObjs[4].get()));
    // No grade after the top one: the picture stays as laid out.
    for (const auto& sprite : badge->rewardSprites) EXPECT_NE(badge->gradeRewardImage->sprite, sprite);
}

}  // namespace
