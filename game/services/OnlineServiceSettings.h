#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/platform/StandaloneAdMediationClient.h"

// Addresses, ids and keys of the online services, read from the settings
// asset "Settings/OnlineServices". The url "embedded" asks the game to start
// its own ad-platform stand-in on a free loopback port. A value of the wrong
// form is reported (by key name, never by value) and left empty.
struct OnlineServiceSettings {
    static constexpr const char* kAssetPath = "Settings/OnlineServices";
    static constexpr const char* kEmbedded = "embedded";

    std::string url;        // ad-platform base address, no trailing slash
    std::string packageId;  // three decimal digits
    std::string sign;       // signing key, 32 lower-case hexadecimal digits (secret)
    int requestTimeoutSeconds = 10;
    std::string placementId;  // "b" and 13 lower-case hexadecimal digits
    std::string adAppId;      // "a" and 13 lower-case hexadecimal digits
    std::string adAppKey;     // "a" and 32 lower-case hexadecimal digits (secret)
    std::string tapClientId;     // 18 lower-case letters and digits
    std::string tapClientToken;  // 40 letters and digits (secret)

    // The ad stand-in of a build without an ad network: the order in which
    // a watched video and a shown interstitial report, and how long its
    // simulated ad counts down before the close button shows and then
    // waits before it closes itself.
    using AdClient = engine::StandaloneAdMediationClient;
    AdClient::PlaybackOrder adPlaybackOrder = AdClient::PlaybackOrder::RewardThenClose;
    AdClient::InterstitialOrder adInterstitialOrder = AdClient::InterstitialOrder::ShowThenClose;
    float adCountdownSeconds = 5.0f;
    float adAutoCloseSeconds = 3.0f;

    // The remote-parameter service (a static file host; https, or http on
    // loopback only; "embedded": the local ad-platform stand-in serves it)
    // and whether the game asks it for its document at start-up.
    std::string remoteParamsUrl;
    bool remoteParamsAtStart = false;

    bool usesEmbeddedServer() const { return url == kEmbedded; }

    // The shipped asset; an empty set (logged) when it is missing or broken.
    static OnlineServiceSettings Load();
    // `problems` receives one line per unusable entry.
    static OnlineServiceSettings FromJson(const engine::Json& json, std::vector<std::string>* problems);
};
