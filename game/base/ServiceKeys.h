#pragma once
#include <string>

#include "engine/core/Json.h"

// The service identifiers a build is published with (cross-promotion API key,
// analytics app key, crash-report app id). They come from the settings asset
// "ServiceKeys", never from the code, and are never written to the log.
struct ServiceKeys {
    std::string moreGameApiKey;
    std::string analyticsAppKey;
    std::string crashReportAppId;
    // The ad slots reported with the ad analytics (nine-digit texts; empty
    // when the asset names none).
    std::string interstitialAdSlotId;
    std::string rewardVideoAdSlotId;

    // The keys in force, read once from the asset; empty keys (with one log
    // error naming the field, not its value) when the asset is missing or bad.
    static const ServiceKeys& Current();
    static ServiceKeys FromJson(const engine::Json& data);
    static void ResetForTests();
};
