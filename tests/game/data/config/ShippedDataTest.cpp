// Checks the design data that ships with the game: every table loads cleanly,
// every reference resolves and the numbers the game divides by or counts on
// are sound.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "data/config/AITemplate.h"
#include "data/config/ActivityChallengeRewardTemplate.h"
#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/ActivityExchangeTemplate.h"
#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/HatTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/MessageTemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryRewardTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/QualityTemplate.h"
#include "data/config/SigninTemplate.h"
#include "data/config/SoundTemplate.h"
#include "data/config/StringTemplate.h"
#include "data/config/SuitTemplate.h"
#include "data/config/TaskTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponMotionTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace {

// Runs the tests against the real tables. A broken reference is loaded as a null entry, so
// EveryReferenceResolves is the place that reports it, and several other tests step over nulls to
// avoid a second report or a crash.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rows and the text source are static state shared with other tests, so both are put back
        // before anything is read; otherwise made-up tables could be checked in place of the
        // shipped ones.
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        // The language is fixed so that text lookups don't depend on the machine that runs the
        // tests.
        engine::Application::SetSystemLanguage("English");
    }
    // Leaves no loaded rows and no chosen language behind for tests that run later in the same
    // process.
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
    }

    // ForAppTag falls back to the first row for an unknown tag, so a result here does not prove
    // that row "1001" exists. MainRowAndShop compares the key for that reason.
    static MainTemplate::Ref Main() { return MainTemplate::ForAppTag("1001"); }

    // Checks that each entry of a reference list was found. T comes from the list's element type
    // and supplies the target table's name for the message. An empty list passes, so tests that
    // need entries must check for them separately.
    template <typename T>
    static void ExpectResolved(std::string_view table, const std::string& key, std::string_view column,
                               const std::vector<std::shared_ptr<const T>>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_TRUE(list[i]) << table << " \"" << key << "\" column " << column << ": entry " << i
                                 << " names no " << T::kTableName << " row";
    }

    // Looks the key up in the string table of the current language, which is English after SetUp.
    // An empty key fails unless the caller says the column may be blank.
    static void ExpectText(std::string_view table, const std::string& key, std::string_view column,
                           const std::string& textKey, bool mayBeEmpty = false) {
        if (mayBeEmpty && textKey.empty()) return;
        EXPECT_TRUE(StringTemplate::Tem(textKey))
            << table << " \"" << key << "\" column " << column << ": text key \"" << textKey
            << "\" is not in the string table";
    }

    // Collects the keys of the weapons on sale. Repeated keys fold into one, which lets
    // MainRowAndShop find duplicates by comparing sizes.
    static std::set<std::string> ShopWeapons() {
        std::set<std::string> keys;
        for (const auto& w : Main()->Shop_WeaponList)
            if (w) keys.insert(w->key);
        return keys;
    }
    // The same for motorcycles, kept as a set of its own so that a weapon key can't satisfy a
    // check for a motorcycle.
    static std::set<std::string> ShopMotors() {
        std::set<std::string> keys;
        for (const auto& m : Main()->Shop_MotorcycleList)
            if (m) keys.insert(m->key);
        return keys;
    }

    // Reads the first field of each record straight from the table text. Working on text lets a
    // test compare several languages without loading the templates again for each.
    static std::set<std::string> KeysOf(const std::string& text) {
        std::set<std::string> keys;
        for (std::string_view record : TableText::SplitRecords(text))
            keys.insert(std::string(TableText::SplitFields(record)[0]));
        return keys;
    }
};

// Returns the header of a source table, the first line that is neither empty nor a # comment. A
// file that can't be opened gives an empty string, which then fails the comparison with the
// expected header.
std::string SourceHeader(const std::string& asset) {
    std::ifstream in(std::string(MOTO_TEST_SOURCE_DIR) + "/assets-src/tables/" + asset + ".tsv");
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') return line;
    return std::string();
}

TEST_F(ShippedDataTest, EveryTableLoadsWithItsColumns) {
    // The capture has to exist before the first table is read, or messages from loading would be
    // missed by the checks at the end.
    engine::LogCapture log;
    for (const auto& table : ConfigManager::Tables()) {
        table.serialize();
        EXPECT_GT(table.rowCount(), 0u) << table.className;
        // The header is compared as one tab-joined string, so a column that is renamed, missing,
        // added or moved makes it fail.
        std::string expected = "key";
        for (std::string_view column : table.columns) expected += "\t" + std::string(column);
        EXPECT_EQ(SourceHeader(std::string(table.className)), expected) << table.className << ".tsv header";
    }
    // Every asset of every language: records with exactly the table's fields.
    for (const char* language : {"english", "arabic", "chinese", "chinesetraditional", "farsi", "french", "german",
                                 "japanese", "korean", "portuguese", "russian"}) {
        // The assets come in the same order as ConfigManager::Tables(), so index t selects both an
        // asset and the columns it must have.
        const auto assets = ConfigManager::TableAssets(language);
        for (size_t t = 0; t < assets.size(); ++t) {
            const std::string text = ConfigManager::GetConfigText(assets[t]);
            const auto records = TableText::SplitRecords(text);
            // A record holds the key plus one field per column, hence the + 1. Counting fields in
            // the text finds a lost or extra tab in a translation, and the record number in the
            // message starts at 1.
            for (size_t r = 0; r < records.size(); ++r)
                EXPECT_EQ(TableText::SplitFields(records[r]).size(), ConfigManager::Tables()[t].columns.size() + 1)
                    << assets[t] << " record " << r + 1;
        }
    }
    // These checks come last so that they cover the loading of the tables as well as the reading
    // of every language's assets.
    EXPECT_FALSE(log.Contains("Config table")) << log.All();
    EXPECT_FALSE(log.Contains("Resources:")) << log.All();
}

TEST_F(ShippedDataTest, EveryReferenceResolves) {
    // The column names passed along are just for the message; the list argument decides what is
    // checked. A new reference column therefore needs its own line here.
    for (const auto& m : MotorcycleTemplate::Lis()) {
        ExpectResolved("MotorcycleTemplate", m->key, "playerSkinTexture", m->playerSkinTextureList);
        ExpectResolved("MotorcycleTemplate", m->key, "quality", m->qualityList);
        ExpectResolved("MotorcycleTemplate", m->key, "attribute", m->attributeList);
        ExpectText("MotorcycleTemplate", m->key, "name", m->name);
    }
    for (const auto& w : WeaponTemplate::Lis()) {
        ExpectResolved("WeaponTemplate", w->key, "quality", w->qualityList);
        ExpectResolved("WeaponTemplate", w->key, "sound", w->soundList);
        ExpectResolved("WeaponTemplate", w->key, "motion", w->motionList);
        ExpectResolved("WeaponTemplate", w->key, "attribute", w->attributeList);
        ExpectText("WeaponTemplate", w->key, "name", w->name);
    }
    for (const auto& a : AITemplate::Lis()) {
        ExpectResolved("AITemplate", a->key, "motor", a->motorList);
        ExpectResolved("AITemplate", a->key, "weapon", a->weaponList);
        ExpectResolved("AITemplate", a->key, "hat", a->hatList);
    }
    for (const auto& b : BossTemplate::Lis()) {
        ExpectResolved("BossTemplate", b->key, "attribute", b->attributeList);
        ExpectText("BossTemplate", b->key, "bossNameId", b->bossNameId);
        // This reference is stored as a plain key and not as a resolved list, so it has to be
        // looked up by hand. Empty means that the boss gives no weapon.
        if (!b->WeaponRewardId.empty()) { EXPECT_TRUE(WeaponTemplate::Tem(b->WeaponRewardId)) << b->key; }
    }
    for (const auto& l : LevelTemplate::Lis()) {
        ExpectResolved("LevelTemplate", l->key, "urgentTask", l->urgentTaskList);
        ExpectResolved("LevelTemplate", l->key, "ai", l->aiList);
        ExpectResolved("LevelTemplate", l->key, "boss", l->bossList);
        // A level may go without tips, so a blank cell is accepted, but a key that is given must
        // exist.
        ExpectText("LevelTemplate", l->key, "tips", l->tips, true);
    }
    for (const auto& t : ThemeTemplate::Lis()) {
        ExpectResolved("ThemeTemplate", t->key, "level", t->levelList);
        ExpectText("ThemeTemplate", t->key, "name", t->name);
    }
    // A channel uses one of these five lists, so a bad entry in one of them could go unnoticed on
    // the other channels.
    for (const auto& l : ThemeListTemplate::Lis()) {
        ExpectResolved("ThemeListTemplate", l->key, "iOS_inland", l->iOS_inlandList);
        ExpectResolved("ThemeListTemplate", l->key, "iOS_oversea", l->iOS_overseaList);
        ExpectResolved("ThemeListTemplate", l->key, "Android_inland", l->Android_inlandList);
        ExpectResolved("ThemeListTemplate", l->key, "Android_oversea", l->Android_overseaList);
        ExpectResolved("ThemeListTemplate", l->key, "Saffrell_H5", l->Saffrell_H5List);
    }
    // This row ties the shop, the activities and the themes together, and the other tests start
    // from it.
    for (const auto& m : MainTemplate::Lis()) {
        ExpectResolved("MainTemplate", m->key, "newyearLottery", m->newyearLotteryList);
        ExpectResolved("MainTemplate", m->key, "constant", m->constantList);
        ExpectResolved("MainTemplate", m->key, "themes", m->themesList);
        ExpectResolved("MainTemplate", m->key, "activityChallenge", m->activityChallengeList);
        ExpectResolved("MainTemplate", m->key, "activityExchange", m->activityExchangeList);
        ExpectResolved("MainTemplate", m->key, "TrialWeapon", m->TrialWeaponList);
        ExpectResolved("MainTemplate", m->key, "Shop_Weapon", m->Shop_WeaponList);
        ExpectResolved("MainTemplate", m->key, "Shop_Motorcycle", m->Shop_MotorcycleList);
        ExpectResolved("MainTemplate", m->key, "ChallengeBossTheme", m->ChallengeBossThemeList);
    }
    for (const auto& c : ActivityChallengeTemplate::Lis()) {
        ExpectResolved("ActivityChallengeTemplate", c->key, "rewards", c->rewardsList);
        ExpectResolved("ActivityChallengeTemplate", c->key, "theme", c->themeList);
    }
    for (const auto& r : ActivityChallengeRewardTemplate::Lis())
        ExpectResolved("ActivityChallengeRewardTemplate", r->key, "motor", r->motorList);
    for (const auto& e : ActivityExchangeTemplate::Lis()) {
        ExpectResolved("ActivityExchangeTemplate", e->key, "weapon", e->weaponList);
        ExpectResolved("ActivityExchangeTemplate", e->key, "motor", e->motorList);
        ExpectResolved("ActivityExchangeTemplate", e->key, "weapon02", e->weapon02List);
    }
    for (const auto& n : NewyearLotteryTemplate::Lis()) {
        ExpectResolved("NewyearLotteryTemplate", n->key, "smallRewards", n->smallRewardsList);
        ExpectResolved("NewyearLotteryTemplate", n->key, "motor", n->motorList);
        ExpectResolved("NewyearLotteryTemplate", n->key, "theme", n->themeList);
    }
    for (const auto& s : SigninTemplate::Lis()) {
        ExpectResolved("SigninTemplate", s->key, "weaponReward", s->weaponRewardList);
        ExpectResolved("SigninTemplate", s->key, "motorReward", s->motorRewardList);
    }
    // These tables are checked for their text keys alone.
    for (const auto& t : TaskTemplate::Lis()) ExpectText("TaskTemplate", t->key, "description", t->description);
    for (const auto& u : UrgentTaskTemplate::Lis())
        ExpectText("UrgentTaskTemplate", u->key, "description", u->description);
    for (const auto& q : QualityTemplate::Lis()) ExpectText("QualityTemplate", q->key, "description", q->description);
    for (const auto& m : MessageTemplate::Lis()) ExpectText("MessageTemplate", m->key, "text", m->text);
}

TEST_F(ShippedDataTest, MainRowAndShop) {
    auto main = Main();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->key, "1001");
    // The single-valued fields may be null even if the row exists. The test stops here because
    // going on without them makes no sense.
    ASSERT_TRUE(main->constant && main->themes && main->newyearLottery && main->activityChallenge &&
                main->activityExchange);
    // The lists must have entries before front() is called on them below.
    ASSERT_FALSE(main->Shop_WeaponList.empty());
    ASSERT_FALSE(main->Shop_MotorcycleList.empty());
    EXPECT_TRUE(main->Shop_WeaponList.front()->IsFree()) << "the first shop weapon is the default selection";
    EXPECT_TRUE(main->Shop_MotorcycleList.front()->IsFree()) << "the first shop motorcycle is the default selection";
    // The default items must also need no level to unlock, since a new player starts with them.
    EXPECT_EQ(main->Shop_WeaponList.front()->unlockLevel, 0);
    EXPECT_EQ(main->Shop_MotorcycleList.front()->unlockLevel, 0);
    // The set holds each key once, so a smaller size means a repeated entry. For example, three
    // entries with keys a, b, a give a set of two.
    EXPECT_EQ(ShopWeapons().size(), main->Shop_WeaponList.size()) << "a shop list names an item twice";
    EXPECT_EQ(ShopMotors().size(), main->Shop_MotorcycleList.size()) << "a shop list names an item twice";
    // The null test comes first because an entry that was not found has no key to look up.
    for (const auto& w : main->TrialWeaponList) EXPECT_TRUE(w && ShopWeapons().count(w->key)) << "trial weapon";
    EXPECT_TRUE(HatTemplate::Tem("1001")) << "the player's hat";
}

TEST_F(ShippedDataTest, ItemsAndPrices) {
    std::set<std::string> weaponKeys;
    // The enum values seen in the table are gathered as numbers and compared as whole sets after
    // the loop.
    std::set<int> weaponTypes, features;
    for (const auto& w : WeaponTemplate::Lis()) {
        weaponKeys.insert(w->key);
        weaponTypes.insert(static_cast<int>(w->type));
        features.insert(static_cast<int>(w->features));
        EXPECT_GE(w->maxLevel(), 1) << w->key;
        EXPECT_FALSE(w->motionList.empty()) << w->key;
        // Index -1 stands for no money product, and then the discount has to be the neutral 1.0.
        if (w->getIAPIndex < 0) { EXPECT_FLOAT_EQ(w->iapDiscount, 1.0f) << w->key << ": no money product, no discount"; }
        EXPECT_GE(w->getIAPIndex, -1) << w->key;
        EXPECT_GE(w->getGemPrice, 0) << w->key;
        // IsFree would hand the item out without the activity, so the two must not be combined.
        if (w->activityGet) { EXPECT_FALSE(w->IsFree()) << w->key << ": an activity prize would be owned from the start"; }
        for (const auto& a : w->attributeList) {
            if (!a) continue;
            EXPECT_GT(a->ATK, 0) << a->key;
            EXPECT_GT(a->attackInterval, 0.0f) << a->key;
            EXPECT_GT(a->attackDistance, 0.0f) << a->key;
            // The shot count matters for guns alone, so other weapons may leave it at 0.
            if (w->type == WeaponType::gun) { EXPECT_GE(a->attackTimes, 1) << a->key; }
        }
        // The cost on a level's row pays for the step to the next level, so the last level is left
        // out. With five levels, rows 1 to 4 need a cost.
        for (int level = 1; level < w->maxLevel(); ++level)
            EXPECT_GT(w->AttributeAt(level)->upgradeCoinCost, 0) << w->key << " level " << level;
    }
    // Comparing for equality works both ways: it fails if a type has no weapon, and also if a row
    // holds a value outside the set.
    EXPECT_EQ(weaponTypes, (std::set<int>{0, 1})) << "every weapon type";
    EXPECT_EQ(features, (std::set<int>{-1, 0, 1, 2, 3})) << "every weapon feature, and plain weapons";

    std::set<int> kinds, capacities;
    for (const auto& m : MotorcycleTemplate::Lis()) {
        // The weapon loop has to run first, since it fills the key set that this check reads.
        EXPECT_EQ(weaponKeys.count(m->key), 0u) << m->key << ": motorcycle and weapon keys share storage counters";
        kinds.insert(static_cast<int>(m->type));
        capacities.insert(static_cast<int>(m->capacity));
        EXPECT_GE(m->maxLevel(), 1) << m->key;
        if (m->getIAPIndex < 0) { EXPECT_FLOAT_EQ(m->iapDiscount, 1.0f) << m->key; }
        EXPECT_GE(m->getIAPIndex, -1) << m->key;
        if (m->activityGet) { EXPECT_FALSE(m->IsFree()) << m->key; }
        // AttributeAt picks by position, while motorlevel is what the row says about itself. A
        // list in the order 1, 3, 2 would return level 3 at position 2 and fail here.
        for (int level = 1; level <= m->maxLevel(); ++level) {
            auto a = m->AttributeAt(level);
            EXPECT_EQ(a->motorlevel, level) << a->key;
            EXPECT_GT(a->maxHP, 0) << a->key;
            EXPECT_GT(a->mcf_max_rpm, 0.0f) << a->key;
            // As with weapons, the top level has nothing to upgrade to and needs no cost.
            if (level < m->maxLevel()) { EXPECT_GT(a->upgradeCoinCost, 0) << a->key; }
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4})) << "every vehicle kind";
    EXPECT_EQ(capacities, (std::set<int>{0, 1, 2, 3, 4})) << "every capacity";
    // Loops over an empty table pass without checking anything, so these two are tested for rows
    // directly.
    EXPECT_FALSE(QualityTemplate::Lis().empty());
    EXPECT_FALSE(SuitTemplate::Lis().empty());
}

TEST_F(ShippedDataTest, RewardItemsAreInTheShop) {
    const auto weapons = ShopWeapons();
    const auto motors = ShopMotors();
    for (const auto& s : SigninTemplate::Lis()) {
        // A null reward is normal here, because a day may pay coins or gems instead of an item.
        if (s->weaponReward) { EXPECT_TRUE(weapons.count(s->weaponReward->key)) << "sign-in " << s->key; }
        if (s->motorReward) { EXPECT_TRUE(motors.count(s->motorReward->key)) << "sign-in " << s->key; }
    }
    auto main = Main();
    // Challenge entries that pay just gems have no motorcycle and are skipped.
    for (const auto& r : main->activityChallenge->rewardsList)
        if (r && r->motor) { EXPECT_TRUE(motors.count(r->motor->key)) << "challenge reward " << r->key; }
    // The big prize is required, so a missing one ends the test before its key is read.
    ASSERT_TRUE(main->newyearLottery->motor);
    EXPECT_TRUE(motors.count(main->newyearLottery->motor->key)) << "star-war big prize";
    const auto& exchange = main->activityExchange;
    ASSERT_TRUE(exchange->weapon && exchange->motor);
    EXPECT_TRUE(weapons.count(exchange->weapon->key));
    EXPECT_TRUE(motors.count(exchange->motor->key));
    // The second weapon is optional, unlike the first weapon and the motorcycle, which were
    // required just above.
    if (exchange->weapon02) { EXPECT_TRUE(weapons.count(exchange->weapon02->key)); }
    // A price of 0 would make the exchange free, so the four prices must be positive.
    EXPECT_GT(exchange->weaponPrice, 0);
    EXPECT_GT(exchange->motorPrice, 0);
    EXPECT_GT(exchange->coinPrice, 0);
    EXPECT_GT(exchange->gemPrice, 0);
    // The bosses store the weapon's key as text, so it can be compared with the shop set directly.
    for (const auto& b : BossTemplate::Lis())
        if (!b->WeaponRewardId.empty()) { EXPECT_TRUE(weapons.count(b->WeaponRewardId)) << "boss " << b->key; }
}

TEST_F(ShippedDataTest, ThemesAndLevels) {
    auto main = Main();
    const auto& ring = main->themes->ForChannel("saffrell_h5");  // the standalone bridge's default channel
    EXPECT_GE(ring.size(), 6u);
    // Level types are gathered over the whole ring and not per theme, so a single theme doesn't
    // have to contain all three.
    std::set<int> types;
    for (const auto& theme : ring) {
        ASSERT_TRUE(theme);
        EXPECT_GE(theme->LevelCount(), 6) << theme->key;
        for (const auto& level : theme->levelList) types.insert(static_cast<int>(level->type));
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2})) << "the ring mixes normal, bonus and boss levels";
    // One channel is tried for each of the five theme lists, so an empty list is found even though
    // the ring above uses just one of them.
    for (const char* channel : {"ios_inland", "ios_appstore", "android_vivo", "android_googleplay", "saffrell_h5"})
        EXPECT_FALSE(main->themes->ForChannel(channel).empty()) << channel;
    // A new player's first level: riders that are slow and rarely fight back.
    auto first = ring.front()->levelList.front();
    EXPECT_EQ(first->type, LevelType::normal);
    // A speed scale of at most 0.9, an attack possibility of at most 30 and weapon level 1 are the
    // upper limits for this level. Making its riders stronger than that means changing these
    // checks too.
    for (const auto& ai : first->aiList) {
        EXPECT_LE(ai->speedScale, 0.9f) << ai->key;
        EXPECT_LE(ai->attackPossibility, 30) << ai->key;
        EXPECT_EQ(ai->weaponLevel, 1) << ai->key;
    }
    // More challenge themes than ring positions are allowed, fewer are not: a ring of six needs at
    // least six.
    EXPECT_GE(main->ChallengeBossThemeList.size(), ring.size()) << "a challenge-boss theme per ring position";
    for (const auto& theme : main->ChallengeBossThemeList)
        for (const auto& level : theme->levelList) EXPECT_EQ(level->type, LevelType::boss) << level->key;

    for (const auto& level : LevelTemplate::Lis()) {
        EXPECT_FALSE(level->resPath.empty()) << level->key;
        // The three level types are 0 to 2. Both ends are tested because the stored value may come
        // from a cell that matched no name.
        EXPECT_GE(static_cast<int>(level->type), 0) << level->key;
        EXPECT_LT(static_cast<int>(level->type), 3) << level->key;
        EXPECT_GE(static_cast<int>(level->recommend), 0) << level->key;
        EXPECT_GE(level->gemReward, 0) << level->key;
        // A boss level needs a boss and a normal level needs riders. Bonus levels are not asked
        // for either.
        if (level->type == LevelType::boss) { EXPECT_FALSE(level->bossList.empty()) << level->key; }
        if (level->type == LevelType::normal) { EXPECT_FALSE(level->aiList.empty()) << level->key; }
    }
}

TEST_F(ShippedDataTest, RidersAndBosses) {
    for (const auto& ai : AITemplate::Lis()) {
        EXPECT_FALSE(ai->motorList.empty()) << ai->key;
        EXPECT_FALSE(ai->weaponList.empty()) << ai->key;
        EXPECT_FALSE(ai->hatList.empty()) << ai->key;
        // The level has to exist for each motorcycle the rider may get. With motorcycles of 5 and
        // 3 levels, motorLevel 4 fails on the second. AttributeAt would clamp it to the last row,
        // so the mistake would be hard to see in the game.
        for (const auto& m : ai->motorList)
            if (m) { EXPECT_LE(ai->motorLevel, m->maxLevel()) << ai->key; }
        EXPECT_GE(ai->motorLevel, 1) << ai->key;
        EXPECT_GE(ai->weaponLevel, 1) << ai->key;
        EXPECT_GT(ai->pursuitDistance, 0.0f) << ai->key << ": divided by";
        EXPECT_GT(ai->radarCastDistance, 0.0f) << ai->key << ": divided by";
        // The possibility has to lie between 0 and 100, both included.
        EXPECT_GE(ai->attackPossibility, 0) << ai->key;
        EXPECT_LE(ai->attackPossibility, 100) << ai->key;
        EXPECT_GT(ai->speedScale, 0.0f) << ai->key;
    }
    std::set<int> kinds;
    for (const auto& boss : BossTemplate::Lis()) {
        kinds.insert(static_cast<int>(boss->type));
        EXPECT_GT(boss->maxHP, 0) << boss->key << ": divided by";
        EXPECT_FALSE(boss->attributeList.empty()) << boss->key;
        // The share is applied to maxHP for each rocket and must stay below one half. A boss with
        // 100 HP and a share of 0.49 loses 49 a hit and still has 2 HP after two hits.
        EXPECT_GT(boss->rocketDamagePercentage, 0.0f) << boss->key;
        EXPECT_LT(boss->rocketDamagePercentage, 0.5f) << boss->key << ": a boss takes several attacks";
        EXPECT_GE(static_cast<int>(boss->bossRewardType), 0) << boss->key;
        EXPECT_LT(static_cast<int>(boss->bossRewardType), 3) << boss->key;
        for (const auto& phase : boss->attributeList) {
            // Phases that were not found are reported by EveryReferenceResolves.
            if (!phase) continue;
            EXPECT_GT(phase->ATK, 0) << phase->key;
            EXPECT_GT(phase->attackCD, 0.0f) << phase->key;
            EXPECT_GT(phase->attackCombInterval, 0.0f) << phase->key;
            EXPECT_GE(phase->attackMinComb, 1) << phase->key;
            EXPECT_GT(phase->generateXueBaoInterval, 0.0f) << phase->key << ": heal packs would pile up";
            EXPECT_GT(phase->generateRocketInterval, 0.0f) << phase->key;
            EXPECT_GT(phase->keepDistance, 0.0f) << phase->key;
            // The same two fields carry different meanings by boss type. For a drone attackMaxComb
            // is the number of waves and attackMinComb the shots spread over them, so 6 shots in 3
            // waves is valid. For the others they are the ends of a range, where a minimum of 6
            // and a maximum of 3 would be wrong. Fighters are held to neither rule.
            if (boss->type == BossType::drone) {
                EXPECT_GT(phase->attackMaxComb, 0) << phase->key << ": waves";
                EXPECT_GE(phase->attackMinComb, phase->attackMaxComb) << phase->key << ": at least one shot a wave";
            } else if (boss->type != BossType::fighter) {
                EXPECT_GE(phase->attackMaxComb, phase->attackMinComb) << phase->key;
            }
        }
    }
    // Removing the last boss of a kind, or adding a new kind, requires a change to this set.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6})) << "one boss of each kind";
}

TEST_F(ShippedDataTest, ActivitiesAndTasks) {
    auto main = Main();
    const auto& challenge = main->activityChallenge;
    ASSERT_TRUE(challenge->theme);
    EXPECT_EQ(challenge->theme->LevelCount(), 9) << "one-life challenge levels";
    // The size must be exact before entries are read by index below, which is why the test stops
    // here if it isn't.
    ASSERT_EQ(challenge->rewardsList.size(), 9u) << "one-life challenge rewards";
    // The first eight entries are the ones LevelGems adds up, so a 0 among them would make a
    // cleared level pay nothing.
    for (int i = 0; i < 8; ++i) EXPECT_GT(challenge->rewardsList[static_cast<size_t>(i)]->gemReward, 0);
    EXPECT_TRUE(challenge->rewardsList[8]->motor) << "the all-clear prize";
    EXPECT_GT(challenge->rewardsList[8]->gemReward, 0);

    const auto& lottery = main->newyearLottery;
    // A cycle of 0 draws makes the big prize certain on every draw, as BigPrizeProbability returns
    // 1 for it.
    EXPECT_GE(lottery->lotteryTimes, 1);
    EXPECT_GE(lottery->maxChallengeTimes, 1);
    EXPECT_GT(lottery->challengeCooldown, 0);
    EXPECT_GT(lottery->gemReward, 0);
    EXPECT_FALSE(lottery->smallRewardsList.empty());
    // Small rewards may be coins or gems, and each has to pay at least one.
    for (const auto& r : lottery->smallRewardsList) {
        EXPECT_GT(r->count, 0) << r->key;
        EXPECT_TRUE(r->type == NewyearRewardType::coin || r->type == NewyearRewardType::gem) << r->key;
    }
    ASSERT_TRUE(lottery->theme);
    EXPECT_GT(lottery->theme->LevelCount(), 0) << "star-war levels (the level index divides by their count)";

    const auto days = SigninTemplate::Lis();
    // This has to be checked separately, because an empty table would pass the next test: 0 % 5 is
    // 0.
    EXPECT_FALSE(days.empty());
    EXPECT_EQ(days.size() % 5, 0u) << "sign-in rows";
    // RewardKind gives none if a day has no coins, gems, weapon or motorcycle, so this finds days
    // that would pay nothing.
    for (const auto& d : days) EXPECT_NE(d->RewardKind(), SigninTemplate::Reward::none) << d->key;

    const auto tasks = TaskTemplate::Lis();
    EXPECT_GE(tasks.size(), 10u);
    for (const auto& t : tasks) {
        // With a target of 0, Progress returns 1 and the task would count as done before it was
        // started.
        EXPECT_GT(t->value, 0) << t->key << ": divided by";
        EXPECT_GT(t->gemRewardCount, 0) << t->key;
        EXPECT_GE(static_cast<int>(t->type), 0) << t->key;
        // Quantity marks the end of the enum, so adding a task type before it widens the accepted
        // range without a change here.
        EXPECT_LT(static_cast<int>(t->type), static_cast<int>(TaskType::Quantity)) << t->key;
    }
    // Without rows the loop below would pass and prove nothing.
    EXPECT_FALSE(UrgentTaskTemplate::Lis().empty());
    for (const auto& u : UrgentTaskTemplate::Lis()) {
        EXPECT_GT(u->value, 0) << u->key;
        EXPECT_GE(static_cast<int>(u->type), 0) << u->key;
        EXPECT_LT(static_cast<int>(u->type), static_cast<int>(UrgentTaskType::Quantity)) << u->key;
    }
}

TEST_F(ShippedDataTest, Constants) {
    auto c = Main()->constant;
    EXPECT_GT(c->Motor_attribute_max, 0.0f) << "divided by";
    EXPECT_GT(c->Weapon_attribute_max, 0.0f) << "divided by";
    // The two must differ, or every position of the setting would give the same sensitivity.
    EXPECT_GT(c->Sensitivity_max, c->Sensitivity_min);
    EXPECT_GT(c->BulletTime_duration, 0.0f);
    // The scale may be 1 at most, so that bullet time slows the game or leaves it as it is, and 0
    // is ruled out because it would stop time.
    EXPECT_GT(c->BulletTime_timeScale, 0.0f);
    EXPECT_LE(c->BulletTime_timeScale, 1.0f);
    EXPECT_GT(c->Pursuit_Range, 0.0f);
    EXPECT_LE(c->Pursuit_Range, 1.0f);
    // FeatureUnlocked compares with this level, and equipment levels start at 1, so a lower value
    // would leave no locked stage.
    EXPECT_GE(c->Equipment_unLock_FeaturesLevel, 1);
    EXPECT_GT(c->DefeatPlayerCoinReward, 0);
    EXPECT_GE(c->initialCoin, 0);
    EXPECT_GE(c->initialGem, 0);
    // The first upgrades of the starting items are affordable after a won run (100 coins for the winner).
    auto motor = Main()->Shop_MotorcycleList.front();
    auto weapon = Main()->Shop_WeaponList.front();
    // Row 1 holds the cost of going from level 1 to 2. With 50 starting coins, for instance, the
    // upgrade may cost up to 150. Each item is compared with the full sum, so buying both is not
    // promised.
    EXPECT_LE(motor->AttributeAt(1)->upgradeCoinCost, c->initialCoin + 100);
    EXPECT_LE(weapon->AttributeAt(1)->upgradeCoinCost, c->initialCoin + 100);
}

TEST_F(ShippedDataTest, EverySoundKeyTheGamePlaysHasARow) {
    // The list is kept by hand, so a sound newly played by the game has to be added here to be
    // covered.
    const char* played[] = {"1001", "1003", "1004", "1005", "1007", "1008", "1009", "1010", "1012", "1013",
                            "1027", "1028", "1029", "1030", "1031", "1032", "1033", "1034", "1036",
                            "2001", "2002", "2003", "2004", "2005", "2006"};
    for (const char* key : played) {
        auto row = SoundTemplate::Tem(key);
        ASSERT_TRUE(row) << "sound " << key;
        // The clip has to be named after the row's key: "Audio/Sounds/1010" on row "1010" gives
        // "Sounds/1010". A row that points to another row's clip fails.
        EXPECT_EQ(row->ClipAssetKey(), std::string("Sounds/") + key);
        EXPECT_GT(row->volume, 0.0f) << key;
    }
    // Kill-streak banners of every language variant name sound rows.
    for (const char* language : {"english", "chinese", "chinesetraditional", "korean"}) {
        // The rows of the previous language have to be dropped before the next is read, and the
        // new handler is added after the reset so that the first load already sees it. The handler
        // ignores its argument and returns the language of this pass.
        ConfigManager::ResetForTests();
        ConfigManager::onLanguageConvert().Add([language](const std::string&) { return std::string(language); });
        const auto rows = CombKillTemplate::Lis();
        // An empty table would make the sound check that follows pass without looking at a row.
        EXPECT_FALSE(rows.empty()) << language;
        for (const auto& row : rows) EXPECT_TRUE(SoundTemplate::Tem(row->soundKey)) << language << " " << row->key;
    }
}

TEST_F(ShippedDataTest, EveryLanguageHasEveryText) {
    // The base table is the yardstick for all translations. The comparison goes one way, so a
    // translation may have extra keys, and it looks at keys alone, not at whether a text is blank.
    const std::set<std::string> base = KeysOf(ConfigManager::GetConfigText("StringTemplate"));
    // An empty base set would make every language pass.
    ASSERT_FALSE(base.empty());
    for (const char* language : {"arabic", "chinese", "chinesetraditional", "farsi", "french", "german", "japanese",
                                 "korean", "portuguese", "russian"}) {
        const std::string asset = ConfigManager::StringTableAsset(language);
        const std::set<std::string> keys = KeysOf(ConfigManager::GetConfigText(asset));
        for (const std::string& key : base) EXPECT_TRUE(keys.count(key)) << asset << " lacks " << key;
    }
}

}  // namespace

namespace {

// Adds the keys of a reference list to a set that several tables fill in turn. Entries that were
// not found are skipped, since they have no key to add.
template <typename Row>
void AddKeys(std::set<std::string>& keys, const std::vector<std::shared_ptr<const Row>>& rows) {
    for (const auto& row : rows)
        if (row) keys.insert(row->key);
}

}  // namespace

// Every activity-only item is handed out by some activity, and every urgent
// task is offered by some level.
TEST_F(ShippedDataTest, EveryItemAndUrgentTaskIsReachable) {
    // Prizes are gathered over all rows of the activity tables and not just those the main row
    // uses, so a prize in an activity that is not linked still counts as handed out.
    std::set<std::string> weapons, motors;
    for (const auto& s : SigninTemplate::Lis()) {
        AddKeys(weapons, s->weaponRewardList);
        AddKeys(motors, s->motorRewardList);
    }
    for (const auto& e : ActivityExchangeTemplate::Lis()) {
        AddKeys(weapons, e->weaponList);
        AddKeys(weapons, e->weapon02List);
        AddKeys(motors, e->motorList);
    }
    for (const auto& n : NewyearLotteryTemplate::Lis()) AddKeys(motors, n->motorList);
    for (const auto& r : ActivityChallengeRewardTemplate::Lis()) AddKeys(motors, r->motorList);
    // Bosses name their weapon by key, so it goes into the set without AddKeys.
    for (const auto& b : BossTemplate::Lis())
        if (!b->WeaponRewardId.empty()) weapons.insert(b->WeaponRewardId);
    // The check runs from item to prize: an activity-only item needs a source, while a prize may
    // also be an ordinary shop item.
    for (const auto& w : WeaponTemplate::Lis())
        if (w->activityGet) { EXPECT_TRUE(weapons.contains(w->key)) << "weapon " << w->key << " is activity-only but no activity gives it"; }
    for (const auto& m : MotorcycleTemplate::Lis())
        if (m->activityGet) { EXPECT_TRUE(motors.contains(m->key)) << "motorcycle " << m->key << " is activity-only but no activity gives it"; }

    // The same idea for urgent tasks: first gather what the levels offer, then look for tasks left
    // over. A task needs just one level to pass.
    std::set<std::string> offered;
    for (const auto& l : LevelTemplate::Lis()) AddKeys(offered, l->urgentTaskList);
    for (const auto& u : UrgentTaskTemplate::Lis())
        EXPECT_TRUE(offered.contains(u->key)) << "urgent task " << u->key << " is offered by no level";
}
