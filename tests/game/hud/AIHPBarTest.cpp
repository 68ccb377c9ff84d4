// The AI rider's HP bar from its template: hidden until a hit, the fade in,
// the drain, the fade out after 2 s or the blink-out at 0 HP, a second hit
// during the fade, and the follow point.
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/world/WorldFixture.h"
#include "hud/AIHPBar.h"

namespace {

class AIHPBarTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab("UI/Prefabs/GameScene/HPBar");
        ASSERT_TRUE(prefab);
        bar_ = engine::Instantiate(prefab.get())->GetComponent<AIHPBar>();
        ASSERT_NE(bar_, nullptr);
        ASSERT_TRUE(bar_->hpImage);
        ASSERT_TRUE(bar_->canvasGroup);
        follow_ = engine::GameObject::Create("InfoBoxFollowPoint");
        follow_->transform()->SetPosition({1, 2.6f, 30});
        bar_->Init(follow_->transform(), 0.9f);
    }
    float Alpha() const { return bar_->canvasGroup->alpha; }
    float Fill() const { return bar_->hpImage->fillAmount; }
    void Run(float seconds) { engine_->RunSeconds(seconds); }
    AIHPBar* bar_ = nullptr;
    engine::GameObject* follow_ = nullptr;
};

TEST_F(AIHPBarTest, StartsHiddenAndFollowsItsPoint) {
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    follow_->transform()->SetPosition({-2, 2.6f, 44});
    Run(0.05f);
    EXPECT_FLOAT_EQ(bar_->transform()->position().z, 44);
    engine::Object::DestroyImmediate(follow_);
    Run(0.05f);
    EXPECT_FLOAT_EQ(bar_->transform()->position().x, -2) << "a lost follow point leaves the bar where it was";
}

TEST_F(AIHPBarTest, AHitThatLeavesHPDrainsThenFadesAfterTwoSeconds) {
    bar_->Show(0.9f, 0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.9f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
    Run(1.2f);  // 1.9 s
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.3f);  // 2.2 s
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(AIHPBarTest, AKillingHitDrainsToEmptyAndBlinksOut) {
    bar_->Show(0.3f, 0.0f);
    Run(0.55f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.2f);  // the drain is done, so is the first half-blink: out
    EXPECT_NEAR(Fill(), 0, 1e-4f);
    EXPECT_LT(Alpha(), 0.15f);
    Run(0.15f);  // back in
    EXPECT_GT(Alpha(), 0.85f);
    Run(1.0f);  // seven half-cycles end hidden
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(AIHPBarTest, ASecondHitDuringTheFadeRestartsFromItsRawFraction) {
    bar_->Show(0.9f, 0.6f);
    Run(2.07f);  // fading out
    ASSERT_LT(Alpha(), 1);
    ASSERT_GT(Alpha(), 0);
    bar_->Show(0.6f, 0.2f);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.5f);
    EXPECT_NEAR(Fill(), 0.2f, 1e-4f);
    Run(1.0f);  // the first hit's fade-out was stopped
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
