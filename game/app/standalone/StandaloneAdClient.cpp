/*
 * Installs the simulated ad client and brings the end of an interstitial from the client's worker
 * thread back to the main thread. State holds one waiting callback: ShowInterstitial stores it, a
 * close or failure event queues CompletePendingInterstitial, and that takes it out and runs it.
 * Until Install has run, no interstitial is ready or shown.
 */
#include "app/standalone/StandaloneAdClient.h"

#include "engine/core/Log.h"
#include "services/AdManager.h"

namespace {

struct State {
    // Weak, so this state does not keep the client alive; once it is released, Installed turns
    // false.
    std::weak_ptr<engine::StandaloneAdMediationClient> client;
    std::function<void()> pendingInterstitial;  // main thread only
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::shared_ptr<engine::StandaloneAdMediationClient> StandaloneAdClient::Install(
    const OnlineServiceSettings& settings) {
    auto client = std::make_shared<engine::StandaloneAdMediationClient>();
    client->SetPlaybackOrder(settings.adPlaybackOrder);
    client->SetInterstitialOrder(settings.adInterstitialOrder);
    client->SetPresenter(PanelPresenter({settings.adCountdownSeconds, settings.adAutoCloseSeconds}));
    // Worker thread: only hands the end over to the main thread.
    engine::AdMediationClient::InterstitialHandlers ends;
    ends.onClose = [](const engine::AdMediationClient::EventArgs&) {
        AdManager::RunOnMainThreadFromAnyThread(&StandaloneAdClient::CompletePendingInterstitial);
    };
    // Either event may come alone or both in turn, so both queue the same step; the second finds
    // no callback left.
    ends.onVideoFail = ends.onClose;
    client->AddInterstitialHandlers(std::move(ends));
    engine::AdMediationClient::Install(client);
    S() = State{client, nullptr};
    return client;
}

engine::StandaloneAdMediationClient::Presenter StandaloneAdClient::PanelPresenter(SimulatedAdPanel::Timing timing) {
    using Kind = engine::StandaloneAdMediationClient::Kind;
    return [timing](Kind kind, std::function<void()> finished) {
        SimulatedAdPanel::Present(kind == Kind::Rewarded, std::move(finished), timing);
    };
}

bool StandaloneAdClient::Installed() { return !S().client.expired(); }

bool StandaloneAdClient::IsInterstitialReady(const std::string& placementId) {
    const std::shared_ptr<engine::StandaloneAdMediationClient> client = S().client.lock();
    return client && client->IsInterstitialReady(placementId);
}

bool StandaloneAdClient::ShowInterstitial(const std::string& placementId, std::function<void()> completed) {
    const std::shared_ptr<engine::StandaloneAdMediationClient> client = S().client.lock();
    if (!client || !client->IsInterstitialReady(placementId)) return false;
    AdManager::Instance();  // the queue that brings the end back
    // Stored before the show call, because the end may be reported from the worker thread as soon
    // as the ad starts.
    S().pendingInterstitial = std::move(completed);
    client->ShowInterstitial(placementId);
    return true;
}

// A failure followed by a close ends the interstitial once.
void StandaloneAdClient::CompletePendingInterstitial() {
    // Moved out and cleared before it runs, so a completion that shows another interstitial can
    // store its own callback without losing it.
    std::function<void()> completed = std::move(S().pendingInterstitial);
    S().pendingInterstitial = nullptr;
    if (completed) completed();
}

void StandaloneAdClient::ResetForTests() { S() = State{}; }
