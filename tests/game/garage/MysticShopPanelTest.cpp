// The flag exchange shop on its shipped layout and the shipped exchange row
// (weapon 1105 for 40 flags, motorcycle 3010 for 60, 500 coins for 3, 50
// gems for 8): what the flags can pay for, and what an exchange does.
#include <string>

#include "data/state/ShopManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "garage/MysticShopPanel.h"
#include "tests/game/hud/ShopHudFixture.h"

namespace {

// Opens the shop with an exact number of flags and counts its two change callbacks separately, so
// a test can tell a weapon exchange from a motorcycle exchange.
class MysticShopPanelTest : public ShopHudFixture {
protected:
    MysticShopPanel* Open(int flags) {
        // Removes whatever flags the player state starts with, so the balance equals the argument.
        // For 0 nothing is added afterwards.
        GameManager::ReduceFlag(GameManager::flag(), "test");
        if (flags > 0) GameManager::AddFlag(flags, "test");
        // The second argument is the close callback, which these tests do not need.
        MysticShopPanel::Create(Layer(), nullptr, [this] { ++weaponChanged_; }, [this] { ++motorChanged_; });
        Steps(3);
        return engine::FindObjectOfType<MysticShopPanel>();
    }
    // Enabled and gold, or off and black.
    static bool Affordable(engine::GameObject* root, const char* area, const char* button) {
        // The weapon and motorcycle offers both have a button called "weaponExchange", so the
        // search has to start inside the right area and not at the root.
        engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(root, area);
        auto* b = OrukUtils::FindComponent<CustomButton>(node, button);
        auto* image = OrukUtils::FindComponent<engine::Image>(node, button);
        EXPECT_NE(b, nullptr);
        EXPECT_NE(image, nullptr);
        // EXPECT does not leave the function, so this return keeps the lines below from using a
        // null pointer.
        if (!b || !image) return false;
        // Gold has a high red value and black has none, so red above one half stands for the
        // enabled look. A button whose colour and state disagree fails here, whichever of the two
        // is right.
        EXPECT_EQ(b->enabled(), image->color.r > 0.5f) << button << ": its colour and its state differ";
        return b->enabled();
    }

    int weaponChanged_ = 0;
    int motorChanged_ = 0;
};

struct FlagCase {
    const char* name;
    int flags;
    bool weapon, motor, coin, gem;
};

class FlagShopOffers : public MysticShopPanelTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagShopOffers, EnableWhatTheFlagsPayFor) {
    const FlagCase& c = GetParam();
    MysticShopPanel* shop = Open(c.flags);
    ASSERT_NE(shop, nullptr);
    engine::GameObject* go = shop->gameObject();
    EXPECT_EQ(Affordable(go, "weaponNode1", "weaponExchange"), c.weapon);
    // The motorcycle sits in the second weapon node, under the same button name as the weapon.
    EXPECT_EQ(Affordable(go, "weaponNode2", "weaponExchange"), c.motor);
    EXPECT_EQ(Affordable(go, "item1", "coinExchange"), c.coin);
    EXPECT_EQ(Affordable(go, "item2", "gemExchange"), c.gem);
    EXPECT_EQ(TextOf(go, "coinCount"), "x500");
    EXPECT_EQ(TextOf(go, "gemFlagPrice"), "x8");
}

// A price is met when the flags equal it: 40 pays for the weapon and 39 does not, and 60 is just
// enough for the motorcycle. Each offer is judged against the full balance alone, not against what
// the others would leave.
INSTANTIATE_TEST_SUITE_P(Flags, FlagShopOffers,
                         ::testing::Values(FlagCase{"None", 0, false, false, false, false},
                                           FlagCase{"JustTheWeapon", 40, true, false, true, true},
                                           FlagCase{"OneShortOfTheWeapon", 39, false, false, true, true},
                                           FlagCase{"Everything", 60, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MysticShopPanelTest, TheWeaponExchangeSelectsItAndShowsItsOwnedMark) {
    // 45 flags minus the weapon's 40 leave 5, which lies between the coin pack's 3 and the gem
    // pack's 8. One exchange therefore shows both an offer that stays open and one that closes.
    MysticShopPanel* shop = Open(45);
    ASSERT_NE(shop, nullptr);
    engine::GameObject* go = shop->gameObject();
    engine::GameObject* offer = OrukUtils::FindGameObjectByNameInAllChildren(go, "weaponNode1");
    Press(offer, "weaponExchange");
    ShopDataWeapon* selected = ShopManager::Instance().selectedWeapon();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->key, "1105");
    EXPECT_TRUE(selected->getted);
    EXPECT_EQ(GameManager::flag(), 5);
    EXPECT_EQ(weaponChanged_, 1);
    EXPECT_EQ(motorChanged_, 0);
    // The owned mark takes the place of the button, so the same weapon cannot be exchanged again
    // from this panel.
    EXPECT_TRUE(Active(offer, "weaponGetted"));
    EXPECT_FALSE(Active(offer, "weaponExchange"));
    // Five flags left: the coin pack still, the gem pack no more.
    EXPECT_TRUE(Affordable(go, "item1", "coinExchange"));
    EXPECT_FALSE(Affordable(go, "item2", "gemExchange"));
}

TEST_F(MysticShopPanelTest, ThePacksPayTheirCurrencyAndStayOnOffer) {
    // 11 flags are exactly 8 for the gems plus 3 for the coins. The second press works only if the
    // panel stays open and usable after the first.
    MysticShopPanel* shop = Open(11);
    ASSERT_NE(shop, nullptr);
    // The starting balances are not fixed by this test, so the payouts are checked as differences.
    const int coins = GameManager::coin(), gems = GameManager::gem();
    Press(shop->gameObject(), "gemExchange");
    Press(shop->gameObject(), "coinExchange");
    EXPECT_EQ(GameManager::coin() - coins, 500);
    EXPECT_EQ(GameManager::gem() - gems, 50);
    EXPECT_EQ(GameManager::flag(), 0);
    // The button is still present but switched off, since 0 flags are below the price of 3.
    EXPECT_FALSE(Affordable(shop->gameObject(), "item1", "coinExchange"));
}

}  // namespace
