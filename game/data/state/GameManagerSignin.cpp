// GameManager: the daily sign-in calendar's clock.
#include <algorithm>
#include <array>

#include "base/SDKControllerBase.h"
#include "data/state/GameManager.h"
#include "data/state/GameManagerState.h"
#include "engine/store/PlayerPrefs.h"

namespace {

// Keeps the sign-in count and the time from which the next sign-in is allowed. Setting the count
// moves that time to the next midnight, tells the listeners, reports the day and stores both
// values. The remaining time and the permission to sign in are derived from the time held in
// GameManagerState.
constexpr std::array<TrackData::TrackType, 7> kDayEvents = {
    TrackData::TrackType::firstDaySignInCount,  TrackData::TrackType::secondDaySignInCount,
    TrackData::TrackType::thirdDaySignInCount,  TrackData::TrackType::fourthDaySignInCount,
    TrackData::TrackType::fifthDaySignInCount,  TrackData::TrackType::sixthDaySignInCount,
    TrackData::TrackType::seventhDaySignInCount,
};

}  // namespace

int GameManager::signinTimes() { return GameManagerState::Get().sSigninTimes; }

void GameManager::SetSigninTimes(int value) {
    GameManagerState& s = GameManagerState::Get();
    // Both fields are set before the event fires, so listeners already see the new count and the
    // new waiting time.
    s.sSigninTimes = value;
    s.sNextSigninTime = nextDay00Time();
    s.onSignin.Invoke();
    SDKControllerBase::SetString("__next_signin_time__", std::to_string(s.sNextSigninTime));
    // Counts 1 to 7 map to entries 0 to 6; other counts, such as a reset to 0, send no day event.
    if (value >= 1 && value <= 7) SDKControllerBase::Track(kDayEvents[static_cast<size_t>(value - 1)]);
    SDKControllerBase::SetInt("__signin__times__", value);
    engine::PlayerPrefs::Save();
}

int64_t GameManager::nextSigninTime() { return GameManagerState::Get().sNextSigninTime; }

int64_t GameManager::signinRemainingTimes() {
    // A time already past gives 0 and not a negative number; canSignin relies on this by comparing
    // with 0.
    return std::max<int64_t>(0, GameManagerState::Get().sNextSigninTime - nowTime());
}

bool GameManager::canSignin() { return signinRemainingTimes() == 0; }

engine::Event<>& GameManager::onSignin() { return GameManagerState::Get().onSignin; }
