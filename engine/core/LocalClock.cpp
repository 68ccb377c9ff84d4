/*
 * Reads the current time and converts between UTC seconds, local ticks and calendar fields. Every
 * "now" comes from UnixTicksNow, which prefers the instant set by SetFixedNow; that atomic value
 * is the only state held here. The time zone enters only through localtime_r and mktime, while the
 * rest is integer calendar arithmetic on days counted from 1970 or from year 1. Divisions that may
 * meet times before an epoch round down through FloorDiv.
 */
#include "engine/core/LocalClock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>

namespace engine {
namespace {

// The smallest int64 marks "not fixed", so 0 and negative instants can still be fixed.
constexpr int64_t kNoFixedNow = std::numeric_limits<int64_t>::min();
constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = LocalClock::UnixEpochTicks / LocalClock::TicksPerDay;

std::atomic<int64_t>& FixedNowMillis() {
    static std::atomic<int64_t> fixed{kNoFixedNow};
    return fixed;
}

// Plain division rounds toward zero, which would put the second before an epoch on the wrong day:
// -1 / 86400 is 0, but the result here is -1. `b` must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days since 1970-01-01 of a proleptic Gregorian date and back
// (H. Hinnant's era-based algorithms).
int64_t DaysFromUnixEpoch(int64_t y, int64_t m, int64_t d) {
    // Years are taken to start in March, so a leap day falls at the end and January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080
    // - 719468 = 0.
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromUnixDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing, so yoe stays within 0 to 399. Day 0
    // gives doe 135080 and (135080 - 92 + 3 - 0) / 365 = 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March: 0 to 9 are March to December, 10 and 11 are January and
    // February of the next calendar year.
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int64_t TicksOfTm(const std::tm& tm) {
    const int64_t days = LocalClock::DaysFromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const int64_t seconds = days * kSecondsPerDay + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return seconds * LocalClock::TicksPerSecond;
}

int64_t UnixTicksNow() {
    const int64_t fixed = FixedNowMillis().load(std::memory_order_relaxed);
    // Relaxed ordering is enough, as no other data is published together with this value.
    if (fixed != kNoFixedNow) return fixed * LocalClock::TicksPerMillisecond;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

void LocalClock::SetFixedNow(std::optional<int64_t> unixMillisUtc) {
    FixedNowMillis().store(unixMillisUtc.value_or(kNoFixedNow), std::memory_order_relaxed);
}

int64_t LocalClock::UtcNowTicks() { return UnixEpochTicks + UnixTicksNow(); }

int64_t LocalClock::UnixSeconds() { return FloorDiv(UnixTicksNow(), TicksPerSecond); }

int64_t LocalClock::NowTicks() {
    const int64_t unixTicks = UnixTicksNow();
    const int64_t seconds = FloorDiv(unixTicks, TicksPerSecond);
    // localtime_r knows only whole seconds, so the fraction is split off and added back. Flooring
    // keeps it non-negative: tick -1 is second -1 plus 9,999,999 ticks.
    return LocalTicksFromUnixSeconds(seconds) + (unixTicks - seconds * TicksPerSecond);
}

int64_t LocalClock::LocalMidnightTicks(int64_t localTicks) {
    return FloorDiv(localTicks, TicksPerDay) * TicksPerDay;
}

int32_t LocalClock::DayNumber(int64_t localTicks) {
    return static_cast<int32_t>(FloorDiv(localTicks, TicksPerDay));
}

int64_t LocalClock::SecondsToLocalMidnight() {
    const int64_t now = UnixSeconds();
    const auto nowTime = static_cast<std::time_t>(now);
    std::tm tm{};
    if (localtime_r(&nowTime, &tm) == nullptr) {
        // Without zone data the UTC day is used. Exactly at midnight the result is a full 86400,
        // not 0.
        return kSecondsPerDay - (now - FloorDiv(now, kSecondsPerDay) * kSecondsPerDay);
    }
    tm.tm_mday += 1;  // mktime carries into the next month or year
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;  // let the zone rules say whether DST is in force at that midnight
    const std::time_t midnight = mktime(&tm);
    return static_cast<int64_t>(midnight) - now;
}

int64_t LocalClock::LocalTicksFromUnixSeconds(int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // When the conversion fails, UTC stands in for local time.
    if (localtime_r(&time, &tm) == nullptr) return UnixEpochTicks + unixSeconds * TicksPerSecond;
    return TicksOfTm(tm);
}

// Both passes of an hour repeated by a clock change share the same local ticks, so a trip through
// LocalTicksFromUnixSeconds and back can end an hour off.
int64_t LocalClock::UnixSecondsFromLocalTicks(int64_t localTicks) {
    const LocalDateTime dt = ToDateTime(localTicks);
    std::tm tm{};
    tm.tm_year = dt.year - 1900;
    tm.tm_mon = dt.month - 1;
    tm.tm_mday = dt.day;
    tm.tm_hour = dt.hour;
    tm.tm_min = dt.minute;
    tm.tm_sec = dt.second;
    tm.tm_isdst = -1;
    // With a 64-bit time_t every year from 1 to 9999 is in mktime's range.
    return static_cast<int64_t>(mktime(&tm));
}

LocalDateTime LocalClock::ToDateTime(int64_t ticks) {
    const int64_t days = FloorDiv(ticks, TicksPerDay);
    // Flooring the day keeps this within 0 to TicksPerDay - 1 even for negative ticks.
    const int64_t inDay = ticks - days * TicksPerDay;
    const CivilDate date = CivilFromUnixDays(days - kUnixEpochDays);
    LocalDateTime dt;
    dt.year = date.year;
    dt.month = date.month;
    dt.day = date.day;
    dt.hour = static_cast<int>(inDay / (3600 * TicksPerSecond));
    dt.minute = static_cast<int>(inDay / (60 * TicksPerSecond) % 60);
    dt.second = static_cast<int>(inDay / TicksPerSecond % 60);
    dt.millisecond = static_cast<int>(inDay % TicksPerSecond / TicksPerMillisecond);
    // 0001-01-01 was a Monday.
    dt.dayOfWeek = static_cast<int>((days % 7 + 7 + 1) % 7);
    dt.dayOfYear = static_cast<int>(days - DaysFromCivil(date.year, 1, 1) + 1);
    return dt;
}

std::optional<int64_t> LocalClock::FromDateTime(const LocalDateTime& dt) {
    if (dt.year < 1 || dt.year > 9999 || dt.month < 1 || dt.month > 12) return std::nullopt;
    // The month was checked just above; the day limit depends on the year, so 29 February passes
    // in 2024 and fails in 2023.
    if (dt.day < 1 || dt.day > DaysInMonth(dt.year, dt.month)) return std::nullopt;
    if (dt.hour < 0 || dt.hour > 23 || dt.minute < 0 || dt.minute > 59) return std::nullopt;
    if (dt.second < 0 || dt.second > 59 || dt.millisecond < 0 || dt.millisecond > 999) return std::nullopt;
    const int64_t seconds = DaysFromCivil(dt.year, dt.month, dt.day) * kSecondsPerDay + dt.hour * 3600 +
                            dt.minute * 60 + dt.second;
    return seconds * TicksPerSecond + dt.millisecond * TicksPerMillisecond;
}

int64_t LocalClock::DaysFromCivil(int year, int month, int day) {
    // Moves the starting point from 1970 to year 1: 1970-01-01 becomes 719162 and 0001-01-01
    // becomes 0.
    return DaysFromUnixEpoch(year, month, day) + kUnixEpochDays;
}

int LocalClock::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace engine
