/*
 * Drives the challenge manager, a singleton, through start, continue, complete, stop and restart,
 * and checks the level index, the tries left and the state it ends in. The fixture's Start() comes
 * before the manager's own Start(), and a table or stored value that a test needs is put in place
 * before both. Winning levels also feeds the star count of the grade data, which is checked
 * alongside.
 */
#include "data/config/LevelTemplate.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class ChallengeTest : public StateFixture {
protected:
    ChallengeManager& Challenge() { return ChallengeManager::instance(); }
};

TEST_F(ChallengeTest, StartGivesThreeLivesAtTheFirstLevel) {
    Start();
    Challenge().Start();
    EXPECT_EQ(Challenge().state(), ChallengeManager::State::challenging);
    EXPECT_EQ(Challenge().remainingTimes(), 3);
    EXPECT_EQ(Challenge().currentLevel()->key, "ctl0");
    Challenge().Continue();
    EXPECT_EQ(Challenge().remainingTimes(), 2);
    EXPECT_EQ(ChallengeManager::cost(), 3);
}

TEST_F(ChallengeTest, WinningTheLastLevelEndsWithAllLevels) {
    Start();
    Challenge().Start();
    // Nine levels have the indexes 0 to 8. The ninth Complete() finds no next level, so the index
    // stays at 8 while the completed count still rises to 9.
    for (int i = 0; i < 9; ++i) Challenge().Complete();
    EXPECT_EQ(Challenge().levelIndex(), 8);
    EXPECT_FALSE(Challenge().isChallenging());
    EXPECT_EQ(Challenge().completedLevelCount(), 9);
    EXPECT_EQ(Challenge().state(), ChallengeManager::State::rewards);
    EXPECT_EQ(PlayerGamingGradeData::_Ins().GetStarCount(), 9);
    // Setting the count back to 0 is enough to leave the rewards state; no other call is needed.
    Challenge().SetCompletedLevelCount(0);
    EXPECT_EQ(Challenge().state(), ChallengeManager::State::waitChallenge);
}

struct StopCase {
    int levels;
    ChallengeManager::State state;
};

class ChallengeStopTest : public StateFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ChallengeStopTest, GivingUpRewardsTheLevelsCompleted) {
    Start();
    ChallengeManager& c = ChallengeManager::instance();
    c.Start();
    for (int i = 0; i < GetParam().levels; ++i) c.Complete();
    c.Stop();
    EXPECT_EQ(c.completedLevelCount(), GetParam().levels);
    EXPECT_EQ(c.state(), GetParam().state);
}

// Giving up after 3 levels leads to rewards, giving up after none goes straight back to waiting.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeStopTest,
                         ::testing::Values(StopCase{3, ChallengeManager::State::rewards},
                                           StopCase{0, ChallengeManager::State::waitChallenge}),
                         [](const auto& info) { return "after" + std::to_string(info.param.levels); });

TEST_F(ChallengeTest, StoredIndexBeyondTheThemeIsClampedAndStoredBack) {
    engine::PlayerPrefs::SetInt("challengeLevelIndex", 14);
    Start();
    EXPECT_EQ(Challenge().levelIndex(), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("challengeLevelIndex"), 8);
}

TEST_F(ChallengeTest, StateSurvivesARestartMidChallenge) {
    Start();
    Challenge().Start();
    Challenge().Complete();
    Challenge().Complete();
    Challenge().Continue();
    Challenge().SetCurrentLevelfailedTimes(Challenge().currentLevelfailedTimes() + 1);
    CrashAndRestart();
    // The manager is a singleton, so it is dropped here as well; the values checked below then
    // have to come from what was stored. Two wins move the index from 0 to 2, and one Continue()
    // leaves 2 of the 3 tries.
    ChallengeManager::ResetForTests();
    EXPECT_TRUE(Challenge().isChallenging());
    EXPECT_EQ(Challenge().levelIndex(), 2);
    EXPECT_EQ(Challenge().remainingTimes(), 2);
    EXPECT_EQ(Challenge().currentLevelfailedTimes(), 1);
}

TEST_F(ChallengeTest, ChallengeWithoutLevelsIsSafe) {
    // The row has no levels, so there is no current level, yet Complete() still counts.
    tables_->Set("ActivityChallengeTemplate", SyntheticTables::Text({{"ac", "", ""}}));
    Start();
    Challenge().Start();
    Challenge().Complete();
    EXPECT_EQ(Challenge().currentLevel(), nullptr);
    EXPECT_EQ(Challenge().completedLevelCount(), 1);
}

}  // namespace
