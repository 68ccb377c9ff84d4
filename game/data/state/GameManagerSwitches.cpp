// GameManager: today's share, the pending revenge and the national-day texts.
#include <chrono>
#include <ctime>

#include "base/SDKControllerBase.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/LocalClock.h"
#include "engine/store/PlayerPrefs.h"
#include "framework/TextFormat.h"

namespace {

// The text of today's local midnight, e.g. "6/15/2024 12:00:00 AM".
std::string TodayText() {
    // The day number is widened before the multiplication, because the tick count of a date does
    // not fit in an int.
    const int64_t ticks = static_cast<int64_t>(GameManager::nowDay()) * engine::LocalClock::TicksPerDay;
    const engine::LocalDateTime date = engine::LocalClock::ToDateTime(ticks);
    // Month and day are written without leading zeros. todayShared compares the whole text, so a
    // change of format would make an entry already stored for today count as not shared.
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year) +
           " 12:00:00 AM";
}

}  // namespace

std::string_view GameManager::dailyShareKey() { return "DailyShare"; }

// The stored share expires by itself: once the day changes, TodayText no longer matches and
// nothing has to be reset.
bool GameManager::todayShared() {
    return SDKControllerBase::HasKey(dailyShareKey()) && SDKControllerBase::GetString(dailyShareKey()) == TodayText();
}

void GameManager::SetTodayShared(bool value) {
    // Passing false changes nothing; a share already stored for today stays.
    if (value) SDKControllerBase::SetString(dailyShareKey(), TodayText());
}

// Only a stored 1 counts as pending; a missing entry reads as 0.
bool GameManager::needRevenge() { return SDKControllerBase::GetInt("needRevenge", 0) == 1; }

void GameManager::SetNeedRevenge(bool value) {
    SDKControllerBase::SetInt("needRevenge", value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

float GameManager::nothanksDelay() {
    // The H5 channel gets no delay, the others 2.
    return PublishSettingData::channelType() == ChannelType::WeiyouH5 ? 0.0f : 2.0f;
}

std::string GameManager::nationalDayCountdownString() {
    const int64_t total = remainingNationalDayTime();
    // Hours are not wrapped into days: 3725 seconds give "01:02:05" and 90000 give "25:00:00".
    return TextFormat::Format("{0:d2}:{1:d2}:{2:d2}", {FormatArg(total / 3600), FormatArg((total / 60) % 60),
                                                       FormatArg(total % 60)});
}
