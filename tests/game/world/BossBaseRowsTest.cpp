// Boss rows as the game reads them: phase rows a boss cannot fight with are
// refused with an error, and the shipped bosses all have their phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/BossAttributeTemplate.h"
#include "data/config/BossTemplate.h"
#include "data/config/ConfigManager.h"
#include "engine/core/Application.h"
#include "game/data/config/SyntheticTables.h"

namespace {

// Feeds made-up boss and phase tables to the configuration, reads the boss back with
// BossTemplate::Tem and checks which of its phase rows were kept. PhaseRow and BossRow write the
// cells in column order, and a boss names its phases as one cell of keys joined by commas. The
// last test sets no text source of its own and puts the phases of the listed bosses through
// BossTemplate::PhaseUsable.
std::vector<std::string> PhaseRow(const std::string& key, int minComb, int maxComb) {
    return {key, "", "10", "3", std::to_string(minComb), std::to_string(maxComb), "0.5", "100", "20", "0.3", "0.5",
            "150", "8", "5"};
}

std::vector<std::string> BossRow(const std::string& key, const std::string& type, const std::string& phases) {
    return {key, "@1", type, "Entities/Boss/x", "", "0", "3", "1000", phases, "0.1", "金币", "10", ""};
}

struct RowCase {
    const char* name;
    std::string type;
    int minComb, maxComb;
    // Concerns the second row, b:2, only; b:1 is usable in all the cases.
    bool kept;
};

class BossPhaseRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BossPhaseRowTest, CopterRowsWithVolleysOfNoShotsAreRefused) {
    const RowCase& c = GetParam();
    SyntheticTables tables;
    tables.Set("BossAttributeTemplate",
               SyntheticTables::Text({PhaseRow("b:1", 2, 3), PhaseRow("b:2", c.minComb, c.maxComb)}));
    tables.Set("BossTemplate", SyntheticTables::Text({BossRow("b", c.type, "b:1,b:2")}));
    const auto row = BossTemplate::Tem("b");
    ASSERT_TRUE(row);
    // The good row b:1 stays either way, so the count is 2 when b:2 is kept and 1 when it is
    // refused.
    ASSERT_EQ(row->attributeList.size(), c.kept ? 2u : 1u);
    EXPECT_EQ(row->attributeList.front()->key, "b:1");
    EXPECT_EQ(row->attribute, row->attributeList.front());
}

// For a copter the lower bound decides. A range of 3 to 0 is kept, while 0 to 3 is refused because
// it allows a volley of no shots.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossPhaseRowTest,
    ::testing::Values(RowCase{"copterRange", "copter", 2, 4, true}, RowCase{"copterSingleShot", "copter", 1, 1, true},
                      RowCase{"copterReversedRange", "copter", 3, 0, true},
                      RowCase{"copterFromNone", "copter", 0, 3, false}, RowCase{"copterNone", "copter", 0, 0, false},
                      RowCase{"copterNegative", "copter", -1, 2, false},
                      // Other kinds read the columns their own way.
                      RowCase{"droneNoWaves", "drone", 8, 0, true}, RowCase{"carFromNone", "car", 0, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BossPhaseRows, AMissingPhaseRowIsDropped) {
    SyntheticTables tables;
    tables.Set("BossAttributeTemplate", SyntheticTables::Text({PhaseRow("b:1", 2, 3)}));
    // The key without a row, b:0, comes first, so the row in force must be the first one found and
    // not the first one named.
    tables.Set("BossTemplate", SyntheticTables::Text({BossRow("b", "car", "b:0,b:1")}));
    const auto row = BossTemplate::Tem("b");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->attributeList.size(), 1u);
    EXPECT_EQ(row->attribute->key, "b:1");
}

TEST(BossPhaseRows, EveryShippedBossKeepsAllItsPhases) {
    // The configuration and the language outlast this test, so the end of the test resets both.
    ConfigManager::ResetForTests();
    ConfigManager::SetTextSourceForTests(nullptr);
    engine::Application::SetSystemLanguage("English");
    const auto rows = BossTemplate::Lis();
    // Without this check an empty table would pass, as the loop below would have nothing to look
    // at.
    EXPECT_FALSE(rows.empty());
    for (const auto& row : rows) {
        EXPECT_EQ(row->attributeList.size(), 3u) << row->key;
        for (const auto& phase : row->attributeList) EXPECT_TRUE(BossTemplate::PhaseUsable(row->type, *phase)) << row->key;
    }
    ConfigManager::ResetForTests();
    engine::Application::SetSystemLanguage("");
}

}  // namespace
