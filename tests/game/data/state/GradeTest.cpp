/*
 * Checks the grade ladder, the player's progress on it and the binary form the ladder is stored
 * in. Stars add up over the grades, and the total decides which grades are reached. Progress is
 * kept as one number per grade, joined by semicolons: 0 for not reached, 2 for ready to claim, 1
 * for claimed. Earning stars turns 0 into 2, and claiming turns 2 into 1. The last tests scramble
 * bytes, damage a serialized ladder and load the shipped one.
 */
#include <set>

#include "data/state/EncryptTool.h"
#include "data/state/ReadBinaryTool.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class GradeTest : public StateFixture {
protected:
    PlayerGamingGradeData& Grades() { return PlayerGamingGradeData::_Ins(); }
};

struct StarCase {
    int stars;
    int grade;
};

class GradeIndexTest : public StateFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(GradeIndexTest, StarsGiveTheGrade) { EXPECT_EQ(GradeDesignData::GetGradeIndex(GetParam().stars), GetParam().grade); }

// With totals of 3, 7 and 12, a grade ends just below its total: 2 stars are grade 1, 3 are grade
// 2, 7 are grade 3. Above the top the grade stays 3, and a negative count gives 0. Test names
// cannot hold a minus sign, so the name adds 1 and -1 becomes "stars0".
INSTANTIATE_TEST_SUITE_P(Cases, GradeIndexTest,
                         ::testing::Values(StarCase{0, 1}, StarCase{2, 1}, StarCase{3, 2}, StarCase{6, 2},
                                           StarCase{7, 3}, StarCase{100, 3}, StarCase{-1, 0}),
                         [](const auto& info) { return "stars" + std::to_string(info.param.stars + 1); });

TEST_F(GradeTest, TotalsAndCoinBonus) {
    EXPECT_EQ(GradeDesignData::GetTotalStar(0), 0);
    EXPECT_EQ(GradeDesignData::GetTotalStar(1), 3);
    // Totals are running sums: 3, then 3 + 4 = 7, then 7 + 5 = 12.
    EXPECT_EQ(GradeDesignData::GetTotalStar(2), 7);
    EXPECT_EQ(GradeDesignData::GetTotalStar(3), 12);
    EXPECT_FLOAT_EQ(GradeDesignData::GetGradeCoinMul(GradeDesignData::GetGradeIndex(4)), 0.10f);
    EXPECT_FLOAT_EQ(GradeDesignData::GetGradeCoinMul(9), 0.0f);  // logged, no grade 9
}

TEST_F(GradeTest, NewPlayerCanClaimGradeOne) {
    // A ladder of four grades gives a stored string of four numbers. Grade 1 needs no stars to be
    // reached, so a new player finds it ready to claim.
    GradeDesignData::SetForTests(Ladder({3, 4, 5, 5}));
    EXPECT_TRUE(Grades().HasNoGetReward());
    EXPECT_EQ(engine::PlayerPrefs::GetString("GradeGamingData"), "2;0;0;0");
}

struct ClimbCase {
    const char* name;
    int stored;
    bool claimedFirst;
    const char* after;
};

class GradeClimbTest : public StateFixture, public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(GradeClimbTest, EarningAStarMakesReachedGradesClaimable) {
    PlayerGamingGradeData& grades = PlayerGamingGradeData::_Ins();
    // Stored before LoadData(), so that the progress is worked out from this count.
    engine::PlayerPrefs::SetInt("GradeCurrStarCount", GetParam().stored);
    grades.LoadData();
    if (GetParam().claimedFirst) grades.GetGradeReward(1);
    // Despite its name, SetStarCount adds to the count, as the next check shows.
    grades.SetStarCount(1);
    EXPECT_EQ(grades.GetStarCount(), GetParam().stored + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GradeGamingData"), GetParam().after);
}

// From 2 stars, one more makes 3 and opens grade 2; a grade 1 already claimed stays at 1 and is
// not offered again. From 6, one more makes 7 and opens grade 3, with grade 2 ready too. From 0,
// one star changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, GradeClimbTest,
                         ::testing::Values(ClimbCase{"reachesTwo", 2, false, "2;2;0"},
                                           ClimbCase{"reachesTwoClaimed", 2, true, "1;2;0"},
                                           ClimbCase{"reachesTop", 6, false, "2;2;2"},
                                           ClimbCase{"staysInOne", 0, false, "2;0;0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GradeTest, RewardStatesAndTheFirstGradeNotReached) {
    Grades().LoadData();
    Grades().GetGradeReward(1);
    // Claiming takes the grade number, from 1, while the state is read by index, from 0. Grade 1
    // is therefore index 0. An index past the ladder reads as 0.
    EXPECT_EQ(Grades().GetRewardState(0), 1);
    EXPECT_EQ(Grades().GetRewardState(7), 0);
    // The states are now 1, 0, 0, so index 1 is the first not reached and index 2 is not.
    EXPECT_TRUE(Grades().IsFirstNoReward(1));
    EXPECT_FALSE(Grades().IsFirstNoReward(2));
    EXPECT_FALSE(Grades().HasNoGetReward());
    EXPECT_TRUE(Grades().HasThisGradeReward(GradeType::青铜, 1));
    EXPECT_FALSE(Grades().HasThisGradeReward(GradeType::白银, 2));
    Grades().GetGradeReward(9);  // logged, nothing changes
    EXPECT_EQ(engine::PlayerPrefs::GetString("GradeGamingData"), "1;0;0");
}

TEST_F(GradeTest, BadStoredPiecesReadAsNotReachedAndShortStringsGrowNothing) {
    // The "x" reads as 0, and 20 stars then turn it into 2. The string keeps its two pieces
    // although the ladder has three grades.
    engine::PlayerPrefs::SetString("GradeGamingData", "2;x");
    Grades().SetStarCount(20);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GradeGamingData"), "2;2");
}

TEST_F(GradeTest, EmptyLadderGivesNoProgressInsteadOfRecursing) {
    GradeDesignData::SetForTests(DesignGradeData::Ladder{});
    EXPECT_FALSE(Grades().HasNoGetReward());
    EXPECT_TRUE(Grades().GetAllGamingGradeData().empty());
    // Stars are still counted when there is no grade to reach.
    Grades().SetStarCount(1);
    EXPECT_EQ(Grades().GetStarCount(), 1);
}

TEST(GradeDataTest, ScramblingTwiceGivesTheBytesBackAndTheKeyRepeats) {
    ASSERT_EQ(EncryptTool::Key().size(), 15u);
    // One byte longer than the key, so index 15 wraps round to the key's first byte. Scrambling
    // zeros leaves that byte visible at both ends.
    std::vector<unsigned char> data(16, 0);
    EncryptTool::UnCodeFile(data);
    EXPECT_EQ(data[0], data[15]);
    EXPECT_EQ(data[0], static_cast<unsigned char>(EncryptTool::Key()[0]));
    EncryptTool::UnCodeFile(data);
    EXPECT_EQ(data, std::vector<unsigned char>(16, 0));
}

struct DamageCase {
    const char* name;
    size_t cut;       // keep this many bytes (0: all)
    size_t flipAt;    // overwrite 4 bytes here with 0xff (0: none)
};

class GradeBytesTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GradeBytesTest, DamagedLadderIsRefusedWithAReason) {
    DesignGradeData::Ladder ladder;
    DesignGradeData g;
    g.gradeIndex = 1;
    g.showStarCount = 3;
    g.rewardType = {1};
    g.rewardCount = {100};
    ladder.emplace(1, g);
    std::vector<unsigned char> bytes = DesignGradeData::Serialize(ladder);
    std::string error;
    // The untouched bytes must load first; otherwise a refusal below would prove nothing about the
    // damage.
    ASSERT_TRUE(DesignGradeData::Deserialize(bytes, error).has_value());
    if (GetParam().cut) bytes.resize(GetParam().cut);
    if (GetParam().flipAt)
        for (size_t i = 0; i < 4; ++i) bytes[GetParam().flipAt + i] = 0xff;
    EXPECT_FALSE(DesignGradeData::Deserialize(bytes, error).has_value());
    EXPECT_FALSE(error.empty());
}

// The offsets follow the layout that Serialize writes, so a change to that layout means choosing
// them again. Each overwrite covers four bytes, for example 6 to 9 for "hugeCount", and must stay
// inside the data.
INSTANTIATE_TEST_SUITE_P(Cases, GradeBytesTest,
                         ::testing::Values(DamageCase{"truncated", 20, 0}, DamageCase{"hugeCount", 0, 6},
                                           DamageCase{"badTier", 0, 18}, DamageCase{"hugeRewardList", 0, 26},
                                           DamageCase{"header", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedGradeLadderTest, BuildProducesSevenTiersFromGradeOne) {
    auto ladder = ReadBinaryTool::LoadBinaryData_Res(DataPath::DesignBinaryData, DataPath::DesignGradeData);
    ASSERT_TRUE(ladder.has_value());
    std::set<GradeType> tiers;
    int expected = 1;
    for (const auto& [index, g] : *ladder) {
        // Grades must run 1, 2, 3 and so on without a gap, in the order the ladder is walked.
        EXPECT_EQ(index, expected++);
        EXPECT_GE(g.showStarCount, 1);
        EXPECT_LE(g.showStarCount, 5);
        // Types and counts are matched by position, so the two lists need the same length, and a
        // grade without a reward is not allowed.
        EXPECT_EQ(g.rewardType.size(), g.rewardCount.size());
        EXPECT_FALSE(g.rewardType.empty());
        tiers.insert(g.gradeType);
    }
    EXPECT_EQ(tiers.size(), 7u);
}

}  // namespace
