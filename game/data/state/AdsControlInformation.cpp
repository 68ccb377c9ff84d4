/*
 * Holds the limits of one ad placement, taken from remote settings when a bridge exists, and keeps
 * its remaining count per day in stored preferences.
 */
#include "data/state/AdsControlInformation.h"

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "base/SDKControllerBase.h"
#include "engine/store/PlayerPrefs.h"

AdsControlInformation::AdsControlInformation(GameManager::eAdsTag tag, std::string abtValue) : tag_(tag) {
    // Must come first, since the remote keys are built from it: name "x_y" asks for "x_y_open".
    name = std::move(abtValue) + "_" + std::string(GameManager::AdsTagName(tag));
    if (TovuApplication* bridge = PlatformBridge::Existing()) {
        open = bridge->GetRemoteBool(name + "_open", open);
        maxTimes = bridge->GetRemoteIntInRange(name + "_maxTimes", maxTimes, 0, 99999);
        cdSeconds = bridge->GetRemoteIntInRange(name + "_cdSeconds", cdSeconds, 0, 86400);
        openLevel = bridge->GetRemoteIntInRange(name + "_openLevel", openLevel, 0, 100000);
    }
    SDKControllerBase::SetInt(days(), maxTimes);
}

// The day number is part of the key, so each day has its own count: "x_y" on day 12 gives "x_y12".
std::string AdsControlInformation::DayKey(int dayNumber) const { return name + std::to_string(dayNumber); }

std::string AdsControlInformation::days() const { return DayKey(GameManager::nowDay()); }

int AdsControlInformation::dayRemainTimes() const { return SDKControllerBase::GetInt(days(), maxTimes); }

// Stores value as given, without a range check, and saves at once.
void AdsControlInformation::SetDayRemainTimes(int value) {
    SDKControllerBase::SetInt(days(), value);
    engine::PlayerPrefs::Save();
}
