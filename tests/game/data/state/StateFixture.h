/*
 * Gives each player-state test clean singletons and a known set of tables, with helpers to change
 * the tables, start the game and read back analytics. SetUp fills the tables but starts nothing,
 * so a test can still replace rows or seed PlayerPrefs. Start then stores the channel and app tag,
 * saves, opens analytics and launches the application. The tables refer to each other by key, so a
 * changed key or list in one has to be matched in the others.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/state/ChallengeBossProgress.h"
#include "data/state/ChallengeManager.h"
#include "data/state/GradeDesignData.h"
#include "data/state/PlayerGamingGradeData.h"
#include "data/state/ShopManager.h"
#include "data/state/ThemeManager.h"
#include "framework/ABTestManager.h"
#include "tests/game/framework/FrameworkFixture.h"

// The player-state tests: the framework fixture's engine, store and tables,
// plus a small design of themes, levels, shop items, tasks, sign-in days, a
// star-war cycle and a one-life challenge. Tests change rows before the
// first look-up and start the application (GameManager.Init) themselves.
class StateFixture : public FrameworkFixture {
protected:
    // The base runs first because it provides tables_. The singletons are reset before any row is
    // set, so none of them keeps data from an earlier test.
    void SetUp() override {
        FrameworkFixture::SetUp();
        ResetStateSingletons();
        GradeDesignData::SetForTests(Ladder({3, 4, 5}));
        // The cells are keys into the other tables: ny, tl and ac name the lottery, theme list and
        // challenge rows below. The last four cells are the trial weapon, the weapons, the
        // motorcycles and the themes. Row 2002 has no trial weapon and one item of each kind, for
        // tests that switch rows by app tag.
        tables_->Set("MainTemplate", SyntheticTables::Text({{"1001", "ny", "c1", "tl", "ac", "", "w3", "w0,w1,w2,w3",
                                                             "m0,m1,m2,m3", "t0,t1,t2"},
                                                            {"2002", "ny", "c1", "tl", "ac", "", "", "w0", "m0", ""}}));
        SetConstants(10);
        SetThemes({5, 8, 7});
        tables_->Set("ThemeListTemplate", SyntheticTables::Text({{"tl", "t0", "t1", "t0,t1,t2", "t1,t2", "t0,t1,t2"}}));
        tables_->Set("QualityTemplate", SyntheticTables::Text({{"q1", "1", "2", "3", "", "2"}}));
        // The prices 300 and 301 lie on either side of a balance of 300, which the shop tests use
        // to check the limit.
        SetMotorcycles({Item{"m0"}, Item{"m1", 100}, Item{"m2", 300}, Item{"m3", 301}});
        SetWeapons({Item{"w0"}, Item{"w1", 50}, Item{"w2", 60}, Item{"w3", 70}});
        SetTasks(10);
        // Seven rows make a calendar of seven days, and the sign-in tests expect stored counts to
        // be clamped to that length.
        tables_->Set("SigninTemplate", SyntheticTables::Text({{"1", "", "", "", "100", "0"}, {"2", "", "", "", "0", "5"},
                                                               {"3", "", "", "", "200", "0"}, {"4", "", "", "", "0", "10"},
                                                               {"5", "", "", "", "300", "0"}, {"6", "", "", "", "0", "15"},
                                                               {"7", "", "", "", "0", "30"}}));
        // The 3 is the most attempts that can be held and the 3600 the seconds until one returns;
        // the star-war tests compute their times from both.
        tables_->Set("NewyearLotteryTemplate", SyntheticTables::Text({{"ny", "", "", "0", "3", "3600", "5", "t0"}}));
        // The last cell names the theme ct, which SetThemes adds unless told otherwise.
        tables_->Set("ActivityChallengeTemplate", SyntheticTables::Text({{"ac", "", "ct"}}));
    }

    // Undoes SetUp in reverse, with the base last, so the resets run while its engine and store
    // are still up. Passing nullopt withdraws the test ladder, which would otherwise stay in force
    // for later tests.
    void TearDown() override {
        ResetStateSingletons();
        GradeDesignData::SetForTests(std::nullopt);
        FrameworkFixture::TearDown();
    }

    // A singleton that keeps table rows or progress and is not reset here or by the base fixture
    // would carry one test's state into the next.
    static void ResetStateSingletons() {
        ThemeManager::ResetForTests();
        ShopManager::ResetForTests();
        ChallengeManager::ResetForTests();
        PlayerGamingGradeData::ResetForTests();
        ChallengeBossProgress::ResetForTests();
        ABTestManager::ResetForTests();
    }

    // A ladder whose grades need these stars, alternating coin and gem rewards.
    static DesignGradeData::Ladder Ladder(std::initializer_list<int> stars) {
        DesignGradeData::Ladder ladder;
        // Grades count from 1 and the same number is the key in the ladder, so {3, 4, 5} gives the
        // keys 1, 2 and 3.
        int index = 1;
        for (int s : stars) {
            DesignGradeData g;
            g.gradeIndex = index;
            g.gradeLevel = index;
            // The types count from 0, hence the index - 1; after kCount grades they start over.
            g.gradeType = static_cast<GradeType>((index - 1) % GradeTypes::kCount);
            g.showStarCount = s;
            // Odd grades get reward type 1 and even grades type 2. The amounts are 100, 200, 300
            // and so on, and the coin bonus grows by 0.05 per grade.
            g.rewardType = {index % 2 == 0 ? 2 : 1};
            g.rewardCount = {100 * index};
            g.gradeAddCoinMul = 0.05f * static_cast<float>(index);
            ladder.emplace(index++, g);
        }
        return ladder;
    }

    void SetConstants(int defeatPlayerCoinReward) {
        // Starts from the base fixture's complete row and changes one cell, so the other constants
        // keep their usual values. Set replaces the whole table with this row.
        auto row = ConstantRow();
        row[15] = std::to_string(defeatPlayerCoinReward);
        tables_->Set("ConstantTemplate", SyntheticTables::Text({row}));
    }

    // Themes t0, t1, ... with the given level counts (levels "t<i>l<j>").
    void SetThemes(const std::vector<int>& levelCounts, bool withChallengeTheme = true, int challengeLevels = 9) {
        // Themes and levels are collected together and stored at the end, so the level list of a
        // theme and the rows of the level table cannot drift apart.
        std::vector<std::vector<std::string>> themes, levels;
        auto addTheme = [&](const std::string& key, int count, bool shadow) {
            std::string list;
            for (int j = 0; j < count; ++j) {
                const std::string level = key + "l" + std::to_string(j);
                // The comma goes before each level but the first: a count of 2 for t0 gives
                // t0l0,t0l1. A count of 0 leaves the list empty.
                list += (j ? "," : "") + level;
                levels.push_back({level, "normal", "motor", "0", "", "", "", "", "", ""});
            }
            themes.push_back({key, key, "Sky/" + key, "false", "", "10", "20", "300", "5", "50", shadow ? "true" : "false",
                              "0", "", list});
        };
        for (size_t i = 0; i < levelCounts.size(); ++i)
            addTheme("t" + std::to_string(i), levelCounts[i], i % 2 == 0);
        // With the default of 9 levels the challenge indexes run from 0 to 8, the range the crash
        // test allows.
        if (withChallengeTheme) addTheme("ct", challengeLevels, true);
        tables_->Set("ThemeTemplate", SyntheticTables::Text(themes));
        tables_->Set("LevelTemplate", SyntheticTables::Text(levels));
    }

    // The defaults describe a free item: no gem price, no ads, no product and full price. The shop
    // counts such an item as owned from the start, so a test names only what differs.
    struct Item {
        std::string key;
        int gemPrice = 0;
        int adsTimes = 0;
        // None is -1 and not 0, because product 0 exists.
        int iapIndex = -1;
        float discount = 1.0f;
        int unlockLevel = 0;
        bool activityGet = false;
        // The number of attribute rows, and with it the highest level the item can reach.
        int levels = 3;
    };

    void SetMotorcycles(const std::vector<Item>& items) {
        std::vector<std::vector<std::string>> rows, attributes;
        for (const Item& it : items) {
            // The template has 24 columns; those left blank play no part in these tests.
            std::vector<std::string> row(24, "");
            row[0] = it.key;
            row[11] = "@name_" + it.key;
            row[12] = "q1";
            row[17] = it.activityGet ? "true" : "false";
            row[18] = std::to_string(it.unlockLevel);
            row[19] = std::to_string(it.discount);
            row[20] = std::to_string(it.iapIndex);
            row[21] = std::to_string(it.gemPrice);
            row[22] = std::to_string(it.adsTimes);
            // Returns the list of attribute keys for this cell and also appends the rows behind
            // them to attributes, so both tables have to be set after the loop.
            row[23] = AttributeList(it, attributes, 24, 3);
            rows.push_back(row);
        }
        tables_->Set("MotorcycleTemplate", SyntheticTables::Text(rows));
        tables_->Set("MotorcycleAttributeTemplate", SyntheticTables::Text(attributes));
    }

    void SetWeapons(const std::vector<Item>& items) {
        std::vector<std::vector<std::string>> rows, attributes;
        for (const Item& it : items) {
            // Weapons hold the same values in other columns than motorcycles, so an index must not
            // be copied from one function to the other.
            std::vector<std::string> row(22, "");
            row[0] = it.key;
            row[1] = "@name_" + it.key;
            row[2] = "q1";
            row[3] = it.activityGet ? "true" : "false";
            row[4] = std::to_string(it.unlockLevel);
            row[5] = std::to_string(it.discount);
            row[6] = std::to_string(it.iapIndex);
            row[7] = std::to_string(it.gemPrice);
            row[8] = std::to_string(it.adsTimes);
            // Here the attribute list is not in the last column: the row has 22 cells and the list
            // is cell 20. The upgrade cost lies in column 2 of 13, against column 3 of 24 for
            // motorcycles.
            row[20] = AttributeList(it, attributes, 13, 2);
            rows.push_back(row);
        }
        tables_->Set("WeaponTemplate", SyntheticTables::Text(rows));
        tables_->Set("WeaponAttributeTemplate", SyntheticTables::Text(attributes));
    }

    // Tasks "task0".. in table order, cycling through the kinds, target 10 × (i + 1).
    void SetTasks(int count, int firstTarget = 10) {
        static const char* kinds[] = {"meters", "coin", "win", "beat"};
        std::vector<std::vector<std::string>> rows;
        // Only the first target can be chosen; the others stay at 20, 30, 40 and so on. A count of
        // 0 makes an empty table.
        for (int i = 0; i < count; ++i)
            rows.push_back({"task" + std::to_string(i), "@6002", "5", kinds[i % 4],
                            std::to_string(i == 0 ? firstTarget : 10 * (i + 1))});
        tables_->Set("TaskTemplate", SyntheticTables::Text(rows));
    }

    // The standalone bridge reads its channel and app tag from the store.
    void SetPlatform(const std::string& channel, const std::string& appTag = "1001") {
        engine::PlayerPrefs::SetString("channel", channel);
        engine::PlayerPrefs::SetString("app_tag", appTag);
    }

    // Saves, then starts the application (which runs GameManager.Init).
    void Start(const std::string& channel = "saffrell_h5", const std::string& appTag = "1001") {
        // The channel and tag have to be stored before the application starts, since what is
        // loaded then depends on them.
        SetPlatform(channel, appTag);
        engine::PlayerPrefs::Save();
        // The analytics client keeps what Init sends before the SDK start-up.
        engine::Analytics::Start("test", "Taptap", dir_ / "analytics.jsonl");
        StartApplication();
    }

    // Returns the parameters of each matching event as compact JSON, in the order sent. Tests
    // search this text for pieces such as a quoted name and value, which works because dump puts
    // no spaces between them. Events of Start are included unless the sink was cleared.
    static std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& record : engine::Analytics::sink())
            if (record.event == name) found.push_back(record.params.dump());
        return found;
    }

private:
    static std::string AttributeList(const Item& it, std::vector<std::vector<std::string>>& attributes, size_t columns,
                                     size_t costColumn) {
        std::string list;
        // Level l costs 100 × l, so m0 gets the keys m0a1, m0a2 and m0a3 at 100, 200 and 300.
        // Motorcycle and weapon attributes go into separate tables, so items with equal keys do
        // not clash.
        for (int l = 1; l <= it.levels; ++l) {
            std::vector<std::string> attribute(columns, "0");
            attribute[0] = it.key + "a" + std::to_string(l);
            attribute[costColumn] = std::to_string(100 * l);
            list += (l > 1 ? "," : "") + attribute[0];
            attributes.push_back(attribute);
        }
        return list;
    }
};
