/*
 * Passes key-value calls straight to PlayerPrefs, starts the crash reporter and analytics with the
 * keys from ServiceKeys, and stands in for SDK operations. Login and CreateRewardAd report success
 * through EventController events, so listeners must subscribe before the call to hear that result.
 */
#include "base/SDKControllerBase.h"

#include "base/EventController.h"
#include "base/ServiceKeys.h"
#include "data/config/PublishSettingData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/CrashReport.h"

void SDKControllerBase::SetInt(std::string_view key, int32_t value) { engine::PlayerPrefs::SetInt(key, value); }
void SDKControllerBase::SetFloat(std::string_view key, float value) { engine::PlayerPrefs::SetFloat(key, value); }
void SDKControllerBase::SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}
int32_t SDKControllerBase::GetInt(std::string_view key, int32_t defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
float SDKControllerBase::GetFloat(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
std::string SDKControllerBase::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
void SDKControllerBase::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
void SDKControllerBase::DeleteKey(std::string_view key) { engine::PlayerPrefs::DeleteKey(key); }
bool SDKControllerBase::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

void SDKControllerBase::InitSDK() {
    // The first use of ServiceKeys::Current loads the settings asset. A key that could not be read
    // arrives here as an empty text, and start-up still goes on.
    engine::CrashReport::Init(ServiceKeys::Current().crashReportAppId);
    engine::CrashReport::EnableExceptionHandler(true);
    engine::CrashReport::SetDebug(true);
    engine::Analytics::Start(ServiceKeys::Current().analyticsAppKey, ChannelTypeName(PublishSettingData::channelType()));
}

void SDKControllerBase::Login() { EventController::sdkLoginResultEvent().Invoke(true); }

void SDKControllerBase::Track(TrackData::TrackType trackType) {
    engine::Analytics::Event(TrackData::Name(trackType), "");
}

// No video is played: the watch-over event is raised with true directly, so listeners act as if it
// had been seen to the end.
void SDKControllerBase::CreateRewardAd() { EventController::rewardVideoWatchOverEvent().Invoke(true); }

void SDKControllerBase::ShowFullPageAd(float probability) {
    // The channel is tested first, so a channel without full-page ads draws no random number. The
    // comparison is strict: with probability 0.3 a draw of 0.29 passes and 0.3 does not.
    if (PublishSettingData::NowChannelHasFullAd() && engine::Random::value() < probability)
        engine::Debug::Log("如果该渠道有 展示插屏广告");
}
