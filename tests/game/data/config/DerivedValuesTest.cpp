/*
 * Feeds small hand-written tables to the config templates and checks the values their methods
 * compute: clamped levels, guarded divisions, fallbacks and ranked choices. Each test fills the
 * fixture's tables first, including those that its rows refer to by key, then fetches rows with
 * Tem or a lookup such as ForAppTag and compares results. The Row helper lets a test name just the
 * columns it cares about. Rows and numbers are picked to sit on the edges of a rule, such as zero
 * divisors, empty lists and indexes past the end.
 */
#include <gtest/gtest.h>

#include "tests/game/data/config/SyntheticTables.h"
#include "data/config/AITemplate.h"
#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/QualityTemplate.h"
#include "data/config/SigninTemplate.h"
#include "data/config/SoundTemplate.h"
#include "data/config/TaskTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "data/config/WeaponTemplate.h"

namespace {

using Text = std::vector<std::vector<std::string>>;

// A record of `table` with the key and the given fields by column name.
std::vector<std::string> Row(std::span<const std::string_view> columns, const std::string& key,
                             const std::vector<std::pair<std::string_view, std::string>>& values) {
    // The key is not among the columns, so a record has one cell more than there are columns and
    // column i lands in cell i + 1. Cells that no pair names stay empty strings, which is how the
    // tests express a missing value.
    std::vector<std::string> row(columns.size() + 1);
    row[0] = key;
    // A name that matches no column is dropped without a message, so a misspelt column shows up as
    // an empty cell and not as an error. If a name is given twice, the later value wins.
    for (const auto& [name, value] : values)
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name) row[i + 1] = value;
    return row;
}

// Googletest builds a new fixture object for each test, so a test starts with its own tables
// member and has to set every table it reads.
class DerivedValuesTest : public ::testing::Test {
protected:
    SyntheticTables tables;
};

TEST_F(DerivedValuesTest, BossPhaseFollowsLostHitPointsAndStaysOnTheLastRowAtZero) {
    // The phases need no fields besides their keys, because the test looks at which row is chosen
    // and not at what it holds.
    tables.Set("BossAttributeTemplate", SyntheticTables::Text({{"p1"}, {"p2"}, {"p3"}}) );
    tables.Set("BossTemplate", SyntheticTables::Text({
        Row(BossTemplate::kColumns, "b", {{"maxHP", "100"}, {"attribute", "p1,p2,p3"}, {"rocketDamagePercentage", "0.125"}}),
        Row(BossTemplate::kColumns, "zero", {{"maxHP", "0"}, {"attribute", "p1,p2"}}),
        Row(BossTemplate::kColumns, "bare", {{"maxHP", "20"}, {"rocketDamagePercentage", "0.125"}}),
        Row(BossTemplate::kColumns, "b28", {{"maxHP", "28"}, {"rocketDamagePercentage", "0.125"}}),
    }));
    auto boss = BossTemplate::Tem("b");
    ASSERT_TRUE(boss);
    // The expected phases match lost hit points × 3 rows / 100, cut to a whole number. At 67 HP,
    // 33 × 3 / 100 = 0.99 gives 0, and at 66 HP, 34 × 3 / 100 = 1.02 gives 1. Zero and negative HP
    // would reach index 3, so they are held at 2, and 120 HP, more than the maximum, is held at 0.
    const std::pair<int, int> cases[] = {{100, 0}, {67, 0}, {66, 1}, {34, 1}, {33, 2}, {1, 2}, {0, 2}, {-5, 2}, {120, 0}};
    for (const auto& [hp, phase] : cases) EXPECT_EQ(boss->PhaseIndex(hp), phase) << "HP " << hp;
    EXPECT_EQ(boss->PhaseForHP(0)->key, "p3");
    EXPECT_EQ(BossTemplate::Tem("zero")->PhaseIndex(0), 0);   // no division by a zero maxHP
    EXPECT_EQ(BossTemplate::Tem("bare")->PhaseIndex(5), -1);  // no rows
    // Index -1 must turn into a null row here; callers of PhaseForHP have to expect that for a
    // boss without phases.
    EXPECT_EQ(BossTemplate::Tem("bare")->PhaseForHP(5), nullptr);
    // 20 × 0.125 and 28 × 0.125 are exact in binary, so both are true halfway cases. The two are
    // needed together: rounding halves up would give 3 for the first, and cutting off the fraction
    // would give 3 for the second.
    EXPECT_EQ(BossTemplate::Tem("bare")->RocketDamage(), 2);  // 2.5 rounds to even
    EXPECT_EQ(BossTemplate::Tem("b28")->RocketDamage(), 4);   // 3.5 rounds to even
}

TEST_F(DerivedValuesTest, KillStreakBannerClampsToTheTable) {
    tables.Set("CombKillTemplate", SyntheticTables::Text({{"1", "a", "", ""}, {"2", "b", "", ""}, {"3", "c", "", ""},
                                                          {"4", "d", "", ""}, {"5", "e", "", ""}}));
    // Streaks below 1 take the first row and streaks above 5 take the last, so the lookup gives a
    // row for any count as long as the table has one.
    const std::pair<int, const char*> cases[] = {{-1, "a"}, {0, "a"}, {1, "a"}, {3, "c"}, {5, "e"}, {7, "e"}};
    for (const auto& [kills, icon] : cases) EXPECT_EQ(CombKillTemplate::ForStreak(kills)->icon, icon) << kills;
}

TEST_F(DerivedValuesTest, VehicleLevelsComeFromTheAttributeList) {
    std::string attrs;
    Text rows;
    // Level i gets maxHP 100 × i, so the hit points read back below tell which row was picked.
    for (int i = 1; i <= 5; ++i) {
        rows.push_back(Row(MotorcycleAttributeTemplate::kColumns, "m:" + std::to_string(i),
                           {{"motorlevel", std::to_string(i)}, {"maxHP", std::to_string(100 * i)}}));
        // The comma goes before every entry but the first, giving "m:1,m:2,m:3,m:4,m:5" with no
        // empty entry at either end. The std::string in the middle is what makes + join text,
        // since two plain literals can't be added.
        attrs += (i > 1 ? "," : "") + std::string("m:") + std::to_string(i);
    }
    tables.Set("MotorcycleAttributeTemplate", SyntheticTables::Text(rows));
    // The two rows differ in what makes a vehicle free: "m" has a gem price of 0, no ads and
    // product index -1, while "paid" costs 300 gems. Leaving out the attribute of "paid" also
    // gives a vehicle without levels.
    tables.Set("MotorcycleTemplate", SyntheticTables::Text({
        Row(MotorcycleTemplate::kColumns, "m", {{"attribute", attrs}, {"getGemPrice", "0"}, {"getAdsTimes", "0"},
                                                {"getIAPIndex", "-1"}, {"iapDiscount", "0.05"}}),
        Row(MotorcycleTemplate::kColumns, "paid", {{"getGemPrice", "300"}, {"getIAPIndex", "-1"}, {"iapDiscount", "1.5"}}),
    }));
    auto motor = MotorcycleTemplate::Tem("m");
    ASSERT_TRUE(motor);
    EXPECT_EQ(motor->maxLevel(), 5);
    // Levels count from 1, so level 3 is the third entry. Level 0 falls to the first entry and
    // level 9 to the fifth, the last one.
    EXPECT_EQ(motor->AttributeAt(3)->maxHP, 300);
    EXPECT_EQ(motor->AttributeAt(0)->maxHP, 100);
    EXPECT_EQ(motor->AttributeAt(9)->maxHP, 500);
    EXPECT_TRUE(motor->IsFree());
    // The discount is kept within 0.1 to 1.0: 0.05 is raised to 0.1 here, and the 1.5 of the other
    // row comes down to 1.0.
    EXPECT_FLOAT_EQ(motor->ClampedIapDiscount(), 0.1f);
    auto paid = MotorcycleTemplate::Tem("paid");
    EXPECT_FALSE(paid->IsFree());
    EXPECT_FLOAT_EQ(paid->ClampedIapDiscount(), 1.0f);
    // Clamping needs at least one entry; with an empty attribute list the result is null even for
    // level 1.
    EXPECT_EQ(paid->AttributeAt(1), nullptr);
}

TEST_F(DerivedValuesTest, LevelUrgentTaskAndRecommendation) {
    tables.Set("UrgentTaskTemplate", SyntheticTables::Text({{"u1", "", "", "1", "jump", "2"}, {"u2", "", "", "1", "gem", "2"}}));
    // One level has two urgent tasks and a recommend text that matches no enum name, the other has
    // no tasks and a valid recommendation.
    tables.Set("LevelTemplate", SyntheticTables::Text({
        Row(LevelTemplate::kColumns, "two", {{"urgentTask", "u1,u2"}, {"recommend", "nothing"}}),
        Row(LevelTemplate::kColumns, "none", {{"recommend", "weapon"}}),
    }));
    auto two = LevelTemplate::Tem("two");
    EXPECT_EQ(two->UrgentTaskAt(0)->key, "u1");
    // The index counts from 0 and is held at the last entry, so 5 in a list of two gives the
    // second task.
    EXPECT_EQ(two->UrgentTaskAt(5)->key, "u2");
    // The unknown word is stored as None, and EffectiveRecommend replaces None by motor. The
    // stored field stays unchanged, so code that shows a recommendation has to ask the method and
    // not the field.
    EXPECT_EQ(two->recommend, RecommendType::None);
    EXPECT_EQ(two->EffectiveRecommend(), RecommendType::motor);
    auto none = LevelTemplate::Tem("none");
    // As with vehicle levels, an empty list gives null and not a clamped entry.
    EXPECT_EQ(none->UrgentTaskAt(0), nullptr);
    EXPECT_EQ(none->EffectiveRecommend(), RecommendType::weapon);
}

TEST_F(DerivedValuesTest, ColoursKeepTheirLowEightBits) {
    tables.Set("ThemeTemplate", SyntheticTables::Text({Row(ThemeTemplate::kColumns, "t",
        {{"fogR", "300"}, {"fogG", "255"}, {"fogB", "-1"}, {"fogStart", "0"}, {"fogEnd", "100"}})}));
    tables.Set("QualityTemplate", SyntheticTables::Text({{"q", "256", "1", "511", "", "3"}}));
    auto theme = ThemeTemplate::Tem("t");
    // 300 - 256 = 44, and -1 has all its low bits set, which gives 255. Clamping to the byte range
    // would give 255 and 0 instead, so these inputs tell the two apart.
    EXPECT_EQ(theme->FogColor(), (std::array<unsigned char, 3>{44, 255, 255}));
    // A fogEnd of 100 isn't enough while fogStart is 0. The clip distance checked next was left
    // out of the row altogether.
    EXPECT_FALSE(theme->HasFogDistances());
    EXPECT_FALSE(theme->HasCameraClipFar());
    // 256 wraps to 0, 1 stays as it is, and 511 - 256 = 255.
    EXPECT_EQ(QualityTemplate::Tem("q")->Color(), (std::array<unsigned char, 3>{0, 1, 255}));
}

TEST_F(DerivedValuesTest, MainRowFallsBackToTheFirstAndThemeListFollowsTheChannel) {
    tables.Set("ThemeTemplate", SyntheticTables::Text({Row(ThemeTemplate::kColumns, "a", {}),
                                                       Row(ThemeTemplate::kColumns, "b", {}),
                                                       Row(ThemeTemplate::kColumns, "c", {})}));
    // The five lists start with or contain different themes, so the theme or count that comes back
    // shows which list a channel was mapped to.
    tables.Set("ThemeListTemplate", SyntheticTables::Text({{"l", "a", "b", "c", "a,b", "b,c"}}));
    tables.Set("MainTemplate", SyntheticTables::Text({Row(MainTemplate::kColumns, "first", {{"themes", "l"}}),
                                                      Row(MainTemplate::kColumns, "1001", {{"themes", "l"}})}));
    EXPECT_EQ(MainTemplate::ForAppTag("1001")->key, "1001");
    // Unknown and empty tags both give the first row in table order, so the order of rows in this
    // table matters.
    EXPECT_EQ(MainTemplate::ForAppTag("nope")->key, "first");
    EXPECT_EQ(MainTemplate::ForAppTag("")->key, "first");
    auto list = MainTemplate::ForAppTag("")->themes;
    ASSERT_TRUE(list);
    // The helper takes the front of the list without a check, so it may be used just for channels
    // whose list has an entry.
    auto first = [&](std::string_view channel) { return list->ForChannel(channel).front()->key; };
    EXPECT_EQ(first("ios_inland"), "a");
    EXPECT_EQ(first("ios_jrtt"), "a");
    EXPECT_EQ(first("ios_appstore"), "b");
    EXPECT_EQ(first("android_vivo"), "c");
    // This list starts with "a", as the iOS inland one does, so its length of two is checked to
    // tell them apart.
    EXPECT_EQ(list->ForChannel("android_googleplay").size(), 2u);
    EXPECT_EQ(first("saffrell_h5"), "b");
}

TEST_F(DerivedValuesTest, StarWarLotteryCycleAndLevel) {
    tables.Set("LevelTemplate", SyntheticTables::Text({Row(LevelTemplate::kColumns, "l1", {}), Row(LevelTemplate::kColumns, "l2", {}),
                                                       Row(LevelTemplate::kColumns, "l3", {}), Row(LevelTemplate::kColumns, "l4", {})}));
    tables.Set("ThemeTemplate", SyntheticTables::Text({Row(ThemeTemplate::kColumns, "sw", {{"level", "l1,l2,l3,l4"}})}));
    tables.Set("NewyearLotteryTemplate", SyntheticTables::Text({
        Row(NewyearLotteryTemplate::kColumns, "ten", {{"lotteryTimes", "10"}, {"theme", "sw"}}),
        Row(NewyearLotteryTemplate::kColumns, "zero", {{"lotteryTimes", "0"}}),
    }));
    auto ten = NewyearLotteryTemplate::Tem("ten");
    // The first argument counts draws and repeats every 10. Draws 9 and 19 end a cycle and win
    // even with 999999 as the second argument, while draws 0 and 10 begin one, where 1 already
    // loses.
    EXPECT_TRUE(ten->BigPrizeWins(0, 0));
    EXPECT_FALSE(ten->BigPrizeWins(0, 1));
    EXPECT_TRUE(ten->BigPrizeWins(9, 999999));
    EXPECT_TRUE(ten->BigPrizeWins(19, 999999));
    EXPECT_FALSE(ten->BigPrizeWins(10, 1));
    // The theme has four levels and the index wraps round them: 6 % 4 = 2.
    EXPECT_EQ(ten->LevelIndexFor(6), 2);  // the third level
    auto zero = NewyearLotteryTemplate::Tem("zero");
    EXPECT_DOUBLE_EQ(zero->BigPrizeProbability(5), 1.0);  // no division by a zero cycle
    // This row names no theme, so there are no levels to wrap round and the index is -1, which a
    // caller has to test before using it.
    EXPECT_EQ(zero->LevelIndexFor(3), -1);
}

TEST_F(DerivedValuesTest, SigninDayPaysOneThing) {
    tables.Set("WeaponTemplate", SyntheticTables::Text({Row(WeaponTemplate::kColumns, "w", {})}));
    tables.Set("MotorcycleTemplate", SyntheticTables::Text({Row(MotorcycleTemplate::kColumns, "m", {})}));
    // Rows are filled so that each one drops the reward that won in the row before. Together they
    // fix the order coin, gem, weapon, motor: "both" offers all four and pays coins, and "weapon"
    // still names a motorcycle but pays the weapon.
    tables.Set("SigninTemplate", SyntheticTables::Text({{"both", "", "w", "m", "100", "5"}, {"gem", "", "w", "", "0", "5"},
                                                        {"weapon", "", "w", "m", "0", "0"}, {"motor", "", "", "m", "0", "0"},
                                                        {"nothing", "", "", "", "0", "0"}}));
    using R = SigninTemplate::Reward;
    const std::pair<const char*, R> cases[] = {
        {"both", R::coin}, {"gem", R::gem}, {"weapon", R::weapon}, {"motor", R::motor}, {"nothing", R::none}};
    for (const auto& [key, reward] : cases) EXPECT_EQ(SigninTemplate::Tem(key)->RewardKind(), reward) << key;
}

TEST_F(DerivedValuesTest, ChallengeRewardsAddUpPerClearedLevel) {
    Text rewards;
    std::string keys;
    for (int i = 0; i < 9; ++i) {
        // The rewards run from 10 to 90 gems, and the ninth alone also names a motorcycle.
        rewards.push_back({"r" + std::to_string(i), i == 8 ? "m" : "", std::to_string(10 * (i + 1))});
        keys += (i ? "," : "") + std::string("r") + std::to_string(i);
    }
    tables.Set("MotorcycleTemplate", SyntheticTables::Text({Row(MotorcycleTemplate::kColumns, "m", {})}));
    tables.Set("ActivityChallengeRewardTemplate", SyntheticTables::Text(rewards));
    tables.Set("ActivityChallengeTemplate", SyntheticTables::Text({{"c", keys, ""}}));
    auto challenge = ActivityChallengeTemplate::Tem("c");
    EXPECT_EQ(challenge->LevelGems(0), 0);
    // Cleared levels add up from the start of the list: 10 + 20 + 30 = 60.
    EXPECT_EQ(challenge->LevelGems(3), 60);
    // 10 + 20 + ... + 80 = 360. Adding the ninth entry's 90 would give 450; that entry belongs to
    // AllClearPrize, which stays null until all nine levels are cleared.
    EXPECT_EQ(challenge->LevelGems(9), 360);  // entries 0 to 7 only
    EXPECT_EQ(challenge->AllClearPrize(8), nullptr);
    ASSERT_TRUE(challenge->AllClearPrize(9));
    EXPECT_EQ(challenge->AllClearPrize(9)->motor->key, "m");
}

TEST_F(DerivedValuesTest, GuardedFractionsAndSmallHelpers) {
    tables.Set("ConstantTemplate", SyntheticTables::Text({Row(ConstantTemplate::kColumns, "c",
        {{"Sensitivity_min", "0.1"}, {"Sensitivity_max", "0.5"}, {"Motor_attribute_max", "0"},
         {"Weapon_attribute_max", "200"}, {"Equipment_unLock_FeaturesLevel", "3"}})}));
    tables.Set("TaskTemplate", SyntheticTables::Text({{"t", "", "5", "meters", "1000"}, {"z", "", "5", "win", "0"}}));
    tables.Set("AITemplate", SyntheticTables::Text({Row(AITemplate::kColumns, "a", {{"pursuitDistance", "40"}}),
                                                    Row(AITemplate::kColumns, "z", {{"pursuitDistance", "0"}})}));
    tables.Set("SoundTemplate", SyntheticTables::Text({{"1010", "Audio/Sounds/1010", "0", "1", "false"}, {"x", "abc", "", "", ""}}));
    tables.Set("NewyearLotteryRewardTemplate", SyntheticTables::Text({{"c", "coin", "1"}, {"g", "gem", "1"}, {"n", "7", "1"}}));
    auto constant = ConstantTemplate::Tem("c");
    // The setting is a position between minimum and maximum: 0.1 + 0.5 × (0.5 - 0.1) = 0.3.
    // Positions outside 0 to 1 end at the nearer limit.
    EXPECT_FLOAT_EQ(constant->Sensitivity(0.5f), 0.3f);
    EXPECT_FLOAT_EQ(constant->Sensitivity(2.0f), 0.5f);
    EXPECT_FLOAT_EQ(constant->Sensitivity(-1.0f), 0.1f);
    // The maximum is 0 in this row, so the bar must come out empty instead of dividing by it. The
    // weapon bar has a real maximum: 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(constant->MotorBarFraction(50), 0.0f);
    EXPECT_FLOAT_EQ(constant->WeaponBarFraction(50), 0.25f);
    // The unlock level itself counts as unlocked, so 3 passes and 2 does not.
    EXPECT_FALSE(constant->FeatureUnlocked(2));
    EXPECT_TRUE(constant->FeatureUnlocked(3));
    EXPECT_FLOAT_EQ(TaskTemplate::Tem("t")->Progress(900), 0.9f);
    // A task with a target of 0 counts as complete, whereas the bar above treats a zero maximum as
    // empty.
    EXPECT_FLOAT_EQ(TaskTemplate::Tem("z")->Progress(0), 1.0f);
    // The sign of the distance is ignored: 20 / 40 = 0.5. With a pursuit distance of 0 the
    // fraction is 1.
    EXPECT_FLOAT_EQ(AITemplate::Tem("a")->PursuitFraction(-20), 0.5f);
    EXPECT_FLOAT_EQ(AITemplate::Tem("z")->PursuitFraction(5), 1.0f);
    // The asset key is the path without its leading "Audio/". A path without that prefix gives an
    // empty key.
    EXPECT_EQ(SoundTemplate::Tem("1010")->ClipAssetKey(), "Sounds/1010");
    EXPECT_EQ(SoundTemplate::Tem("x")->ClipAssetKey(), "");
    EXPECT_TRUE(NewyearLotteryRewardTemplate::Tem("c")->PaysCoins());
    EXPECT_FALSE(NewyearLotteryRewardTemplate::Tem("g")->PaysCoins());
    // A type text that isn't a known name must not be taken for coins.
    EXPECT_FALSE(NewyearLotteryRewardTemplate::Tem("n")->PaysCoins());
}

}  // namespace
