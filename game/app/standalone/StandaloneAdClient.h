#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/StandaloneAdMediationClient.h"
#include "services/OnlineServiceSettings.h"
#include "services/SimulatedAdPanel.h"

// The ad mediation stand-in of a build without an ad network, as the game
// installs it: its ads are shown full-screen by SimulatedAdPanel, and they
// report in the orders of the online-service settings from the client's
// worker thread. Interstitials asked for through the platform bridge play
// through it too; their end reaches the main thread through the ad queue.
class StandaloneAdClient {
public:
    static std::shared_ptr<engine::StandaloneAdMediationClient> Install(const OnlineServiceSettings& settings);
    // Opens the panel for each ad shown.
    static engine::StandaloneAdMediationClient::Presenter PanelPresenter(SimulatedAdPanel::Timing timing);

    // Shows an interstitial of the installed client when one is ready;
    // `completed` then runs once, on the main thread, when the interstitial
    // closes or fails to play. False (and no call) when none was shown.
    static bool ShowInterstitial(const std::string& placementId, std::function<void()> completed);
    static bool IsInterstitialReady(const std::string& placementId);
    static bool Installed();
    static void ResetForTests();

private:
    static void CompletePendingInterstitial();
};
