// GameManager: the clock every daily limit and timer reads.
#include "data/state/GameManager.h"
#include "engine/core/LocalClock.h"

using engine::LocalClock;

int32_t GameManager::nowDay() { return LocalClock::DayNumber(LocalClock::NowTicks()); }

int64_t GameManager::nowTime() { return LocalClock::NowTicks() / LocalClock::TicksPerSecond; }

// The result is on the same scale of seconds as nowTime. For day 10 it is 11 * 86400 = 950400. The
// cast keeps the product in 64 bits.
int64_t GameManager::nextDay00Time() {
    return (static_cast<int64_t>(nowDay()) + 1) * LocalClock::TicksPerDay / LocalClock::TicksPerSecond;
}

int64_t GameManager::secondsToNextDay() { return LocalClock::SecondsToLocalMidnight(); }

// A rolling window from the first launch, not a calendar day; exactly 24 hours later it is already
// false.
bool GameManager::isPlayIn24hours() { return LocalClock::NowTicks() - firstLaunchTicks() < LocalClock::TicksPerDay; }
