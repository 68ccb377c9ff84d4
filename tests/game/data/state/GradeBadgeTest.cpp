/*
 * Checks the grade badge and the finger hint as they appear on real UI objects. The badge is built
 * from its layout, can be changed by a callback, and fills itself from the stored star count once
 * frames run, so that count must be set before the badge is made. The finger hint is placed on a
 * bare button, and the test looks at what was added to it.
 */
#include "app/AppComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "data/state/GradeController.h"
#include "framework/OrukUtils.h"
#include "framework/UGUIAtlas.h"
#include "tests/game/data/state/StateFixture.h"
#include "tests/game/framework/UiTestTypes.h"

namespace {

class GradeBadgeTest : public StateFixture {
protected:
    // The badge from its layout, filled by its first frame; `before` runs
    // on it before that frame.
    GradeController* Badge(std::function<void(GradeController&)> before = nullptr) {
        // Both registrations come before the layout is instantiated, which needs to find the
        // component types it names.
        RegisterUiTypesForTests();
        RegisterAppComponents();
        engine::GameObject* object = OrukUtils::Instantiate(GradeController::kLayout);
        if (!object) return nullptr;
        GradeController* badge = object->GetComponent<GradeController>();
        // Runs while the badge still looks as laid out; the frames below are what fill it.
        if (badge && before) before(*badge);
        engine_->RunFrames(2);
        return badge;
    }
    // A star that is lit is tinted white and an unlit one is not, so the red channel alone tells
    // them apart.
    static bool White(engine::GameObject* star) {
        return star->GetComponent<engine::Image>()->color.r == 1.0f;
    }
};

TEST_F(GradeBadgeTest, ShowsGradeStarsNextRewardAndRedDot) {
    Start();
    // The running totals are 3, 7 and 12, so 4 stars lie in grade 2, which takes 4 stars to pass.
    engine::PlayerPrefs::SetInt(PlayerGamingGradeData::kGradeCurrStarCount, 4);  // grades of 3, 4, 5 stars
    GradeController* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gradeLevelText->text, "2");
    int shown = 0;
    // The layout may hold more star objects than a grade needs, so the active ones are counted: 4
    // for grade 2.
    for (const auto& star : badge->starObjs) shown += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(White(badge->starObjs[0].get()));   // 4 - (7 - 4) = 1 star earned in grade 2
    EXPECT_FALSE(White(badge->starObjs[1].get()));
    EXPECT_EQ(badge->gradeRewardImage->sprite, badge->rewardSprites[0]);  // grade 3 pays coins first
    EXPECT_TRUE(badge->redPotObj->activeSelf());  // grade 1 is still to claim
}

TEST_F(GradeBadgeTest, TopGradeLightsEveryStarAndKeepsTheRewardPicture) {
    Start();
    // Far above the total of 12, so the grade stays at 3, the last one, with its five stars all
    // lit.
    engine::PlayerPrefs::SetInt(PlayerGamingGradeData::kGradeCurrStarCount, 40);
    std::shared_ptr<engine::Sprite> marker;
    // The picture is swapped for a known sprite before the first frame. If the badge set a reward
    // picture afterwards, the comparison at the end would fail.
    GradeController* badge = Badge([&](GradeController& b) { marker = b.gradeRewardImage->sprite = UGUIAtlas::GetSprite("white"); });
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gradeLevelText->text, "3");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(badge->starObjs[static_cast<size_t>(i)]->activeSelf(), true) << i;
    EXPECT_TRUE(White(badge->starObjs[4].get()));
    // No grade after the top one: the picture stays as laid out.
    EXPECT_EQ(badge->gradeRewardImage->sprite, marker);
}

}  // namespace

namespace {

class FingerHintTest : public StateFixture {};

TEST_F(FingerHintTest, FingerGetsACanvasOnTopOfItsParent) {
    RegisterUiTypesForTests();
    Start();
    engine::GameObject* button = engine::GameObject::Create("Button");
    // The button starts with nothing but its transform, so the canvas and raycaster found later
    // must come from the hint.
    button->AddComponent<engine::RectTransform>();
    engine::GameObject* finger = GameManager::ShowFingerHint(button->transform());
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->transform()->parent(), button->transform());
    // The canvas is looked up on the button, not on the finger. The finger is a child of the
    // button, so both are drawn at order 100.
    auto* canvas = button->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 100);
    EXPECT_NE(button->GetComponent<engine::GraphicRaycaster>(), nullptr);
}

}  // namespace
