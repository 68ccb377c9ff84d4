/*
 * Checks how one stored number, gamePlayTimes, turns into a place in the ring of themes and
 * levels. Each test puts prefs, tables or a channel in place, calls Start, then reads ThemeManager
 * or steps it with CompleteGame, which raises the count by one. Stars, boss unlocks and analytics
 * events are checked as results of the same count. Set-up comes before Start so that ThemeManager
 * works from it.
 */
#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/RenderSettings.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class ThemeProgressTest : public StateFixture {};

// One stored play count and the place it must lead to. In these cases bossesUnlocked equals the
// theme index, since a boss counts once its theme has been passed in the current cycle.
struct PlayCountCase {
    const char* name;
    int playTimes;
    int theme;
    int level;
    int cycle;
    int bossesUnlocked;
};

class ThemeRingTest : public StateFixture, public ::testing::WithParamInterface<PlayCountCase> {};

TEST_P(ThemeRingTest, PlayCountGivesThemeLevelAndUnlocksPassedBosses) {
    const PlayCountCase& c = GetParam();
    engine::PlayerPrefs::SetInt("gamePlayTimes", c.playTimes);
    Start();
    ThemeManager& themes = ThemeManager::Instance();
    // The cases hold only for a ring of 20 levels, split 5, 8 and 7, so that the themes start at
    // counts 0, 5 and 13. Other tables would make the numbers below meaningless, hence the assert.
    ASSERT_EQ(themes.totalLevelCount(), 20);
    EXPECT_EQ(themes.currentThemeIndexInThemeList, c.theme);
    EXPECT_EQ(themes.currentLevelIndexInTheme, c.level);
    EXPECT_EQ(themes.currentLevel->key, "t" + std::to_string(c.theme) + "l" + std::to_string(c.level));
    EXPECT_EQ(themes.cycleIndex(), c.cycle);
    EXPECT_EQ(ChallengeBossProgress::GetUnlockBossCount(), c.bossesUnlocked);
}

// Count 33 gives cycle 33 / 20 = 1 with 13 left over; taking off the 5 and 8 levels of the first
// two themes leaves theme 2, level 0. Count 20 leaves nothing over, so the boss count starts again
// at 0 too.
INSTANTIATE_TEST_SUITE_P(Cases, ThemeRingTest,
                         ::testing::Values(PlayCountCase{"first", 0, 0, 0, 0, 0},
                                           PlayCountCase{"secondThemeStart", 5, 1, 0, 0, 1},
                                           PlayCountCase{"lastLevel", 19, 2, 6, 0, 2},
                                           PlayCountCase{"wrapsAround", 20, 0, 0, 1, 0},
                                           PlayCountCase{"secondPass", 33, 2, 0, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChannelCase {
    const char* channel;
    std::vector<std::string> themes;
};

class ThemeChannelTest : public StateFixture, public ::testing::WithParamInterface<ChannelCase> {};

// Whole vectors are compared, so the order of the themes counts as well as which ones are there.
// With a single theme, as for ios_jrtt, closing the ring means that the theme is its own
// successor.
TEST_P(ThemeChannelTest, ChannelPicksItsThemeList) {
    Start(GetParam().channel);
    std::vector<std::string> keys;
    for (const auto& theme : ThemeManager::Instance().themes) keys.push_back(theme->templateRow()->key);
    EXPECT_EQ(keys, GetParam().themes);
    // The ring closes on the first theme.
    EXPECT_EQ(ThemeManager::Instance().themes.back()->next(), ThemeManager::Instance().themes.front());
}

INSTANTIATE_TEST_SUITE_P(Cases, ThemeChannelTest,
                         ::testing::Values(ChannelCase{"android_googleplay", {"t1", "t2"}},
                                           ChannelCase{"ios_appstore", {"t1"}}, ChannelCase{"ios_jrtt", {"t0"}},
                                           ChannelCase{"ios_inland", {"t0"}},
                                           ChannelCase{"saffrell_h5", {"t0", "t1", "t2"}},
                                           ChannelCase{"android_vivo", {"t0", "t1", "t2"}}),
                         [](const auto& info) { return std::string(info.param.channel); });

TEST_F(ThemeProgressTest, WinAdvancesAndStoresThePlayCountWithAStar) {
    Start();
    ThemeManager& themes = ThemeManager::Instance();
    themes.CompleteGame();
    EXPECT_EQ(themes.playTimes, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gamePlayTimes"), 1);
    EXPECT_EQ(themes.currentLevel->key, "t0l1");
    EXPECT_EQ(PlayerGamingGradeData::_Ins().GetStarCount(), 1);
    // The values are read again after the restart, so both the count and the star must have been
    // stored by the win itself and not by some later save.
    CrashAndRestart();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gamePlayTimes"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerGamingGradeData::kGradeCurrStarCount), 1);
}

TEST_F(ThemeProgressTest, LossCountsFailuresPerLevelAndDebugStepGoesBack) {
    Start();
    ThemeManager& themes = ThemeManager::Instance();
    // The failure count is kept under a key that ends in the place it belongs to, here 0. That is
    // why the level reached at count 1 still reads 0 failures at the end.
    themes.SetCurrentLevelfailedTimes(themes.currentLevelfailedTimes() + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("failedTimes_0"), 1);
    themes.JumpToPreLevel();  // at 0: nothing
    EXPECT_EQ(themes.playTimes, 0);
    themes.CompleteGame();
    themes.CompleteGame();
    themes.JumpToPreLevel();
    EXPECT_EQ(themes.playTimes, 1);
    EXPECT_EQ(themes.currentLevel->key, "t0l1");
    EXPECT_EQ(themes.currentLevelfailedTimes(), 0);
}

TEST_F(ThemeProgressTest, LevelEventsFollowThePlayCount) {
    // The clock is pinned before Start, so the start and the win fall on the same day even when
    // the test runs over midnight.
    engine::LocalClock::SetFixedNow(1'700'000'000'000);
    engine::PlayerPrefs::SetInt("gamePlayTimes", 8);
    Start();
    // Drops what Start has recorded, so the events counted below come from CompleteGame alone.
    engine::Analytics::ClearSink();
    ThemeManager::Instance().CompleteGame();  // 8 -> 9, the first day
    ASSERT_EQ(Events("gt_day_level").size(), 1u);
    EXPECT_NE(Events("gt_day_level")[0].find("level_10th"), std::string::npos);
    EXPECT_EQ(Events("ninthLevelUserCount").size(), 1u);
    engine::Analytics::ClearSink();
    ThemeManager::Instance().CompleteGame();  // 9 -> 10: no counted event
    EXPECT_EQ(engine::Analytics::sink().size(), 0u);
}

TEST_F(ThemeProgressTest, RegisterIsSentOnceAtTheAppTagsLevel) {
    Start("saffrell_h5", "1001-tt2");
    ThemeManager& themes = ThemeManager::Instance();
    int registers = 0;
    // The sink is emptied before each win. The check at count 2 fixes when the event comes, and
    // the sum over four wins shows that it comes at no other step.
    for (int i = 0; i < 4; ++i) {
        engine::Analytics::ClearSink();
        themes.CompleteGame();
        registers += static_cast<int>(Events("register").size());
        if (themes.playTimes == 2) {
            EXPECT_EQ(Events("register").size(), 1u);
        }
    }
    EXPECT_EQ(registers, 1);
}

TEST_F(ThemeProgressTest, EmptyThemeRingIsLoggedAndSafe) {
    tables_->Set("ThemeListTemplate", SyntheticTables::Text({{"tl", "", "", "", "", ""}}));
    Start();
    ThemeManager& themes = ThemeManager::Instance();
    EXPECT_EQ(themes.totalLevelCount(), 0);
    EXPECT_EQ(themes.currentLevel, nullptr);
    // With no levels there is nothing to divide the play count by, so the cycle has to be answered
    // as 0 without the division. A win is still counted.
    EXPECT_EQ(themes.cycleIndex(), 0);
    themes.CompleteGame();
    EXPECT_EQ(themes.playTimes, 1);
}

TEST_F(ThemeProgressTest, ThemeSetsFogDistancesAndShadowsOfTheFirstLight) {
    Start();
    auto* lightObject = engine::GameObject::Create("Sun");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->shadows = engine::LightShadows::Soft;
    const auto& themes = ThemeManager::Instance().themes;
    themes[1]->SetupGlobalEnvironment();  // t1: no shadows
    EXPECT_EQ(light->shadows, engine::LightShadows::None);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 5.0f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 50.0f);
    EXPECT_NEAR(engine::RenderSettings::fogColor().b, 44.0f / 255.0f, 1e-6);  // 300 & 255
    // Set back by hand because t1 has just switched the shadows off; the last check then shows
    // that t0 ends with soft shadows when it starts from them.
    light->shadows = engine::LightShadows::Soft;
    themes[0]->SetupGlobalEnvironment();  // t0: shadows
    EXPECT_EQ(light->shadows, engine::LightShadows::Soft);
}

}  // namespace
