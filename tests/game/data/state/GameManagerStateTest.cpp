/*
 * Covers the static game state: the local clock, currencies, texts, sensitivity and the time
 * scale. Clock tests fix both the zone and the instant, so results do not depend on the machine.
 * Currency and sensitivity tests change a value, listen for its event, then restart to see that it
 * had been saved by then. Time scale tests run engine frames and read the scale along the way,
 * with a tolerance for frame steps.
 */
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/ArabicFixer.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using engine::LocalClock;
using engine::PlayerPrefs;

// ---- clock ------------------------------------------------------------------------

TEST(GameManagerClock, DayNumbersAndMidnightAcrossADayChange) {
    ZoneGuard zone("Europe/Berlin");
    LocalClock::SetFixedNow(1711839570000);  // 2024-03-30 23:59:30 local (UTC+1)
    const int32_t day = GameManager::nowDay();
    // Day 0 is 1 January of year 1. From there to 1 January 1970 is 719162 days, and 19812 more
    // lead to this local date: 738974.
    EXPECT_EQ(day, 738974);
    // nowTime() counts seconds on the local wall clock, so the remainder is the local time of day:
    // 86400 - 30 = 86370.
    EXPECT_EQ(GameManager::nowTime() % 86400, 86370);
    EXPECT_EQ(GameManager::nextDay00Time() - GameManager::nowTime(), 30);
    EXPECT_EQ(GameManager::secondsToNextDay(), 30);

    LocalClock::SetFixedNow(1711839570000 + 40'000);  // 00:00:10 of the next day
    EXPECT_EQ(GameManager::nowDay(), day + 1);
    EXPECT_EQ(GameManager::nowTime() % 86400, 10);
}

TEST(GameManagerClock, ClockChangeDayIsShorterInRealSecondsThanOnTheWallClock) {
    ZoneGuard zone("Europe/Berlin");
    LocalClock::SetFixedNow(1711841400000);  // 2024-03-31 00:30 local; 02:00 jumps to 03:00
    EXPECT_EQ(GameManager::nowDay(), 738975);
    // Two different answers on this day. The difference of wall clock times is 23.5 hours, but the
    // skipped hour leaves only 22.5 real hours until midnight. A countdown in real time needs
    // secondsToNextDay().
    EXPECT_EQ(GameManager::nextDay00Time() - GameManager::nowTime(), 23 * 3600 + 1800);
    EXPECT_EQ(GameManager::secondsToNextDay(), 22 * 3600 + 1800);
    // The local day number follows the wall clock, whatever the zone offset.
    LocalClock::SetFixedNow(1711841400000 + 23 * 3600 * 1000LL);  // 00:30 of 1 April (UTC+2)
    // With the offset still at UTC+1 this instant would be 23:30 of 31 March, and the day would be
    // 738975.
    EXPECT_EQ(GameManager::nowDay(), 738976);
}

// ---- currencies -----------------------------------------------------------------

class GameManagerCurrency : public FrameworkFixture {};

// The start amounts are defaults returned for absent keys. Reading them must not create the keys.
TEST_F(GameManagerCurrency, FreshInstallReadsTheConfiguredStartWithoutWriting) {
    StartApplication();
    EXPECT_EQ(GameManager::coin(), 500);
    EXPECT_EQ(GameManager::gem(), 20);
    EXPECT_EQ(GameManager::flag(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
    EXPECT_FALSE(PlayerPrefs::HasKey("gem"));
    EXPECT_FALSE(PlayerPrefs::HasKey("flag"));
}

TEST_F(GameManagerCurrency, EveryChangeIsSavedAtOnceAndRaisesOneEventWithTheNewBalance) {
    StartApplication();
    struct Case {
        GameManager::Currency currency;
        const char* key;
        void (*change)();
        int32_t expected;
    };
    // The cases build on each other, because balances survive the restart between them. Adding 0
    // to the 500 coins still raises the event and saves; 500 - 120 gives 380. Spending 30 of 20
    // gems gives -10, as the balance is not held at zero. Flags go from 0 to 3, then SetFlag
    // replaces that with 9 instead of adding.
    const std::vector<Case> cases = {
        {GameManager::Currency::Coin, "coin", [] { GameManager::AddCoin(0, "lottery"); }, 500},
        {GameManager::Currency::Coin, "coin", [] { GameManager::ReduceCoin(120, "shop_Motor_upgrade"); }, 380},
        {GameManager::Currency::Gem, "gem", [] { GameManager::ReduceGem(30, "shop_buy_Weapon"); }, -10},
        {GameManager::Currency::Flag, "flag", [] { GameManager::AddFlag(3, "complete_level"); }, 3},
        {GameManager::Currency::Flag, "flag", [] { GameManager::SetFlag(9); }, 9},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> seen;
        auto& event = c.currency == GameManager::Currency::Coin  ? GameManager::onCoinChanged()
                      : c.currency == GameManager::Currency::Gem ? GameManager::onGemChanged()
                                                                 : GameManager::onFlagChanged();
        const auto token = event.Add([&seen](int32_t v) { seen.push_back(v); });
        c.change();
        // The handler refers to this round's list, so it is taken off before the list goes out of
        // scope.
        event.Remove(token);
        EXPECT_EQ(seen, std::vector<int32_t>{c.expected}) << c.key;
        CrashAndRestart();
        // No case expects 12345, so a key that was never saved shows up as a failure.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.expected) << c.key << " was not saved";
    }
}

TEST_F(GameManagerCurrency, AddAndReduceReportAfterTheChangeEvent) {
    StartApplication();
    engine::Analytics::ClearSink();
    // The start value stands for "handler not called". A handler that runs before any report sets
    // it to 0.
    size_t eventsWhenChanged = 99;
    GameManager::onGemChanged().Add([&](int32_t) { eventsWhenChanged = engine::Analytics::sink().size(); });
    GameManager::ReduceGem(30, "shop_buy_Weapon");  // more than the 20 there are
    GameManager::AddCoin(0, "redeem");
    EXPECT_EQ(eventsWhenChanged, 0u);

    const auto& sink = engine::Analytics::sink();
    ASSERT_EQ(sink.size(), 2u);
    EXPECT_EQ(sink[0].event, "gt_cost_coins");
    EXPECT_EQ(sink[0].params["coin_type"], "diamond");
    EXPECT_EQ(sink[0].params["method"], "shop_buy_Weapon");
    // The report names the full 30 asked for, not the 20 that were there, and the balance left is
    // negative.
    EXPECT_EQ(sink[0].params["coin_num"], "30");
    EXPECT_EQ(sink[0].params["coin_left"], "-10");
    EXPECT_EQ(sink[1].event, "gt_get_coins");
    EXPECT_EQ(sink[1].params["coin_type"], "coin");
    // A change of 0 is reported as well.
    EXPECT_EQ(sink[1].params["coin_num"], "0");
    EXPECT_EQ(sink[1].params["coin_left"], "500");
    // Like every event, both name the publish channel.
    const std::string channel(ChannelTypeName(PublishSettingData::channelType()));
    EXPECT_EQ(sink[0].params["channel"], channel);
    EXPECT_EQ(sink[1].params["channel"], channel);
    // The fifth parameter, besides the four checked above and the channel among them, would be an
    // unexpected one only if the size grew past this.
    EXPECT_EQ(sink[0].params.size(), 5u);
}

TEST_F(GameManagerCurrency, PlayedWithinADayOfTheFirstStartByLocalClock) {
    ZoneGuard zone("Asia/Shanghai");
    // The clock is fixed before the start, so that the first start is this instant, 18:00 in
    // Shanghai.
    LocalClock::SetFixedNow(1728295200000);
    StartApplication();
    EXPECT_TRUE(GameManager::isPlayIn24hours());
    // One second short of 24 hours still counts although the calendar day has changed; exactly 24
    // hours no longer does. The limit is time passed, not midnight.
    LocalClock::SetFixedNow(1728295200000 + 86'400'000 - 1000);
    EXPECT_TRUE(GameManager::isPlayIn24hours());
    LocalClock::SetFixedNow(1728295200000 + 86'400'000);
    EXPECT_FALSE(GameManager::isPlayIn24hours());
}

// ---- texts ----------------------------------------------------------------------

class GameManagerText : public FrameworkFixture {};

TEST_F(GameManagerText, RanksAndComposedTexts) {
    // The rank index counts from 0, so 11 gives "12th".
    EXPECT_EQ(GameManager::GetRank(0), "1st");
    EXPECT_EQ(GameManager::GetRank(2), "3rd");
    EXPECT_EQ(GameManager::GetRank(3), "4th");
    EXPECT_EQ(GameManager::GetRank(11), "12th");
    // The appended pattern is joined to the text of the key and then filled in. The format 00 pads
    // each number to two digits, turning 1, 2, 3 into 01:02:03.
    EXPECT_EQ(GameManager::GetTextWithAppendText("@6002", " {0:00}:{1:00}:{2:00}", {1, 2, 3}), "Refresh 01:02:03");
}

TEST_F(GameManagerText, RightToLeftTextsAreShapedExactlyOnce) {
    // This is the text with its number already filled in, so the expected result is the shaping of
    // the finished text.
    const std::string raw = "سلام 5";
    EXPECT_EQ(GameManager::GetText("@900", {5}), ArabicFixer::Fix(raw));
    // Shows that shaping twice gives a different text. Without that, the check above could not
    // tell one pass from two.
    EXPECT_NE(GameManager::GetText("@900", {5}), ArabicFixer::Fix(ArabicFixer::Fix(raw)));
}

TEST_F(GameManagerText, MissingKeyIsLoggedAndShownAsTheKey) {
    engine::LogCapture log;
    EXPECT_EQ(GameManager::GetText("@404"), "@404");
    EXPECT_TRUE(log.Contains("@404"));
}

// The note depends on the month and day, not on having passed one fixed instant: on 1 January it
// goes back to the first wording.
TEST_F(GameManagerText, TimeLimitNoteSwitchesOnTheEighthOfOctober) {
    ZoneGuard zone("UTC");
    LocalClock::SetFixedNow(1728295200000);  // 7 October
    EXPECT_EQ(GameManager::GetTimeLimitDescription(), "until the 7th");
    LocalClock::SetFixedNow(1728381600000);  // 8 October
    EXPECT_EQ(GameManager::GetTimeLimitDescription(), "until the new year");
    LocalClock::SetFixedNow(1735725600000);  // 1 January
    EXPECT_EQ(GameManager::GetTimeLimitDescription(), "until the 7th");
}

// ---- sensitivity --------------------------------------------------------------

TEST_F(GameManagerCurrency, SensitivityIsClampedSavedAndAnnounced) {
    StartApplication();
    EXPECT_FLOAT_EQ(GameManager::sensitivityFactor(), 0.5f);
    // The value is the factor plus 0.2, so factors from 0 to 1 give values from 0.2 to 1.2.
    EXPECT_FLOAT_EQ(GameManager::sensitivityValue(), 0.7f);
    int raised = 0;
    GameManager::sensitivityChanged().Add([&raised] { ++raised; });
    // Clamped to 1.0 before it is saved, as the stored factor read after the restart shows.
    GameManager::SetSensitivityFactor(1.7f);
    EXPECT_EQ(raised, 1);
    CrashAndRestart();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SensitivityFactor"), 1.0f);
    EXPECT_FLOAT_EQ(GameManager::sensitivityValue(), 1.2f);
    GameManager::SetSensitivityFactor(-0.2f);
    EXPECT_FLOAT_EQ(GameManager::sensitivityFactor(), 0.0f);
    EXPECT_FLOAT_EQ(GameManager::sensitivityValue(), 0.2f);
    // The handler added before the restart is still called for the second change.
    EXPECT_EQ(raised, 2);
}

// ---- time scale -----------------------------------------------------------------

class GameManagerTimeScale : public FrameworkFixture {
protected:
    void Run(float seconds) { engine_->RunSeconds(seconds); }
};

TEST_F(GameManagerTimeScale, RunsOnUnscaledTimeFromAStandstill) {
    // At scale 0 scaled time stands still, so a tween that ran on it would never move. This one
    // has to use unscaled time.
    engine::Time::SetTimeScale(0.0f);
    // The arguments are the target scale, the duration and the delay. The change runs from 0.5 s
    // to 1.5 s after this call.
    GameManager::SetTimeScale(1.0f, 1.0f, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(engine::Time::timeScale(), 0.0f, 0.05f);  // still in its delay
    Run(0.5f);
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.05f);  // linear
    // 1.6 s in all, just past the end at 1.5 s, so the scale must be exactly on target and the
    // tween gone.
    Run(0.6f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::tween::IsTweening(GameManager::kTimeScaleTweenId));
}

TEST_F(GameManagerTimeScale, ASecondRequestCarriesOnFromWhereTheFirstStood) {
    GameManager::SetTimeScale(0.0f, 1.0f, 0.0f);
    Run(0.5f);
    const float reached = engine::Time::timeScale();
    EXPECT_NEAR(reached, 0.5f, 0.05f);
    GameManager::SetTimeScale(1.0f, 1.0f, 0.0f);
    engine_->Step();
    EXPECT_NEAR(engine::Time::timeScale(), reached, 0.05f);  // no jump to 0
    // The new request replaces the running tween. Two at once would both write the scale.
    EXPECT_EQ(engine::tween::ActiveTweenCount(), 1);
    Run(0.5f);
    // Half of the way from about 0.5 up to 1 is about 0.75.
    EXPECT_NEAR(engine::Time::timeScale(), reached + (1.0f - reached) * 0.5f, 0.05f);
}

TEST_F(GameManagerTimeScale, KillStopsWhereItStands) {
    GameManager::SetTimeScale(0.0f, 1.0f, 0.0f);
    Run(0.25f);
    GameManager::KillTimeScale();
    const float stood = engine::Time::timeScale();
    // Longer than the 0.75 s the tween had left, so a tween still alive would have reached 0 by
    // now.
    Run(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), stood);
    // A quarter of the way from 1 to 0 is about 0.75; anything above 0.5 shows that it stopped
    // early.
    EXPECT_GT(stood, 0.5f);
}

}  // namespace
