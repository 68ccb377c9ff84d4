#pragma once
#include <string>

#include "data/state/GameManager.h"

// Today's ad limits of one ad tag: switched on or off, shows per day, the
// cool-down and the play count from which interstitials may show. The
// remote parameters named after the tag override the defaults.
class AdsControlInformation {
public:
    // Defaults, then the remote values, then today's counter set to maxTimes
    // (written to the store, not saved).
    AdsControlInformation(GameManager::eAdsTag tag, std::string abtValue);

    bool open = true;
    int maxTimes = 99999;
    int cdSeconds = 60;
    int openLevel = 5;
    std::string name;  // A/B label + "_" + tag name

    GameManager::eAdsTag tag() const { return tag_; }
    // The key of the counter of the given day (today by default).
    std::string days() const;
    std::string DayKey(int dayNumber) const;
    int dayRemainTimes() const;
    void SetDayRemainTimes(int value);  // stores and saves

private:
    GameManager::eAdsTag tag_;
};
