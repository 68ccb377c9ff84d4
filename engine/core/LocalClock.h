#pragma once
#include <cstdint>
#include <optional>

namespace engine {

// A local calendar date and wall time, as read from a local tick count.
struct LocalDateTime {
    int year = 1;         // 1..9999
    int month = 1;        // 1..12
    int day = 1;          // 1..31
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999
    int dayOfWeek = 1;    // 0 = Sunday .. 6 = Saturday (ignored when converting back)
    int dayOfYear = 1;    // 1..366 (ignored when converting back)
};

// The game's clock. Times are counted in ticks of 100 ns since 0001-01-01
// 00:00:00 on the proleptic Gregorian calendar; "local ticks" count the
// device's local wall-clock time (the time zone of TZ / the system, through
// localtime_r and mktime), "UTC ticks" count UTC. Tests fix "now" with
// SetFixedNow.
class LocalClock {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    // Fixes now at the given UTC instant (milliseconds since 1970-01-01);
    // nullopt returns to the system clock.
    static void SetFixedNow(std::optional<int64_t> unixMillisUtc);

    static int64_t NowTicks();     // local
    static int64_t UtcNowTicks();  // UTC
    static int64_t UnixSeconds();  // now, whole seconds since 1970-01-01 UTC

    // Local ticks of the midnight that starts the local day of `localTicks`.
    static int64_t LocalMidnightTicks(int64_t localTicks);
    // Whole days since 0001-01-01 of the local date of `localTicks`.
    static int32_t DayNumber(int64_t localTicks);
    // Real seconds from now until the next local midnight. The next midnight
    // is found with mktime, so a day with a daylight-saving change counts the
    // 23 or 25 hours it really has.
    static int64_t SecondsToLocalMidnight();

    // A UTC instant as local ticks (whole seconds).
    static int64_t LocalTicksFromUnixSeconds(int64_t unixSeconds);
    // Local ticks as a UTC instant (sub-second part dropped). A wall time
    // that a daylight-saving change skips or repeats resolves as mktime does.
    static int64_t UnixSecondsFromLocalTicks(int64_t localTicks);

    // Calendar fields of a tick count (pure calendar arithmetic, no time zone).
    static LocalDateTime ToDateTime(int64_t ticks);
    // The tick count of the fields; nullopt when a field is out of range
    // (month 13, 31 April, hour 24, ...). dayOfWeek and dayOfYear are ignored.
    static std::optional<int64_t> FromDateTime(const LocalDateTime& dateTime);

    // Whole days since 0001-01-01 of a proleptic Gregorian date (no checks).
    static int64_t DaysFromCivil(int year, int month, int day);
    static int DaysInMonth(int year, int month);
};

}  // namespace engine
