/*
 * Checks the coin rewards, sign-in calendar, star-war attempts, ad counters and stored flags that
 * GameManager works out from the config tables, the store and the clock. Tests that need a stored
 * value or a changed table put it in place before Start, and the assertions then go through
 * GameManager's static calls. Time moves by fixing LocalClock to a millisecond value, while
 * ZoneGuard sets the zone in which that value becomes a local day. Where a day boundary matters,
 * both are set before Start, so the first values already come from the test's own clock.
 */
#include "data/config/MainTemplate.h"
#include "data/state/AdsControlInformation.h"
#include "engine/core/LocalClock.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class RewardsTest : public StateFixture {};

struct RankCase {
    int rank;
    int coins;
};

class RankRewardTest : public StateFixture, public ::testing::WithParamInterface<RankCase> {};

// Ranks count from 0 and pay 100 - 5 × rank, so rank 19 gets 100 - 95 = 5. From rank 20 on the
// result stays at 0; rank 25 would otherwise come out at -25. The call is made without Start, so
// it must not depend on a started game.
TEST_P(RankRewardTest, RankPaysFiveLessPerPlace) { EXPECT_EQ(GameManager::GetRankRewards(GetParam().rank), GetParam().coins); }

INSTANTIATE_TEST_SUITE_P(Cases, RankRewardTest,
                         ::testing::Values(RankCase{0, 100}, RankCase{1, 95}, RankCase{19, 5}, RankCase{20, 0},
                                           RankCase{25, 0}),
                         [](const auto& info) { return "rank" + std::to_string(info.param.rank); });

TEST_F(RewardsTest, RunRewardAddsKillsRankAndVehicles) {
    Start();
    // The 20 is two kills at the fixture's 10 coins each. The fraction is rounded up, not cut, so
    // 7.5 counts as 8 and the sum is 128.
    EXPECT_EQ(GameManager::GetRewards(2, 1, 0, 0.0f), 128);  // 20 + 100 + ceil(7.5)
    // Three kills at 10 coins make 30, and the 0.5 is a bonus on top of that: 30 × 1.5 = 45.
    EXPECT_EQ(GameManager::GetDefeatPlayerRewards(3, 0.5f), 45);
    EXPECT_EQ(GameManager::getfreeGemRewardCount(), 50);
    EXPECT_EQ(GameManager::signinGetfreeMultiple(), 3);
}

// One app tag and what has to follow from it. The main key is the piece before the first dash and
// the registration level comes from the piece after it. The configKey names the MainTemplate row
// in use, which can differ from the main key.
struct AppTagCase {
    const char* name;
    const char* appTag;
    const char* mainKey;
    int regLv;
    const char* configKey;
};

class AppTagTest : public StateFixture, public ::testing::WithParamInterface<AppTagCase> {};

TEST_P(AppTagTest, AppTagChoosesMainKeyRegistrationLevelAndRow) {
    Start("saffrell_h5", GetParam().appTag);
    EXPECT_EQ(GameManager::appTagMainKey(), GetParam().mainKey);
    EXPECT_EQ(GameManager::appTagRegLv(), GetParam().regLv);
    EXPECT_EQ(GameManager::config()->key, GetParam().configKey);
}

// A level is found only for a tag of two pieces with a known second one: 1001-tt2 gives 2, while
// 1001-x and 1001-tt2-a give -1. A main key without a row is kept as it is, so 9999 is still
// reported although the settings come from row 1001.
INSTANTIATE_TEST_SUITE_P(Cases, AppTagTest,
                         ::testing::Values(AppTagCase{"tt2", "1001-tt2", "1001", 2, "1001"},
                                           AppTagCase{"tt3", "2002-tt3", "2002", 3, "2002"},
                                           AppTagCase{"other", "1001-x", "1001", -1, "1001"},
                                           AppTagCase{"threePieces", "1001-tt2-a", "1001", -1, "1001"},
                                           AppTagCase{"unknownFallsBack", "9999", "9999", -1, "1001"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardsTest, InitSendsInitInfoAndBuildsEveryAdTag) {
    Start();
    EXPECT_EQ(Events("gt_init_info").size(), 1u);
    const AdsControlInformation* banner = GameManager::AdsCI(GameManager::eAdsTag::banner_game);
    ASSERT_NE(banner, nullptr);
    // The name begins with the current abtValue, so the expected text is built from it instead of
    // being tied to one test group.
    EXPECT_EQ(banner->name, ABTestManager::abtValue() + "_banner_game");
    EXPECT_EQ(banner->dayRemainTimes(), 99999);
    EXPECT_NE(GameManager::AdsCI(GameManager::eAdsTag::reward_newyear_continue), nullptr);
}

TEST_F(RewardsTest, RebuildingAdCountersDropsEarlierDays) {
    ZoneGuard zone("UTC");
    // This instant is 22:13:20 in UTC. That zone has no clock changes, so adding 86,400,000 ms
    // lands at the same time on the next day.
    engine::LocalClock::SetFixedNow(1'700'000'000'000);
    Start();
    // The counter's days() is its key in the store and changes with the day. The old key is kept
    // here because the rebuilt counter answers with the new one.
    const std::string yesterdayKey = GameManager::AdsCI(GameManager::eAdsTag::inter_end)->days();
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 86'400'000);
    GameManager::InitAdsControlInformation();
    const std::string todayKey = GameManager::AdsCI(GameManager::eAdsTag::inter_end)->days();
    EXPECT_NE(todayKey, yesterdayKey);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(yesterdayKey));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(todayKey));
}

struct SigninClampCase {
    int stored;
    int read;
};

class SigninClampTest : public StateFixture, public ::testing::WithParamInterface<SigninClampCase> {};

// The fixture's calendar has seven rows, so a stored 99 reads as 7 and -3 reads as 0, while 4 is
// in range and stays.
TEST_P(SigninClampTest, StoredDaysAreClampedToTheCalendar) {
    engine::PlayerPrefs::SetInt("__signin__times__", GetParam().stored);
    Start();
    EXPECT_EQ(GameManager::signinTimes(), GetParam().read);
}

// A test name may hold only letters, digits and underscores, so the minus sign of -3 has to go:
// adding 10 makes it stored7, and 99 becomes stored109.
INSTANTIATE_TEST_SUITE_P(Cases, SigninClampTest,
                         ::testing::Values(SigninClampCase{99, 7}, SigninClampCase{-3, 0}, SigninClampCase{4, 4}),
                         [](const auto& info) { return "stored" + std::to_string(info.param.stored + 10); });

// The wait ends at local midnight, not 24 hours after the sign-in. Moving the clock by 47 minutes
// takes Berlin from 23:13:20 to 00:00:20, while UTC is still at 23:00:20 on the old day.
TEST_F(RewardsTest, SigninWaitsForTheNextMidnightAndSurvivesARestart) {
    ZoneGuard zone("Europe/Berlin");
    engine::LocalClock::SetFixedNow(1'700'000'000'000);  // 2023-11-14 23:13 local
    Start();
    EXPECT_TRUE(GameManager::canSignin());
    int raised = 0;
    GameManager::onSignin().Add([&] { ++raised; });
    // Setting the count is the sign-in itself: it raises the event, closes signing in for the rest
    // of the day and logs the first-day event.
    GameManager::SetSigninTimes(1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(GameManager::canSignin());
    EXPECT_EQ(Events("firstDaySignInCount").size(), 1u);
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 46 * 60'000);  // 23:59
    EXPECT_FALSE(GameManager::canSignin());
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 47 * 60'000);  // 00:00 next day
    EXPECT_TRUE(GameManager::canSignin());
    // GameManager is reset and initialised by hand after the restart, so the count of 1 has to
    // come back from the store and not from memory.
    CrashAndRestart();
    GameManager::ResetForTests();
    GameManager::Init();
    EXPECT_EQ(GameManager::signinTimes(), 1);
    EXPECT_TRUE(GameManager::canSignin());
    // Missed days do not advance the calendar: the next sign-in is day 2.
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 5LL * 86'400'000);
    EXPECT_TRUE(GameManager::canSignin());
    EXPECT_EQ(GameManager::signinTimes(), 1);
}

struct StarWarCase {
    const char* name;
    const char* zone;
    int64_t startMillis;
    int64_t afterOneHour;  // attempts one real hour later (local clock: two on a spring-forward night)
};

class StarWarTest : public StateFixture, public ::testing::WithParamInterface<StarWarCase> {};

// The fixture's row allows 3 attempts and returns one per 3600 seconds. Two uses leave 1, and
// after two hours the count is back at 3, where it stops and the countdown falls to 0.
TEST_P(StarWarTest, AttemptsRecoverOnePerCooldown) {
    ZoneGuard zone(GetParam().zone);
    const int64_t t0 = GetParam().startMillis;
    engine::LocalClock::SetFixedNow(t0);
    Start();
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 3);
    EXPECT_TRUE(GameManager::isFullChallengeTimes());
    EXPECT_EQ(GameManager::newyearRecoverCountdown(), 0);
    GameManager::UseChallenge();
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 2);
    EXPECT_EQ(GameManager::newyearRecoverCountdown(), 3600);
    GameManager::UseChallenge();
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 1);
    engine::LocalClock::SetFixedNow(t0 + 3'600'000);
    // In dstSpring the test starts at 01:30 local time, and one real hour later the clock shows
    // 03:30. That is 7200 local seconds, worth two attempts, so 1 + 2 = 3. In beforeMidnight the
    // clock goes from 23:30 to 00:30 and one attempt returns.
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), GetParam().afterOneHour);
    engine::LocalClock::SetFixedNow(t0 + 2 * 3'600'000);
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 3);
    EXPECT_EQ(GameManager::newyearRecoverCountdown(), 0);
}

// Local seconds: across midnight the count goes on; on a clock change the
// local clock jumps an hour with the wall clock.
INSTANTIATE_TEST_SUITE_P(Cases, StarWarTest,
                         ::testing::Values(StarWarCase{"beforeMidnight", "UTC", 1'700'006'400'000 - 1'800'000, 2},
                                           StarWarCase{"dstSpring", "Europe/Berlin", 1'711'846'800'000 - 1'800'000, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Elapsed time cannot be divided by a cooldown of 0, so both look-ups must answer 0 and a use must
// leave the stored challenge time untouched.
TEST_F(RewardsTest, StarWarWithoutCooldownIsGuarded) {
    tables_->Set("NewyearLotteryTemplate", SyntheticTables::Text({{"ny", "", "", "0", "3", "0", "5", "t0"}}));
    Start();
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 0);
    EXPECT_EQ(GameManager::newyearRecoverCountdown(), 0);
    GameManager::UseChallenge();  // logged, nothing spent
    EXPECT_EQ(GameManager::newyearChallengeTime(), 0);
}

// Attempts build up with the time passed since the stored challenge time. A value ahead of the
// clock is read as now, which leaves no time passed and so 0 attempts, not a negative count.
TEST_F(RewardsTest, FutureChallengeClockCountsAsNow) {
    Start();
    GameManager::SetNewyearChallengeTime(GameManager::nowTime() + 100000);
    EXPECT_EQ(GameManager::newyearChallengeTime(), GameManager::nowTime());
    EXPECT_EQ(GameManager::newyearRemainChallengeTimes(), 0);
}

// The stored number is the inverse of the flag, so a missing key reads as true and setting false
// writes 1. Setting the same value again still reports, hence two events for two calls.
TEST_F(RewardsTest, GuideFlagsStoreTheOppositeAndReportEverySet) {
    Start();
    // Start sends events of its own; dropping them leaves only those of the calls below to count.
    engine::Analytics::ClearSink();
    EXPECT_TRUE(GameManager::guideFirstBuy());
    GameManager::SetGuideFirstBuy(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guideFirstBuy"), 1);
    EXPECT_FALSE(GameManager::guideFirstBuy());
    GameManager::SetGuideFirstBuy(false);
    const auto events = Events("gt_guide");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find("\"guide_name\":\"buystick\""), std::string::npos);
    EXPECT_NE(events[0].find("\"guide_id\":\"3\""), std::string::npos);
}

TEST_F(RewardsTest, TodaySharedTurnsFalseOnTheNextDay) {
    ZoneGuard zone("UTC");
    engine::LocalClock::SetFixedNow(1'700'000'000'000);
    Start();
    EXPECT_FALSE(GameManager::todayShared());
    GameManager::SetTodayShared(true);
    EXPECT_TRUE(GameManager::todayShared());
    // Nothing clears the flag in between. The moved clock alone makes the stored share outdated.
    engine::LocalClock::SetFixedNow(1'700'000'000'000 + 86'400'000);
    EXPECT_FALSE(GameManager::todayShared());
    // Hours are not turned into days: 277777 × 3600 + 46 × 60 + 39 is 999,999,999 seconds.
    EXPECT_EQ(GameManager::nationalDayCountdownString(), "277777:46:39");
}

}  // namespace
