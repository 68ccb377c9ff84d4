// The coin and gem tip: loaded in a later frame, one alive at a time (a
// request meanwhile is dropped, two before the first load both show), the
// amount text and gem icon, the slide, its place over the target, and its
// end after about 1.15 s on unscaled time.
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UGUIAtlas.h"
#include "hud/CanvasPoint.h"
#include "hud/MoneyTips.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Each test asks MoneyTips for a tip over target_, advances frames with Steps or Run, and reads
// the result back from whatever tips Tips() finds alive. SetUp runs the shared fixture first, then
// adds a camera tagged as the main one and the target, so both exist before any tip is requested.
// The tip's parts are looked up by their names in the layout: "count", "icon" and "root". Since a
// tip destroys itself, a pointer taken from Tips() is good only within its lifetime.
class MoneyTipsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 3, -8});
        cam->AddComponent<engine::Camera>();
        target_ = engine::GameObject::Create("Bip001 Spine");
        target_->transform()->SetPosition({-0.5f, 1.2f, 6});
    }
    static std::vector<MoneyTips*> Tips() { return engine::FindObjectsOfType<MoneyTips>(); }
    engine::GameObject* target_ = nullptr;
};

struct AmountCase {
    const char* name;
    int count;
    bool gem;
    const char* text;
    const char* icon;  // "" keeps the layout's coin
};

class MoneyTipAmounts : public MoneyTipsTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(MoneyTipAmounts, ShowsPlusTheShortAmountBesideItsIcon) {
    const AmountCase& c = GetParam();
    MoneyTips::Show(c.count, target_->transform(), c.gem);
    EXPECT_TRUE(Tips().empty()) << "the layout loads in a later frame";
    Steps(2);
    // Stops here when no tip was made, because front() on an empty vector is undefined.
    ASSERT_EQ(Tips().size(), 1u);
    MoneyTips* tip = Tips().front();
    EXPECT_EQ(MoneyTips::lastMoneyTips(), tip);
    EXPECT_EQ(TextOf(tip->gameObject(), "count"), c.text);
    auto* icon = OrukUtils::FindComponent<engine::Image>(tip->gameObject(), "icon");
    ASSERT_NE(icon, nullptr);
    if (*c.icon) {
        EXPECT_EQ(icon->sprite, UGUIAtlas::GetSprite(c.icon));
    } else {
        // A coin row can only check what the icon is not: the gem sprite must not have replaced
        // the one from the layout.
        EXPECT_NE(icon->sprite, UGUIAtlas::GetSprite("game_diamond"));
    }
}

// 12500 is shown in thousands, 12500 / 1000 = 12.5, hence "+12.5K", while 35 and 8 stay as plain
// digits.
INSTANTIATE_TEST_SUITE_P(Amounts, MoneyTipAmounts,
                         ::testing::Values(AmountCase{"Coins", 35, false, "+35", ""},
                                           AmountCase{"ManyCoins", 12500, false, "+12.5K", ""},
                                           AmountCase{"Gems", 8, true, "+8", "game_diamond"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTipsTest, SlidesOutBesideItsTargetThenGoes) {
    engine::Time::SetTimeScale(0.15f);  // a kill's slow motion: the tip keeps its speed
    MoneyTips::Show(20, target_->transform(), false);
    Steps(2);
    ASSERT_EQ(Tips().size(), 1u);
    MoneyTips* tip = Tips().front();
    EXPECT_EQ(tip->transform()->GetSiblingIndex(), 0);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    // Moved only after the tip is up, so the position check below fails if the tip took its place
    // once and kept it.
    target_->transform()->SetPosition({1.0f, 1.0f, 9});
    Run(0.35f);
    const auto at = CanvasPoint::Of(target_->transform()->position(), 5.0f);
    ASSERT_TRUE(at);
    EXPECT_NEAR(tip->transform()->position().x, at->x, 0.01f) << "follows its target";
    EXPECT_NEAR(tip->transform()->position().y, at->y, 0.01f);
    // The sideways slide belongs to the child "root", while the tip's own transform follows the
    // target; that is why the two are checked on different transforms.
    auto* root = dynamic_cast<engine::RectTransform*>(
        OrukUtils::FindGameObjectByNameInAllChildren(tip->gameObject(), "root")->transform());
    EXPECT_NEAR(root->anchoredPosition().x, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Run(0.75f);  // 1.1 s
    EXPECT_LT(group->alpha, 1);
    EXPECT_TRUE(MoneyTips::lastMoneyTips());
    // 0.35 + 0.75 + 0.1 = 1.2 s, just past the tip's end, whereas the checks at 1.1 s still found
    // it fading but alive.
    Run(0.1f);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(MoneyTips::lastMoneyTips(), nullptr);
    MoneyTips::Show(5, target_->transform(), true);
    Steps(2);
    EXPECT_EQ(Tips().size(), 1u) << "a new tip once the last one is gone";
}

TEST_F(MoneyTipsTest, ARequestWhileATipIsAliveIsDropped) {
    MoneyTips::Show(10, target_->transform(), false);
    Steps(2);
    // Differs from the first request in both amount and kind, so the "+10" below tells which of
    // the two survived.
    MoneyTips::Show(99, target_->transform(), true);
    Steps(2);
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(TextOf(Tips().front()->gameObject(), "count"), "+10");
}

TEST_F(MoneyTipsTest, TwoRequestsBeforeTheFirstLoadBothShow) {
    MoneyTips::Show(10, target_->transform(), false);
    MoneyTips::Show(20, target_->transform(), false);
    Steps(2);
    EXPECT_EQ(Tips().size(), 2u);
}

TEST_F(MoneyTipsTest, ALostTargetLeavesTheTipWhereItWas) {
    MoneyTips::Show(10, target_->transform(), false);
    Steps(2);
    MoneyTips* tip = Tips().front();
    const engine::Vector3 placed = tip->transform()->position();
    engine::Object::DestroyImmediate(target_);
    // Short enough that the tip is still alive, so the pointer taken earlier may still be read.
    Run(0.2f);
    EXPECT_FLOAT_EQ(tip->transform()->position().x, placed.x);
}

}  // namespace
