/*
 * Checks conversions between Unix time, local and UTC ticks, day numbers and calendar fields.
 * Cases that depend on local time choose a zone through TZ, and those that ask for the current
 * time mostly pin it with SetFixedNow. Both settings belong to the whole process, so the fixture
 * puts them back after each test. Expected values are written as fixed numbers, with
 * daylight-saving changes and day boundaries as the main edge cases.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/LocalClock.h"

namespace engine {
namespace {

// A millisecond is 10,000 ticks, so an hour is 36,000,000,000, which is past the range of 32 bits.
constexpr int64_t kTicksPerHour = 3600 * LocalClock::TicksPerSecond;

// Sets TZ for the test and puts the previous zone and the real clock back.
class LocalClockTest : public ::testing::Test {
protected:
    // The value is copied because a later setenv may invalidate the pointer from getenv. An empty
    // optional records that TZ was not set at all.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    }
    void TearDown() override {
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            // A variable that was unset must be removed again: an empty TZ would mean UTC, not the
            // system's zone.
            unsetenv("TZ");
        }
        // The C library may keep the previous zone until tzset reads the variable again.
        tzset();
        LocalClock::SetFixedNow(std::nullopt);
    }
    // Switches the zone at once, and may be called several times within one test.
    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

// Local ticks are UTC ticks plus the zone's offset. For 1234 ms in UTC that is the epoch value
// plus 1234 * 10,000 = 12,340,000 ticks; in Shanghai eight hours are added.
TEST_F(LocalClockTest, TicksOfKnownInstants) {
    struct Case {
        const char* zone;
        int64_t unixMillis;
        int64_t localTicks;
    };
    const Case cases[] = {
        {"UTC", 0, 621355968000000000},
        {"UTC", 1234, 621355968000000000 + 12'340'000},
        {"Asia/Shanghai", 0, 621355968000000000 + 8 * kTicksPerHour},
        // 2026-05-20 00:00:00 UTC is 08:00 in Shanghai.
        {"Asia/Shanghai", 1779235200000, 639148608000000000},
        // 2026-03-08 12:34:56.789 UTC.
        {"UTC", 1772973296789, 639085700967890000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.unixMillis));
        UseZone(c.zone);
        // Pinning the time makes the separate clock reads below describe the same instant.
        LocalClock::SetFixedNow(c.unixMillis);
        EXPECT_EQ(LocalClock::NowTicks(), c.localTicks);
        EXPECT_EQ(LocalClock::UtcNowTicks(), LocalClock::UnixEpochTicks + c.unixMillis * 10'000);
        EXPECT_EQ(LocalClock::UnixSeconds(), c.unixMillis / 1000);
        // Whole seconds carry no fraction, so the expected ticks lose theirs: 12,340,000 past the
        // epoch becomes 10,000,000.
        EXPECT_EQ(LocalClock::LocalTicksFromUnixSeconds(c.unixMillis / 1000),
                  c.localTicks - c.localTicks % LocalClock::TicksPerSecond);
        EXPECT_EQ(LocalClock::UnixSecondsFromLocalTicks(c.localTicks), c.unixMillis / 1000);
    }
}

TEST_F(LocalClockTest, RealClockIsNearTheSystemTime) {
    UseZone("UTC");
    // The system time is read first, so the clock cannot be behind it; five seconds leave room for
    // a slow machine.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t seconds = LocalClock::UnixSeconds();
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, before + 5);
    // In UTC the two values differ only by the time that passes between the reads.
    EXPECT_LE(LocalClock::NowTicks() - LocalClock::UtcNowTicks(), 5 * LocalClock::TicksPerSecond);
}

// Two instants one second apart fall on different local days.
TEST_F(LocalClockTest, DayNumberChangesAtLocalMidnight) {
    UseZone("Asia/Shanghai");
    // 2026-03-07 15:59:59 UTC is 23:59:59 on 7 March in Shanghai.
    const int64_t lastSecond = 1772899199;
    const int64_t before = LocalClock::LocalTicksFromUnixSeconds(lastSecond);
    const int64_t after = LocalClock::LocalTicksFromUnixSeconds(lastSecond + 1);
    const int32_t march8 = static_cast<int32_t>(LocalClock::DaysFromCivil(2026, 3, 8));
    // Day numbers count from 1 January of year 1 as day 0. Ticks divided by ticks per day give the
    // same: 639085700967890000 / 864000000000 is 739682, with 12:34:56.789 left over.
    EXPECT_EQ(march8, 739682);
    EXPECT_EQ(LocalClock::DayNumber(before), march8 - 1);
    EXPECT_EQ(LocalClock::DayNumber(after), march8);
    // Midnight belongs to the day it starts, so it maps to itself, while one second earlier maps
    // to the midnight a full day before.
    EXPECT_EQ(LocalClock::LocalMidnightTicks(after), after);
    EXPECT_EQ(LocalClock::LocalMidnightTicks(before), after - LocalClock::TicksPerDay);

    // The same instant is still 7 March in UTC.
    UseZone("UTC");
    EXPECT_EQ(LocalClock::DayNumber(LocalClock::LocalTicksFromUnixSeconds(lastSecond + 1)), march8 - 1);
}

// The result is elapsed time, not 24 hours minus the clock reading. On 1 November the second 01:30
// comes 2.5 hours after midnight, and 25 - 2.5 leaves 22.5 hours. A fraction is rounded up, so
// half a second before midnight gives 1.
TEST_F(LocalClockTest, SecondsToMidnightCountsTheRealLengthOfTheDay) {
    UseZone("America/New_York");
    struct Case {
        const char* what;
        int64_t unixMillis;
        int64_t seconds;
    };
    const Case cases[] = {
        {"2026-03-08 00:00 EST, clocks go forward", 1772946000000, 23 * 3600},
        {"2026-03-08 12:00 EDT", 1772985600000, 12 * 3600},
        {"2026-11-01 00:00 EDT, clocks go back", 1793505600000, 25 * 3600},
        {"2026-11-01 01:30 EST (second pass)", 1793505600000 + (2 * 3600 + 1800) * 1000, 22 * 3600 + 1800},
        {"2026-03-10 00:00 EDT, ordinary day", 1773115200000, 24 * 3600},
        {"2026-03-10 23:59:59.5 EDT", 1773115200000 + 86399500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalClock::SetFixedNow(c.unixMillis);
        EXPECT_EQ(LocalClock::SecondsToLocalMidnight(), c.seconds);
    }
}

// The clock reading jumps from 01:59:59 to 03:00:00 although only one second passes.
TEST_F(LocalClockTest, LocalTicksFollowDaylightSavingTime) {
    UseZone("America/New_York");
    // 2026-03-08 06:59:59 UTC is 01:59:59 EST; one second later it is 03:00 EDT.
    const int64_t beforeChange = 1772953199;
    const LocalDateTime before = LocalClock::ToDateTime(LocalClock::LocalTicksFromUnixSeconds(beforeChange));
    const LocalDateTime after =
        LocalClock::ToDateTime(LocalClock::LocalTicksFromUnixSeconds(beforeChange + 1));
    EXPECT_EQ(before.hour, 1);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(after.hour, 3);
    EXPECT_EQ(after.minute, 0);
    // None of these instants lies in the hour that occurs twice on 1 November, where one local
    // reading stands for two instants and could not lead back to a single one.
    for (int64_t s : {beforeChange, beforeChange + 1, int64_t{1793505600}, int64_t{1772985600}}) {
        EXPECT_EQ(LocalClock::UnixSecondsFromLocalTicks(LocalClock::LocalTicksFromUnixSeconds(s)), s);
    }
}

// The last two fields are the day of the week, with Sunday as 0, and the day of the year, starting
// at 1: 8 March 2026 is 31 + 28 + 8 = 67. The fields stop at milliseconds, so the way back loses
// any finer ticks.
TEST_F(LocalClockTest, DateTimeFieldsOfKnownTicks) {
    struct Case {
        int64_t ticks;
        LocalDateTime fields;
    };
    // Rows built through FromDateTime leave the two day fields out, as they are not needed to find
    // the ticks; ToDateTime then has to work them out.
    const Case cases[] = {
        {0, {1, 1, 1, 0, 0, 0, 0, 1, 1}},                              // a Monday
        {LocalClock::UnixEpochTicks, {1970, 1, 1, 0, 0, 0, 0, 4, 1}},  // a Thursday
        {639085700967890000, {2026, 3, 8, 12, 34, 56, 789, 0, 67}},    // a Sunday
        {*LocalClock::FromDateTime({2000, 2, 29, 23, 59, 59, 999}), {2000, 2, 29, 23, 59, 59, 999, 2, 60}},
        {*LocalClock::FromDateTime({2024, 12, 31, 6, 0, 0, 0}), {2024, 12, 31, 6, 0, 0, 0, 2, 366}},
        {LocalClock::MaxTicks, {9999, 12, 31, 23, 59, 59, 999, 5, 365}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        const LocalDateTime dt = LocalClock::ToDateTime(c.ticks);
        EXPECT_EQ(dt.year, c.fields.year);
        EXPECT_EQ(dt.month, c.fields.month);
        EXPECT_EQ(dt.day, c.fields.day);
        EXPECT_EQ(dt.hour, c.fields.hour);
        EXPECT_EQ(dt.minute, c.fields.minute);
        EXPECT_EQ(dt.second, c.fields.second);
        EXPECT_EQ(dt.millisecond, c.fields.millisecond);
        EXPECT_EQ(dt.dayOfWeek, c.fields.dayOfWeek);
        EXPECT_EQ(dt.dayOfYear, c.fields.dayOfYear);
        // Back to ticks, down to the millisecond.
        EXPECT_EQ(LocalClock::FromDateTime(dt), c.ticks - c.ticks % LocalClock::TicksPerMillisecond);
    }
}

// Values are refused, not carried over into the next unit: 24:00 does not become the next day.
// 1900 has no 29 February because it divides by 100 but not by 400, unlike 2000 in the table
// above.
TEST_F(LocalClockTest, FieldsOutOfRangeGiveNoTicks) {
    const LocalDateTime bad[] = {
        {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0, 0},   {2025, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0, 0},   {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0},
        {2026, 1, 1, 0, 0, 0, 1000}, {2026, 1, 0, 0, 0, 0, 0},  {2026, 1, 1, -1, 0, 0, 0},
    };
    for (const LocalDateTime& dt : bad) {
        SCOPED_TRACE(std::to_string(dt.year) + "-" + std::to_string(dt.month) + "-" + std::to_string(dt.day));
        EXPECT_FALSE(LocalClock::FromDateTime(dt).has_value());
    }
}

}  // namespace
}  // namespace engine
