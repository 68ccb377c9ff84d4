// The reward of a defeated challenge boss: what each boss row shows, what
// either button pays (once, or doubled), the reward weapon granted once, the
// share offer, and the way home a second later.
#include <string>

#include "activities/ChallengeBossPanel.h"
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/ShopManager.h"
#include "engine/scene/Transform.h"
#include "hud/GameWorldDefeatBossPanel.h"
#include "services/ShareBox.h"
#include "tests/game/hud/HudFixture.h"

namespace {

using Panel = GameWorldDefeatBossPanel;

// Opens the reward panel for chosen boss rows and compares what it shows with what it pays. The
// panel gets its boss through the static selection in ChallengeBossPanel, which Open must fill
// before Create. Payments go into the global GameManager and ShopManager state, so the tests
// compare gains against earlier amounts and reset the shop around each test. The rewards table
// covers paying, the weapon, the share offer and the way home; smaller tables check the heading
// and the two static helpers.
class DefeatBossTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The shop outlives a single test, so a weapon granted in one would count as owned in the
        // next without this reset.
        ShopManager::ResetForTests();
    }
    void TearDown() override {
        ShopManager::ResetForTests();
        HudFixture::TearDown();
    }
    Panel* Open(const char* level, int bossLevel) {
        ChallengeBossPanel::CurLevelTemplate() = LevelTemplate::Tem(level);
        ChallengeBossPanel::CurBossThemeTemplate() = ThemeTemplate::Tem("theme01");
        ChallengeBossPanel::CurBossLevel() = bossLevel;
        EXPECT_TRUE(ChallengeBossPanel::CurLevelTemplate()) << level;
        Panel::Create(Layer());
        return engine::FindObjectOfType<Panel>();
    }
    static std::string ChildText(engine::GameObject* root, const char* parent, int index) {
        engine::GameObject* p = OrukUtils::FindGameObjectByName(root, parent);
        if (!p || index >= p->transform()->childCount()) return "<none>";
        auto* t = p->transform()->GetChild(index)->gameObject()->GetComponent<engine::Text>();
        return t ? t->text : "<none>";
    }
};

struct RewardCase {
    const char* name;
    const char* level;  // the challenge-boss level row
    bool doubled;       // "getfree" pressed, else "no thanks"
    // Gains and not totals: the test subtracts the amounts held before the panel opened.
    int coins, gems, flags;
    std::string shown;      // the reward line
    std::string doubleShown;
    const char* weapon;     // the reward weapon granted, or none
    int shareReward;        // -1: no share offer
};

class DefeatBossRewards : public DefeatBossTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(DefeatBossRewards, PaysOnceOrTwiceThenGoesHome) {
    const RewardCase& c = GetParam();
    const int coins = GameManager::coin(), gems = GameManager::gem(), flags = GameManager::flag();
    Panel* panel = Open(c.level, 1);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* root = panel->gameObject();
    // The reward line keeps the single amount even in the doubled rows; the doubled one stands
    // only at the "getfree" button.
    EXPECT_EQ(ChildText(root, "reward", 0), c.shown);
    EXPECT_EQ(TextOf(root, "getfreeCount"), c.doubleShown);
    auto* share = OrukUtils::FindComponent<ShareBox>(root, "ShareBox");
    if (c.shareReward < 0) {
        // A missing share box and one without a place both count as no offer.
        EXPECT_TRUE(!share || share->sharePlace == SharePlace::None) << "no share offer";
    } else {
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(share->rewardCount, c.shareReward);
        EXPECT_EQ(share->sharePlace, SharePlace::DefeatBoss);
    }
    Steps(2);
    Press(root, c.doubled ? "getfree" : "@12005");
    // Whichever button came first, both are pressed again and the payment is then called directly.
    // GemsDoubled must stay at 120: another single payment would make it 180, another double one
    // 240.
    Press(root, "getfree");  // a second press of either button pays nothing more
    Press(root, "@12005");
    panel->GetRewards(2);
    EXPECT_EQ(GameManager::coin() - coins, c.coins);
    EXPECT_EQ(GameManager::gem() - gems, c.gems);
    EXPECT_EQ(GameManager::flag() - flags, c.flags);
    if (c.weapon) {
        const auto& item = ShopManager::Instance().weaponDic.at(c.weapon);
        EXPECT_TRUE(item->getted);
    }
    // Payment is immediate but leaving is not: the panel must still be up here and gone home 1.1
    // seconds later.
    EXPECT_FALSE(WentHome());
    Run(1.1f);
    EXPECT_TRUE(WentHome());
    EXPECT_FALSE(ChallengeBossPanel::CurLevelTemplate()) << "the boss selection is cleared";
}

// The share offer is thirty percent of the single amount, also when the reward was doubled: 18 of
// 60 gems and 240 of 800 coins.
INSTANTIATE_TEST_SUITE_P(
    Panels, DefeatBossRewards,
    ::testing::Values(RewardCase{"GemsOnce", "713", false, 0, 60, 0, "+60", "120", nullptr, 18},
                      RewardCase{"GemsDoubled", "713", true, 0, 120, 0, "+60", "120", nullptr, 18},
                      RewardCase{"CoinsDoubled", "712", true, 1600, 0, 0, "+800", "1600", nullptr, 240},
                      RewardCase{"FlagsOnceWithoutShareOffer", "711", false, 0, 0, 5, "+5", "10", nullptr, -1},
                      RewardCase{"GemsAndAWeapon", "733", true, 0, 120, 0, "+60", "120", "1008", 18}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefeatBossTest, AnOwnedRewardWeaponIsShownButNotGrantedAgain) {
    ShopManager& shop = ShopManager::Instance();
    auto item = shop.weaponDic.at("1008");
    item->Get("test");
    int granted = 0;
    // Added after the weapon is already owned, so the counter sees only a grant made by the panel.
    item->onGetted.Add([&](ShopData*, const std::string&) { ++granted; });
    Panel* panel = Open("733", 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rewardWeapon(), item.get());
    EXPECT_TRUE(Active(panel->gameObject(), "weaponName"));
    Press(panel->gameObject(), "getfree");
    EXPECT_EQ(granted, 0);
}

struct HeadingCase {
    const char* name;
    int bossLevel;
    std::string mark;
};

class DefeatBossHeading : public DefeatBossTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(DefeatBossHeading, NamesTheBossAndItsLevelInTens) {
    Panel* panel = Open("722", GetParam().bossLevel);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* circle = OrukUtils::FindGameObjectByName(panel->gameObject(), "circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(ChildText(circle, "title", 0), GameManager::GetText("@20007"));
    EXPECT_EQ(ChildText(circle, "title", 1), "[" + GameManager::GetText("@96302") + GetParam().mark + "]");
}

// The boss level counts from 0 and the heading shows (level + 1) * 10, so 0 reads 10 and 9 reads
// 100.
INSTANTIATE_TEST_SUITE_P(Panels, DefeatBossHeading,
                         ::testing::Values(HeadingCase{"First", 0, "-Lv.10"}, HeadingCase{"Third", 2, "-Lv.30"},
                                           HeadingCase{"Tenth", 9, "-Lv.100"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReasonCase {
    int multiple;
    const char* reason;
};

class DefeatBossReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(DefeatBossReason, EndsInAdOnlyWhenDoubled) {
    EXPECT_EQ(Panel::RewardReason(GetParam().multiple), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Panels, DefeatBossReason,
                         ::testing::Values(ReasonCase{1, "boss_result"}, ReasonCase{2, "boss_result_ad"}));

struct ShareCase {
    int count, share;
};

class DefeatBossShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DefeatBossShare, OffersThirtyPercentTruncated) {
    EXPECT_EQ(Panel::ShareReward(GetParam().count), GetParam().share);
}

// Thirty percent of 7 is 2.1 and gives 2. Ten must give exactly 3, which a product that came out
// slightly low would cut to 2.
INSTANTIATE_TEST_SUITE_P(Panels, DefeatBossShare,
                         ::testing::Values(ShareCase{50, 15}, ShareCase{7, 2}, ShareCase{10, 3}, ShareCase{0, 0},
                                           ShareCase{2400, 720}));

}  // namespace
