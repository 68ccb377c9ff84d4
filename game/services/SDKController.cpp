#include "services/SDKController.h"

#include "data/config/PublishSettingData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Analytics.h"

void SDKController::Login() {
    engine::Debug::LogWarning("SDKController: the login service is not reachable in this build; no login result");
}

void SDKController::Track(TrackData::TrackType trackType) { engine::Analytics::Event(TrackData::Name(trackType), ""); }

void SDKController::CreateRewardAd() {
    // No rewarded video is ever ready without the mediation client.
    engine::Debug::Log("Error");
}

void SDKController::ShowFullPageAd(float probability) {
    if (!PublishSettingData::NowChannelHasFullAd()) return;
    if (!(engine::Random::value() < probability)) return;
    engine::Debug::Log("Error");  // the interstitial is not ready
}
