// GameManager: the star-war mode's level counter and its recovering attempts.
#include <algorithm>
#include <charconv>

#include "base/SDKControllerBase.h"
#include "data/config/MainTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Keeps the star-war level counter, the failures of each level and the stored attempts. Attempts
// are not counted directly: one stored time is kept, and the time passed since then, divided by
// the cooldown, gives how many are available. Spending an attempt moves that time forward.
struct Cycle {
    int64_t cooldown = 0;  // seconds for one attempt to recover
    int64_t max = 0;       // attempts that can be stored up
};

// A missing config gives zeros, and the users below treat a cooldown of 0 as no cycle, which also
// keeps them from dividing by zero.
Cycle StarWarCycle() {
    const auto config = GameManager::config();
    if (!config || !config->newyearLottery) return {};
    return {config->newyearLottery->challengeCooldown, config->newyearLottery->maxChallengeTimes};
}

// The level counter is part of the key, so each level has its own count: counter 3 uses the key
// ending in "_3".
std::string FailedTimesKey() {
    return "newyearBeastCurrentLevelfailedTimes_" + std::to_string(GameManager::newyearLotteryTimes());
}

}  // namespace

int GameManager::newyearLotteryTimes() { return SDKControllerBase::GetInt("newyear_lottery_times", 0); }

void GameManager::SetNewyearLotteryTimes(int value) {
    SDKControllerBase::SetInt("newyear_lottery_times", value);
    engine::PlayerPrefs::Save();
}

int GameManager::newyearBeastCurrentLevelfailedTimes() { return SDKControllerBase::GetInt(FailedTimesKey(), 0); }

void GameManager::SetNewyearBeastCurrentLevelfailedTimes(int value) {
    SDKControllerBase::SetInt(FailedTimesKey(), value);
    engine::PlayerPrefs::Save();
}

int64_t GameManager::newyearChallengeTime() {
    const std::string text = SDKControllerBase::GetString("newyearChallengeTime", "0");
    int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be a number: "12x" stops early and is rejected as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogError("GameManager: stored newyearChallengeTime \"" + text +
                                "\" is not a decimal number; every attempt counts as available");
        stored = 0;
    }
    // A stored time in the future, as after the clock was set back, is capped at now, so the
    // elapsed time never starts out negative.
    return std::min(nowTime(), stored);
}

void GameManager::SetNewyearChallengeTime(int64_t value) {
    SDKControllerBase::SetString("newyearChallengeTime", std::to_string(value));
    engine::PlayerPrefs::Save();
}

int64_t GameManager::newyearRemainChallengeTimes() {
    const Cycle c = StarWarCycle();
    if (c.cooldown <= 0) return 0;
    // With a cooldown of 100, a maximum of 5 and 250 seconds passed, 2 attempts are available; 900
    // seconds would give 9 and are capped at 5.
    return std::min((nowTime() - newyearChallengeTime()) / c.cooldown, c.max);
}

int64_t GameManager::newyearRecoverCountdown() {
    const Cycle c = StarWarCycle();
    if (c.cooldown <= 0) return 0;
    if (newyearRemainChallengeTimes() >= c.max) return 0;
    // In the same example 50 of the 250 seconds belong to the next attempt, so 50 remain. On an
    // exact multiple the full cooldown is returned.
    return c.cooldown - (nowTime() - newyearChallengeTime()) % c.cooldown;
}

bool GameManager::isFullChallengeTimes() { return newyearRemainChallengeTimes() == StarWarCycle().max; }

void GameManager::UseChallenge() {
    const Cycle c = StarWarCycle();
    if (c.cooldown <= 0) {
        engine::Debug::LogError("GameManager.UseChallenge: the star-war cycle has no cooldown; nothing spent");
        return;
    }
    // When full, the surplus time is dropped: with 5 attempts and a cooldown of 100 the time
    // becomes now - 400, leaving 4 and a full wait. Otherwise one cooldown is added, so 250
    // seconds passed become 150: one attempt fewer, with the progress towards the next one kept.
    if (newyearRemainChallengeTimes() == c.max)
        SetNewyearChallengeTime(nowTime() - c.cooldown * (c.max - 1));
    else
        SetNewyearChallengeTime(newyearChallengeTime() + c.cooldown);
}

void GameManager::ClearChallengeTime() { SetNewyearChallengeTime(0); }
