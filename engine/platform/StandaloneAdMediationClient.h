#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AdMediationClient.h"
#include "engine/platform/DelayedWorker.h"

namespace engine {

// The mediation client of a build without an ad network: an initialised
// client "loads" an ad of each kind a moment after automatic loading is
// asked for. Showing one hands it to the presenter (the game draws a
// full-screen stand-in ad) and, once the presenter reports it finished,
// reports it (start, end, reward, close in the configured order) and loads
// the next; without a presenter it plays at once. Every handler runs on
// the client's worker thread.
class StandaloneAdMediationClient : public AdMediationClient {
public:
    static constexpr std::chrono::milliseconds kLoadDelay{300};
    static constexpr std::chrono::milliseconds kPlayDelay{50};

    enum class Kind { Rewarded, Interstitial };
    // Called on the thread that shows the ad (the main thread) with a
    // `finished` action to run once, on any thread, when the ad has been
    // watched or closed; running it again does nothing.
    using Presenter = std::function<void(Kind kind, std::function<void()> finished)>;

    // The order in which a shown rewarded video reports, as real networks
    // differ: the reward before the close, after it, a close with no reward
    // (skipped), or a play failure (no reward, no close).
    enum class PlaybackOrder { RewardThenClose, CloseThenReward, CloseOnly, PlayFailure };
    // "reward-close", "close-reward", "close-only", "play-fail"; null for other text.
    static std::optional<PlaybackOrder> ParsePlaybackOrder(std::string_view text);
    // How a shown interstitial reports: shown then closed, a play failure
    // alone (no close), or a play failure followed by a close.
    enum class InterstitialOrder { ShowThenClose, PlayFailure, FailureThenClose };
    // "show-close", "play-fail", "fail-close"; null for other text.
    static std::optional<InterstitialOrder> ParseInterstitialOrder(std::string_view text);

    StandaloneAdMediationClient();
    ~StandaloneAdMediationClient() override;

    void SetPlaybackOrder(PlaybackOrder order);
    PlaybackOrder playbackOrder() const;
    void SetInterstitialOrder(InterstitialOrder order);
    InterstitialOrder interstitialOrder() const;
    void SetPresenter(Presenter presenter);

    void SetDebugLog(bool on) override;
    void Init(const std::string& appId, const std::string& appKey) override;
    void SetRewardedLocalExtra(const std::string& placementId, const Pairs& extra) override;
    void AddRewardedHandlers(RewardedHandlers handlers) override;
    void AutoLoadRewarded(const std::vector<std::string>& placementIds) override;
    void AddInterstitialHandlers(InterstitialHandlers handlers) override;
    void AutoLoadInterstitial(const std::vector<std::string>& placementIds) override;

    bool IsRewardedReady(const std::string& placementId) const override;
    void ShowRewarded(const std::string& placementId) override;
    bool IsInterstitialReady(const std::string& placementId) const override;
    void ShowInterstitial(const std::string& placementId) override;

private:
    void Load(Kind kind, const std::string& placementId);
    void Raise(Kind kind, Handler RewardedHandlers::*rewarded, Handler InterstitialHandlers::*interstitial,
               const std::string& placementId);
    std::string CallbackInfo(const std::string& placementId) const;
    void PlayRewarded(const std::string& placementId);
    void PlayInterstitial(const std::string& placementId);
    // Runs `play` on the worker soon, after the presenter (if any) is done.
    void Present(Kind kind, std::function<void()> play);

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool debugLog_ = false;
    std::vector<RewardedHandlers> rewarded_;
    std::vector<InterstitialHandlers> interstitial_;
    std::set<std::string> rewardedReady_;
    std::set<std::string> interstitialReady_;
    Pairs extra_;
    PlaybackOrder order_ = PlaybackOrder::RewardThenClose;
    InterstitialOrder interstitialOrder_ = InterstitialOrder::ShowThenClose;
    Presenter presenter_;
    // Shared so that a presenter's pending `finished` can tell the client is gone.
    std::shared_ptr<DelayedWorker> worker_;
};

}  // namespace engine
