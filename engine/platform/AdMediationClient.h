#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The ad mediation client as the game sees it: it keeps one rewarded video
// and one interstitial loaded per placement and reports what happens to an
// ad through the registered handlers, on a thread of its own (never the
// main thread; handlers must only log or hand work over).
class AdMediationClient {
public:
    struct EventArgs {
        std::string placementId;
        std::string callbackInfo;  // JSON text
        std::string errorMessage;  // of a failure
    };
    using Handler = std::function<void(const EventArgs&)>;
    struct RewardedHandlers {
        Handler onLoad, onLoadFail, onVideoStart, onVideoEnd, onPlayFail, onClick, onReward, onClose;
    };
    struct InterstitialHandlers {
        Handler onLoad, onLoadFail, onShow, onClick, onClose, onVideoStart, onVideoEnd, onVideoFail;
    };
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual ~AdMediationClient() = default;

    virtual void SetDebugLog(bool on) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    virtual void SetRewardedLocalExtra(const std::string& placementId, const Pairs& extra) = 0;
    virtual void AddRewardedHandlers(RewardedHandlers handlers) = 0;
    virtual void AutoLoadRewarded(const std::vector<std::string>& placementIds) = 0;
    virtual void AddInterstitialHandlers(InterstitialHandlers handlers) = 0;
    virtual void AutoLoadInterstitial(const std::vector<std::string>& placementIds) = 0;

    virtual bool IsRewardedReady(const std::string& placementId) const = 0;
    virtual void ShowRewarded(const std::string& placementId) = 0;
    virtual bool IsInterstitialReady(const std::string& placementId) const = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;

    static AdMediationClient& Instance();
    static void Install(std::shared_ptr<AdMediationClient> client);
    static void ResetForTests();
};

}  // namespace engine
