/*
 * Feeds made-up table texts to the config classes and checks how rows are loaded, found and
 * linked. Initialisation reads the text of all the tables, but a table is parsed only when a
 * look-up or a reference from another row reaches it. The tests follow that split: they set a
 * text, trigger the parse by a look-up, then inspect rows, logged errors or the list of requested
 * assets. The language tests check which text tables are requested, a choice made during
 * initialisation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/data/config/SyntheticTables.h"
#include "data/config/AITemplate.h"
#include "data/config/CombKillTemplate.h"
#include "data/config/ConfigManager.h"
#include "data/config/HatTemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/SoundTemplate.h"
#include "data/config/StringTemplate.h"
#include "data/config/TaskTemplate.h"
#include "data/config/UrgentTaskTemplate.h"
#include "engine/core/Log.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

class ConfigLookupTest : public ::testing::Test {
protected:
    SyntheticTables tables;
};

TEST_F(ConfigLookupTest, ListColumnSkipsEmptyPiecesAndKeepsUnknownKeysInPlace) {
    // Has to be set before the level is looked up, because the level's list column resolves its
    // keys to these rows.
    tables.Set("UrgentTaskTemplate", SyntheticTables::Text({{"a", "", "", "1", "jump", "2"},
                                                            {"b", "", "", "2", "gem", "3"}}));
    // Level "L": urgentTask "a,,zz,b," (zz names no row).
    tables.Set("LevelTemplate",
               SyntheticTables::Text({{"L", "normal", "empty", "5", "", "a,,zz,b,", "", "", "", ""},
                                      {"E", "boss", "weapon", "0", "", "", "", "", "", ""}}));
    auto level = LevelTemplate::Tem("L");
    ASSERT_TRUE(level);
    // The column splits into "a", "", "zz", "b" and "". The two empty pieces are skipped, while
    // the unknown "zz" stays as a null entry so that "b" keeps its place; code walking the list
    // has to expect nulls.
    ASSERT_EQ(level->urgentTaskList.size(), 3u);
    EXPECT_EQ(level->urgentTaskList[0]->key, "a");
    EXPECT_EQ(level->urgentTaskList[1], nullptr);
    EXPECT_EQ(level->urgentTaskList[2]->key, "b");
    // The single task is the first entry of the list, and null when the list is empty, as for
    // level "E".
    EXPECT_EQ(level->urgentTask, level->urgentTaskList[0]);
    EXPECT_EQ(level->urgentTaskList[2]->type, UrgentTaskType::gem);

    auto empty = LevelTemplate::Tem("E");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->urgentTaskList.empty());
    EXPECT_EQ(empty->urgentTask, nullptr);
    EXPECT_EQ(empty->type, LevelType::boss);
}

TEST_F(ConfigLookupTest, RecordsKeepTableOrderAndLineFeedsInsideFields) {
    tables.Set("StringTemplate", SyntheticTables::Text({{"@2", "two\nlines"}, {"@1", "one"}}));
    const auto& dic = StringTemplate::Dic();
    ASSERT_EQ(dic.size(), 2u);
    // "@2" stands first because the table lists it first; rows are not sorted by key.
    EXPECT_EQ(dic.rows()[0]->key, "@2");
    EXPECT_EQ(dic.rows()[1]->key, "@1");
    EXPECT_EQ(StringTemplate::Tem("@2")->text, "two\nlines");
    EXPECT_EQ(StringTemplate::Tem("@3"), nullptr);
}

TEST_F(ConfigLookupTest, LisMatchesTheKeyAndItsColonChildren) {
    // "k1" shares the letter but not the colon, so a plain prefix match would wrongly include it.
    tables.Set("HatTemplate", SyntheticTables::Text({{"k", "p0"}, {"k1", "p1"}, {"k:1", "p2"}, {"m", "p3"},
                                                     {"k:2", "p4"}, {"k:2:x", "p5"}}));
    auto keys = [](const std::vector<HatTemplate::Ref>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row->key);
        return out;
    };
    EXPECT_EQ(keys(HatTemplate::Lis("k")), (std::vector<std::string>{"k", "k:1", "k:2", "k:2:x"}));
    // The arguments are joined to "k:2" before matching, which finds that row and its child
    // "k:2:x" but not its sibling "k:1".
    EXPECT_EQ(keys(HatTemplate::Lis("k", 2)), (std::vector<std::string>{"k:2", "k:2:x"}));
    EXPECT_EQ(keys(HatTemplate::Lis()).size(), 6u);
    EXPECT_TRUE(HatTemplate::Lis("q").empty());
}

TEST_F(ConfigLookupTest, TemJoinsSeveralKeysWithColons) {
    tables.Set("HatTemplate", SyntheticTables::Text({{"a:3", "hat"}, {"a:motor", "m"}}));
    ASSERT_TRUE(HatTemplate::Tem("a", 3));
    EXPECT_EQ(HatTemplate::Tem("a", 3)->prefabPath, "hat");
    // An enum is joined by its name and not its number, giving the key "a:motor".
    EXPECT_EQ(HatTemplate::Tem("a", VehicleType::motor)->prefabPath, "m");
    // Unlike Lis, Tem wants the exact key: "a" has children but no row of its own.
    EXPECT_EQ(HatTemplate::Tem("a"), nullptr);
}

TEST_F(ConfigLookupTest, FirstLookUpReadsAllTablesButParsesOnlyWhatItReaches) {
    EXPECT_FALSE(ConfigManager::sInitialized());
    EXPECT_TRUE(tables.requested.empty());
    // The third field, "m1", is the key of the motorcycle this row refers to.
    tables.Set("AITemplate", SyntheticTables::Text({{"ai", "Rex", "m1", "1", "", "1", "", "1", "0", "50", "16",
                                                     "1", "1", "1", "6", "40"}}));
    std::string motor = "m1";
    // 23 separators after the key make 24 fields, all but the first empty, so the record is full
    // length.
    for (int i = 0; i < 23; ++i) motor += "%^%";
    tables.Set("MotorcycleTemplate", motor);
    auto ai = AITemplate::Tem("ai");
    EXPECT_TRUE(ConfigManager::sInitialized());
    // Compares order as well as content: each asset is requested once, in the order the manager
    // lists them.
    EXPECT_EQ(tables.requested, ConfigManager::TableAssets("english"));
    EXPECT_EQ(tables.requested.size(), 28u);
    ASSERT_TRUE(ai);
    ASSERT_TRUE(ai->motor);
    EXPECT_EQ(ai->motor->key, "m1");
    EXPECT_TRUE(AITemplate::sInitialized());
    EXPECT_TRUE(MotorcycleTemplate::sInitialized());  // reached through the list column
    EXPECT_FALSE(LevelTemplate::sInitialized());       // never looked up
    EXPECT_FALSE(TaskTemplate::sInitialized());
    // A second look-up reads nothing more.
    HatTemplate::Tem("1001");
    // The hat table is parsed for the first time by the look-up above, yet from text already in
    // memory, so the count does not grow.
    EXPECT_EQ(tables.requested.size(), 28u);
}

TEST_F(ConfigLookupTest, NewTextIsParsedAgainAndOldRowsStayValid) {
    tables.Set("HatTemplate", SyntheticTables::Text({{"h", "old"}}));
    auto old = HatTemplate::Tem("h");
    ASSERT_TRUE(old);
    // Setting the text only marks the table as not parsed; the new row appears at the next
    // look-up.
    HatTemplate::SetSerializeCsv(SyntheticTables::Text({{"h", "new"}}));
    EXPECT_FALSE(HatTemplate::sInitialized());
    EXPECT_EQ(HatTemplate::Tem("h")->prefabPath, "new");
    // The reference keeps its own row alive, so replacing the table neither changes nor frees what
    // a caller already holds.
    EXPECT_EQ(old->prefabPath, "old");
}

struct MalformedCase {
    const char* name;
    std::string text;
    // Part of the one message expected for this text.
    const char* logged;
    // Rows still usable after the error; a damaged record does not discard the table.
    size_t rows;
};

TEST_F(ConfigLookupTest, MalformedTablesAreReportedWithTableRecordAndField) {
    // Records are counted from 1 and fields from 0. In the first case record 2 holds "b", "1" and
    // "2", which fill fields 0 to 2, so field 3, "type", is the first one lacking.
    const MalformedCase cases[] = {
        {"short record", SyntheticTables::Text({{"a", "1", "2", "3", "4"}, {"b", "1", "2"}}),
         "Config table TaskTemplate, record 2 (key \"b\"): 3 fields of 5; field 3 \"type\"", 2},
        {"duplicate key", SyntheticTables::Text({{"a", "", "1", "win", "1"}, {"a", "", "2", "win", "2"}}),
         "Config table TaskTemplate, record 2, field 0 \"key\": duplicate key \"a\"", 1},
        {"empty text", "", "Config table TaskTemplate: the table text is empty", 0},
        {"carriage-return line endings", "a%^%%^%1%^%win%^%1%-%\r\nb%^%%^%2%^%win%^%2%-%\r\nc%^%%^%3%^%win%^%3",
         "Config table TaskTemplate: the table text has carriage-return line endings", 3},
        {"separator after the last record", SyntheticTables::Text({{"a", "", "1", "win", "1"}}) + "%-%\n",
         "Config table TaskTemplate, record 2: empty record", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the text is set, so that the look-up below does not load the tables itself
        // and replace the case's text.
        ConfigManager::Initialize();
        TaskTemplate::SetSerializeCsv(c.text);
        // Capturing starts after the text is set, so the message must come from the parse that Lis
        // triggers.
        engine::LogCapture log;
        EXPECT_EQ(TaskTemplate::Lis().size(), c.rows);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        // Exactly one message per text: one fault must not set off a series of reports.
        EXPECT_EQ(log.Count("Config table"), 1) << log.All();
    }
    // The duplicate keeps the first row; the short record reads its missing fields as empty.
    TaskTemplate::SetSerializeCsv(SyntheticTables::Text({{"a", "", "1", "win", "1"}, {"a", "", "2", "win", "2"},
                                                         {"s", "@1"}}));
    EXPECT_EQ(TaskTemplate::Tem("a")->gemRewardCount, 1);
    EXPECT_EQ(TaskTemplate::Tem("s")->description, "@1");
    // The record ends after its second field, so the type is read from an empty string and becomes
    // None.
    EXPECT_EQ(TaskTemplate::Tem("s")->type, TaskType::None);
}

TEST_F(ConfigLookupTest, MissingAssetIsReported) {
    tables.Remove("SuitTemplate");
    engine::LogCapture log;
    // The gap is reported during initialisation, without any look-up of that table.
    ConfigManager::Initialize();
    EXPECT_TRUE(log.Contains("Config table asset \"SuitTemplate\" is missing")) << log.All();
}

struct LanguageCase {
    // Name as the platform reports it; the next field is the shorter name the manager derives from
    // it.
    const char* system;
    const char* language;
    const char* strings;
    const char* combKill;
};

TEST(ConfigLanguageTest, SystemLanguageChoosesTheTextTables) {
    // Arabic and Portuguese have a string table of their own but share the default comb-kill
    // table. Spanish keeps its language name although both of its tables are the default ones.
    const LanguageCase cases[] = {
        {"English", "english", "StringTemplate", "CombKillTemplate"},
        {"ChineseSimplified", "chinese", "StringTemplate_Chinese", "CombKillTemplate_Chinese"},
        {"ChineseTraditional", "chinese", "StringTemplate_Chinese", "CombKillTemplate_Chinese"},
        {"Chinese", "chinese", "StringTemplate_Chinese", "CombKillTemplate_Chinese"},
        {"Korean", "korean", "StringTemplate_Korean", "CombKillTemplate_Korean"},
        {"Arabic", "arabic", "StringTemplate_Arabic", "CombKillTemplate"},
        {"Portuguese", "portuguese", "StringTemplate_Portuguese", "CombKillTemplate"},
        {"Spanish", "spanish", "StringTemplate", "CombKillTemplate"},
    };
    for (const auto& c : cases) {
        // Made anew in each round: initialisation takes effect only once, so each language needs a
        // fresh state and an empty request list.
        SyntheticTables tables;
        engine::Application::SetSystemLanguage(c.system);
        ConfigManager::Initialize();
        EXPECT_EQ(ConfigManager::language(), c.language) << c.system;
        EXPECT_NE(std::find(tables.requested.begin(), tables.requested.end(), c.strings), tables.requested.end())
            << c.system;
        EXPECT_NE(std::find(tables.requested.begin(), tables.requested.end(), c.combKill), tables.requested.end())
            << c.system;
    }
    // None of the system names above leads to this language, since ChineseTraditional maps to
    // "chinese"; the table names for it are therefore checked directly.
    EXPECT_EQ(ConfigManager::StringTableAsset("chinesetraditional"), "StringTemplate_ChineseTraditional");
    EXPECT_EQ(ConfigManager::CombKillTableAsset("chinesetraditional"), "CombKillTemplate_ChineseTraditional");
}

TEST(ConfigLanguageTest, ForcedLanguageHookWinsAndTheLastHookDecides) {
    SyntheticTables tables;
    engine::Application::SetSystemLanguage("ChineseSimplified");
    std::string seenByFirst;
    // The first hook receives the language derived from the system, "chinese". Its own answer,
    // "english", is overruled by the hook added after it.
    ConfigManager::onLanguageConvert().Add([&](const std::string& language) {
        seenByFirst = language;
        return std::string("english");
    });
    ConfigManager::onLanguageConvert().Add([](const std::string&) { return std::string("portuguese"); });
    ConfigManager::Initialize();
    EXPECT_EQ(seenByFirst, "chinese");
    EXPECT_EQ(ConfigManager::language(), "portuguese");
    // A reference to the live list, not a copy, so the size check at the end also sees requests
    // made by the second call.
    const auto& asked = tables.requested;
    EXPECT_NE(std::find(asked.begin(), asked.end(), "StringTemplate_Portuguese"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "CombKillTemplate"), asked.end());
    // Initialize runs once per process.
    ConfigManager::Initialize();
    EXPECT_EQ(asked.size(), 28u);
}

}  // namespace
