/*
 * Checks how ShopManager builds the motorcycles and weapons on sale from the config tables and the
 * saved progress, and which of them it selects, recommends, offers as a trial or discounts. Tests
 * seed the store or replace table rows first, then call Start and look items up by key. Effects of
 * an item's own calls, such as Get, Upgrade and WatchAds, are read from the item and, where they
 * must last, from the keys in PlayerPrefs. The price cases stand apart: they call a static
 * function and need neither store nor tables.
 */
#include "app/GameApplication.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class ShopTest : public StateFixture {
protected:
    // Asks for the instance on each call, because the tables must be set before the manager is
    // first built and a reference kept across ResetForTests could go stale.
    ShopManager& Shop() { return ShopManager::Instance(); }
};

// Items m0 and w0 ask for no gems, ads or product, which makes them owned from the start; m1 at
// 100 gems is not. With nothing stored, the first item is selected and its key saved. The id puts
// the kind before the key, so a motorcycle and a weapon with equal keys stay apart.
TEST_F(ShopTest, FreeItemsAreOwnedAndSelectedFirst) {
    Start();
    EXPECT_TRUE(Shop().motorcycleDic.at("m0")->getted);
    EXPECT_FALSE(Shop().motorcycleDic.at("m1")->getted);
    EXPECT_EQ(Shop().selectedMotorcycle()->key, "m0");
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_weapon_key"), "w0");
    EXPECT_EQ(Shop().motorcycleDic.at("m1")->id, "motorm1");
}

// Weapons w1 to w3 cost 50 to 70 gems and none was bought, so the channel alone accounts for
// owning them.
TEST_F(ShopTest, PureChannelOwnsEverything) {
    Start("android_pure");
    for (const auto& item : Shop().weapons) EXPECT_TRUE(item->getted) << item->key;
}

// A saved key can be unusable in two ways: m2 exists but was never acquired, and gone matches no
// weapon. The corrected motorcycle key is also written back to the store.
TEST_F(ShopTest, StoredSelectionOfAnUnownedItemFallsBackToTheFirst) {
    engine::PlayerPrefs::SetString("selected_motorcycle_key", "m2");
    engine::PlayerPrefs::SetString("selected_weapon_key", "gone");
    Start();
    EXPECT_EQ(Shop().selectedMotorcycle()->key, "m0");
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_motorcycle_key"), "m0");
    EXPECT_EQ(Shop().selectedWeapon()->key, "w0");
}

// The prices 100, 300 and 301 sit around the balance of 300, and the limit is inclusive. Get marks
// an item as owned without taking gems, which is why m2 at 300 is still affordable after m1.
TEST_F(ShopTest, GemPriceUpToTheBalanceIsPurchasable) {
    Start();
    GameManager::SetGem(300);
    Shop().motorcycleDic.at("m1")->Get("gem");
    EXPECT_EQ(Shop().purchasableMotorcycle()->key, "m2");  // 300 of 300
    Shop().motorcycleDic.at("m2")->Get("gem");
    EXPECT_EQ(Shop().purchasableMotorcycle(), nullptr);  // 301 > 300
}

// Three attribute rows make level 3 the top, reached from level 1 by two upgrades. A third must
// change nothing, so the listener is added and the events are cleared only after the second.
TEST_F(ShopTest, UpgradeRaisesTheLevelUntilTheTopAndStoresIt) {
    Start();
    ShopData& item = *Shop().weaponDic.at("w0");
    EXPECT_EQ(item.upgradeCoinCost(), 100);
    item.Upgrade("shop");
    item.Upgrade("shop");
    EXPECT_TRUE(item.isMaxLevel());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("weaponw0level"), 3);
    int upgrades = 0;
    item.onUpgraded.Add([&](ShopData*) { ++upgrades; });
    engine::Analytics::ClearSink();
    item.Upgrade("shop");
    EXPECT_EQ(upgrades, 0);
    EXPECT_TRUE(Events("gt_equ_growup").empty());
}

// Levels run from 1 to the number of attribute rows, so a stored 12 becomes 3 and -2 becomes 1.
TEST_F(ShopTest, StoredLevelsAreClampedToTheAttributeRows) {
    engine::PlayerPrefs::SetInt("motorm0level", 12);
    engine::PlayerPrefs::SetInt("weaponw0level", -2);
    Start();
    EXPECT_EQ(Shop().motorcycleDic.at("m0")->level, 3);
    EXPECT_EQ(Shop().weaponDic.at("w0")->level, 1);
}

// Both items have the key k, and the old counter does not say which one it belongs to, so each
// starts from its 1. One more ad takes the motorcycle to 2, saved under its own key. The weapon
// needs 3, still reads the old 1 and has no key of its own, since reading does not write one.
TEST_F(ShopTest, AdCountersAreKeptPerItemAndReadOldCounters) {
    SetMotorcycles({Item{"m0"}, Item{"k", 0, 2}});
    SetWeapons({Item{"w0"}, Item{"k", 0, 3}});
    // The main row decides which items are on sale, so k has to be listed there besides having an
    // item row.
    tables_->Set("MainTemplate", SyntheticTables::Text({{"1001", "ny", "c1", "tl", "ac", "", "", "w0,k", "m0,k", ""}}));
    engine::PlayerPrefs::SetInt("WatchAdsTimes_k", 1);  // written by an older version
    Start();
    ShopData& motor = *Shop().motorcycleDic.at("k");
    ShopData& weapon = *Shop().weaponDic.at("k");
    EXPECT_EQ(motor.watchAdsTimes(), 1);
    motor.WatchAds();
    EXPECT_TRUE(motor.getted);  // 2 of 2
    EXPECT_EQ(weapon.watchAdsTimes(), 1);
    EXPECT_FALSE(weapon.getted);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WatchAdsTimes_motork"), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("WatchAdsTimes_weaponk"));
}

// Only the owned w3 follows w2, so the unowned w1 before it is not recommended. With m3 selected
// nothing follows for a trial, yet recommendMotor returns m1: that search also reaches items
// before the selection.
TEST_F(ShopTest, TrialAndRecommendationLookOnlyAfterTheSelection) {
    Start();
    for (const auto& item : Shop().weapons) item->Get("activity");
    Shop().weaponDic.at("w1")->getted = false;  // only a weapon before the selection is unowned
    Shop().SetSelectedWeapon(Shop().weaponDic.at("w2"));
    EXPECT_EQ(Shop().recommendWeapon(), nullptr);
    Shop().SetSelectedMotorcycle(Shop().motorcycles.back());
    EXPECT_EQ(Shop().trialMotor(), nullptr);
    EXPECT_EQ(Shop().recommendMotor()->key, "m1");
}

TEST_F(ShopTest, ScriptedTrialWeaponThenRandomAfterTheSelection) {
    Start();
    EXPECT_EQ(Shop().trialWeapon()->key, "w3");  // the TrialWeapon row
    Shop().weaponDic.at("w3")->Get("gem");
    // Taken once, because the pick is random and a second call could return the other weapon.
    ShopDataWeapon* trial = Shop().trialWeapon();
    ASSERT_NE(trial, nullptr);
    EXPECT_TRUE(trial->key == "w1" || trial->key == "w2");
}

// With w0 selected, w1 is the one weapon left to draw, so even the random pick has a fixed result.
TEST_F(ShopTest, TrialWeaponThatIsNotSoldFallsBackToARandomOne) {
    tables_->Set("MainTemplate", SyntheticTables::Text({{"1001", "ny", "c1", "tl", "ac", "", "w9", "w0,w1", "m0", ""}}));
    Start();
    ASSERT_NE(Shop().trialWeapon(), nullptr);
    EXPECT_EQ(Shop().trialWeapon()->key, "w1");
}

struct PriceCase {
    const char* name;
    const char* price;
    float discount;
    const char* original;
};

class PriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceTest, UndiscountedPriceReplacesTheNumber) {
    // The price is divided by the discount: 6.00 / 0.5 = 12 and 1,100.00 / 0.8 = 1375. Commas
    // inside the number are dropped and no trailing zeros are written. The text around it and
    // later numbers stay, and a price without digits comes back unchanged.
    EXPECT_EQ(ShopData::UndiscountedPrice(GetParam().price, GetParam().discount), GetParam().original);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceTest,
                         ::testing::Values(PriceCase{"plain", "6.00", 0.5f, "12"},
                                           PriceCase{"currency", "$0.99", 0.5f, "$1.98"},
                                           PriceCase{"noDigits", "free", 0.5f, "free"},
                                           PriceCase{"third", "3", 0.3f, "10"},
                                           PriceCase{"grouped", "1,100.00", 0.8f, "1375"},
                                           PriceCase{"firstOnlyReplaced", "6 x 6", 0.5f, "12 x 6"},
                                           PriceCase{"groupedWithCurrency", "US$ 2,000 / 2,000", 0.5f, "US$ 4000 / 2,000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The discount of 0.05 on m1 is raised to the lower bound of 0.1. Although m2 has a discount too,
// it must not be the one offered.
TEST_F(ShopTest, MoneyProductsOnlyOnPurchaseChannelsAndDiscountsAreBounded) {
    SetMotorcycles({Item{"m0"}, Item{"m1", 0, 0, 1, 0.05f}, Item{"m2", 0, 0, 0, 0.5f}});
    Start("android_googleplay");
    EXPECT_FLOAT_EQ(Shop().motorcycleDic.at("m1")->iapDiscount, 0.1f);
    EXPECT_EQ(Shop().motorcycleDic.at("m1")->getIAPIndex, 1);
    EXPECT_EQ(Shop().discountMotorcycle()->key, "m1");  // m2 has product 0, the remove-ads product
    // Dropping the manager makes the next Instance call build the items again, now for the new
    // channel, where m1 has no product: index -1 and an empty id.
    ShopManager::ResetForTests();
    engine::PlayerPrefs::SetString("channel", "saffrell_h5");
    EXPECT_EQ(ShopManager::Instance().motorcycleDic.at("m1")->getIAPIndex, -1);
    EXPECT_EQ(ShopManager::Instance().motorcycleDic.at("m1")->iapId(), "");
}

}  // namespace
