// The quick-buy box of a weapon on its shipped layout: which ways to get the
// item it offers, and what each way does.
#include <memory>
#include <string>

#include "data/state/ShopManager.h"
#include "engine/scene/Engine.h"
#include "garage/WeaponChangeBox.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Every test works on the weapon at index 3 of a freshly reset shop. The item is held by shared
// pointer, so the prices and counts that a test writes into it are the ones the box reads,
// provided they are set before Open.
class ItemChangeBoxTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The reset comes before the item is fetched; an item taken earlier would belong to the
        // shop that is being thrown away.
        ShopManager::ResetForTests();
        item_ = ShopManager::Instance().weapons.at(3);
    }
    void TearDown() override {
        // The test's own hold on the item is released first, then the scene goes, and the shop is
        // reset last, so changed prices do not reach the next test.
        item_.reset();
        HudFixture::TearDown();
        ShopManager::ResetForTests();
    }
    // Creates the box, gives it three steps to build its layout and then looks it up in the scene.
    // The result can be null, so callers assert it before use. closed_ counts how often the box
    // reports its close.
    WeaponChangeBox* Open() {
        WeaponChangeBox::Create(item_, Layer(), [this] { ++closed_; });
        Steps(3);
        return engine::FindObjectOfType<WeaponChangeBox>();
    }

    std::shared_ptr<ShopDataWeapon> item_;
    int closed_ = 0;
};

// The first four values after the name are written into the item; the four flags say which parts
// of the box must then be visible.
struct RouteCase {
    const char* name;
    // In these cases -1 means that the item cannot be bought with money, while 0 is already a
    // valid index.
    int iapIndex;
    // The factor that remains of the price: 1 means no discount, and 0.75 is shown as "-25%".
    float discount;
    int gemPrice;
    int adsTimes;
    bool iap, discounted, gems, ads;
};

class ItemChangeRoutes : public ItemChangeBoxTest, public ::testing::WithParamInterface<RouteCase> {};

// Money takes precedence over gems: with index 0 and a gem price of 420 only the money button
// shows. The ad button depends on its own count and can appear beside the money button. With no
// route at all, the close button is still there.
TEST_P(ItemChangeRoutes, OffersTheMoneyRouteOrGemsAndTheAdRoute) {
    const RouteCase& c = GetParam();
    item_->getIAPIndex = c.iapIndex;
    item_->iapDiscount = c.discount;
    item_->getGemPrice = c.gemPrice;
    item_->getAdsTimes = c.adsTimes;
    WeaponChangeBox* box = Open();
    ASSERT_NE(box, nullptr);
    engine::GameObject* go = box->gameObject();
    EXPECT_EQ(Active(go, "IapBuy"), c.iap);
    EXPECT_EQ(Active(go, "discount"), c.discounted);
    EXPECT_EQ(Active(go, "GemBuy"), c.gems);
    EXPECT_EQ(Active(go, "AdsBuy"), c.ads);
    EXPECT_TRUE(Active(go, "close"));
    // The fixed text fits because the only discounted case uses 0.75.
    if (c.discounted) {
        EXPECT_EQ(TextOf(go, "discountDesc"), "-25%");
    }
    if (c.gems) {
        EXPECT_EQ(TextOf(go, "gemCount"), GameManager::KM(c.gemPrice));
    }
    EXPECT_EQ(TextOf(go, "title"), item_->name());
    EXPECT_EQ(TextOf(go, "description"), GameManager::GetText("@2018"));
    EXPECT_EQ(TextOf(go, "attrName"), GameManager::GetText("@7001"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ItemChangeRoutes,
    ::testing::Values(RouteCase{"GemsOnly", -1, 1.0f, 420, 0, false, false, true, false},
                      RouteCase{"MoneyBeforeGemsWithAds", 0, 1.0f, 420, 3, true, false, false, true},
                      RouteCase{"DiscountedMoney", 0, 0.75f, 0, 0, true, true, false, false},
                      RouteCase{"NothingButClose", -1, 1.0f, 0, 0, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemChangeBoxTest, GemsBuyTheItemOnlyWhenTheyReachThePrice) {
    item_->getGemPrice = 420;
    WeaponChangeBox* box = Open();
    ASSERT_NE(box, nullptr);
    // Empties the gems first, so the balance is exactly 419, one below the price.
    GameManager::ReduceGem(GameManager::gem(), "test");
    GameManager::AddGem(419, "test");
    Press(box->gameObject(), "GemBuy");
    EXPECT_FALSE(item_->getted);
    EXPECT_EQ(closed_, 0);
    GameManager::AddGem(1, "test");
    Press(box->gameObject(), "GemBuy");
    EXPECT_TRUE(item_->getted);
    // The price is taken in full: 419 + 1 - 420 leaves 0. The earlier refused press must have
    // taken nothing.
    EXPECT_EQ(GameManager::gem(), 0);
    EXPECT_EQ(closed_, 1);
}

TEST_F(ItemChangeBoxTest, EachWatchedAdCountsAndTheLastOneGetsTheItem) {
    item_->getIAPIndex = -1;
    item_->getGemPrice = 0;
    item_->getAdsTimes = 3;
    // Starting at one of three leaves two ads to watch. The first moves the count to 2/3, the
    // failed one leaves it there, and the last completes it, which gets the item and closes the
    // box.
    item_->SetWatchAdsTimes(1);
    WeaponChangeBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box->gameObject(), "adsTimes"), "1/3");
    Press(box->gameObject(), "AdsBuy");
    HudFixture::VideoOutcome(true);
    Steps(2);
    EXPECT_EQ(TextOf(box->gameObject(), "adsTimes"), "2/3");
    EXPECT_EQ(closed_, 0);
    Press(box->gameObject(), "AdsBuy");
    // A failed video must neither count nor close the box, and the button has to work again
    // afterwards.
    HudFixture::VideoOutcome(false);
    Steps(2);
    EXPECT_EQ(TextOf(box->gameObject(), "adsTimes"), "2/3");
    Press(box->gameObject(), "AdsBuy");
    HudFixture::VideoOutcome(true);
    Steps(2);
    EXPECT_TRUE(item_->getted);
    EXPECT_EQ(closed_, 1);
}

}  // namespace
