/*
 * Simulates ad loading and playback with delayed tasks. A load that lands puts its placement id in
 * a ready set; a show takes the id out, lets the presenter run if one is set, then raises the
 * handlers in the chosen order and queues the next load. The mutex guards the settings, handler
 * lists and ready sets that callers share with the worker. Init with two non-empty strings must
 * have run before a load lands, or that load reports failure.
 */
#include "engine/platform/StandaloneAdMediationClient.h"

#include <atomic>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

StandaloneAdMediationClient::StandaloneAdMediationClient() : worker_(std::make_shared<DelayedWorker>()) {}

// The worker goes first: no handler runs once the client is being torn down.
StandaloneAdMediationClient::~StandaloneAdMediationClient() { worker_.reset(); }

void StandaloneAdMediationClient::SetDebugLog(bool on) {
    std::lock_guard lock(mutex_);
    debugLog_ = on;
}

void StandaloneAdMediationClient::Init(const std::string& appId, const std::string& appKey) {
    std::lock_guard lock(mutex_);
    initialized_ = !appId.empty() && !appKey.empty();
    if (!initialized_) Debug::LogError("AdMediation: app id or app key missing; no ad will load");
}

// The placement id is ignored: one set of pairs serves the whole client, and each call replaces
// the previous pairs.
void StandaloneAdMediationClient::SetRewardedLocalExtra(const std::string&, const Pairs& extra) {
    std::lock_guard lock(mutex_);
    extra_ = extra;
}

void StandaloneAdMediationClient::AddRewardedHandlers(RewardedHandlers handlers) {
    std::lock_guard lock(mutex_);
    rewarded_.push_back(std::move(handlers));
}

void StandaloneAdMediationClient::AddInterstitialHandlers(InterstitialHandlers handlers) {
    std::lock_guard lock(mutex_);
    interstitial_.push_back(std::move(handlers));
}

// Queues one load per id. Playback queues the reload itself, so this need not be called again
// after a show.
void StandaloneAdMediationClient::AutoLoadRewarded(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) Load(Kind::Rewarded, id);
}

void StandaloneAdMediationClient::AutoLoadInterstitial(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) Load(Kind::Interstitial, id);
}

bool StandaloneAdMediationClient::IsRewardedReady(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    return rewardedReady_.count(placementId) > 0;
}

bool StandaloneAdMediationClient::IsInterstitialReady(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    return interstitialReady_.count(placementId) > 0;
}

// Initialisation is checked when the delay ends, not when the load is queued, so Init may come
// shortly after the auto-load call. The handlers are raised after the lock is released, because
// Raise takes the same mutex.
void StandaloneAdMediationClient::Load(Kind kind, const std::string& placementId) {
    worker_->After(kLoadDelay, [this, kind, placementId] {
        bool ok;
        {
            std::lock_guard lock(mutex_);
            ok = initialized_;
            // Stored before onLoad is raised, so a handler that asks whether the ad is ready
            // already gets true.
            if (ok) (kind == Kind::Rewarded ? rewardedReady_ : interstitialReady_).insert(placementId);
        }
        if (ok)
            Raise(kind, &RewardedHandlers::onLoad, &InterstitialHandlers::onLoad, placementId);
        else
            Raise(kind, &RewardedHandlers::onLoadFail, &InterstitialHandlers::onLoadFail, placementId);
    });
}

// Matching is exact and case-sensitive: "Reward-Close" gives nullopt. Parsing changes no setting.
std::optional<StandaloneAdMediationClient::PlaybackOrder> StandaloneAdMediationClient::ParsePlaybackOrder(
    std::string_view text) {
    if (text == "reward-close") return PlaybackOrder::RewardThenClose;
    if (text == "close-reward") return PlaybackOrder::CloseThenReward;
    if (text == "close-only") return PlaybackOrder::CloseOnly;
    if (text == "play-fail") return PlaybackOrder::PlayFailure;
    return std::nullopt;
}

void StandaloneAdMediationClient::SetPlaybackOrder(PlaybackOrder order) {
    std::lock_guard lock(mutex_);
    order_ = order;
}

StandaloneAdMediationClient::PlaybackOrder StandaloneAdMediationClient::playbackOrder() const {
    std::lock_guard lock(mutex_);
    return order_;
}

void StandaloneAdMediationClient::SetInterstitialOrder(InterstitialOrder order) {
    std::lock_guard lock(mutex_);
    interstitialOrder_ = order;
}

StandaloneAdMediationClient::InterstitialOrder StandaloneAdMediationClient::interstitialOrder() const {
    std::lock_guard lock(mutex_);
    return interstitialOrder_;
}

std::optional<StandaloneAdMediationClient::InterstitialOrder> StandaloneAdMediationClient::ParseInterstitialOrder(
    std::string_view text) {
    if (text == "show-close") return InterstitialOrder::ShowThenClose;
    if (text == "play-fail") return InterstitialOrder::PlayFailure;
    if (text == "fail-close") return InterstitialOrder::FailureThenClose;
    return std::nullopt;
}

void StandaloneAdMediationClient::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

// Without a presenter, play is queued at once. With one, nothing plays until the presenter calls
// the callback it was given, and kPlayDelay counts from then.
void StandaloneAdMediationClient::Present(Kind kind, std::function<void()> play) {
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the presenter runs without the lock and may call back into the client.
        presenter = presenter_;
    }
    if (!presenter) {
        worker_->After(kPlayDelay, std::move(play));
        return;
    }
    // The worker dies first when the client goes, so `play` (which uses the
    // client) never runs after that: a late `finished` finds no worker.
    std::weak_ptr<DelayedWorker> worker = worker_;
    // Shared by all copies of the callback, so calling it twice, even from two threads, queues a
    // single playback.
    auto once = std::make_shared<std::atomic_bool>(false);
    presenter(kind, [worker, once, play = std::move(play)] {
        if (once->exchange(true)) return;
        if (const std::shared_ptr<DelayedWorker> live = worker.lock()) live->After(kPlayDelay, play);
    });
}

void StandaloneAdMediationClient::ShowRewarded(const std::string& placementId) {
    {
        std::lock_guard lock(mutex_);
        // Erasing is both the readiness test and the claim: of two quick shows for one loaded ad,
        // the second finds nothing and returns without raising a handler.
        if (!rewardedReady_.erase(placementId)) return;
    }
    Present(Kind::Rewarded, [this, placementId] {
        PlayRewarded(placementId);
        // Queued once the playback handlers have returned, after a play failure too.
        Load(Kind::Rewarded, placementId);
    });
}

// Worker thread.
void StandaloneAdMediationClient::PlayRewarded(const std::string& placementId) {
    using R = RewardedHandlers;
    // Read once, so a change made while the handlers run applies from the next show.
    const PlaybackOrder order = playbackOrder();
    if (order == PlaybackOrder::PlayFailure) {
        Raise(Kind::Rewarded, &R::onPlayFail, nullptr, placementId);
        return;
    }
    Raise(Kind::Rewarded, &R::onVideoStart, nullptr, placementId);
    Raise(Kind::Rewarded, &R::onVideoEnd, nullptr, placementId);
    // After start and end, RewardThenClose gives reward then close, CloseThenReward gives close
    // then reward, and CloseOnly gives close alone.
    if (order == PlaybackOrder::RewardThenClose) Raise(Kind::Rewarded, &R::onReward, nullptr, placementId);
    Raise(Kind::Rewarded, &R::onClose, nullptr, placementId);
    if (order == PlaybackOrder::CloseThenReward) Raise(Kind::Rewarded, &R::onReward, nullptr, placementId);
}

void StandaloneAdMediationClient::ShowInterstitial(const std::string& placementId) {
    {
        std::lock_guard lock(mutex_);
        if (!interstitialReady_.erase(placementId)) return;
    }
    Present(Kind::Interstitial, [this, placementId] {
        PlayInterstitial(placementId);
        Load(Kind::Interstitial, placementId);
    });
}

// Worker thread.
void StandaloneAdMediationClient::PlayInterstitial(const std::string& placementId) {
    using I = InterstitialHandlers;
    const InterstitialOrder order = interstitialOrder();
    if (order == InterstitialOrder::ShowThenClose) {
        Raise(Kind::Interstitial, nullptr, &I::onShow, placementId);
        Raise(Kind::Interstitial, nullptr, &I::onVideoStart, placementId);
        Raise(Kind::Interstitial, nullptr, &I::onVideoEnd, placementId);
    } else {
        Raise(Kind::Interstitial, nullptr, &I::onVideoFail, placementId);
    }
    // ShowThenClose raises show, start, end and close; FailureThenClose raises fail and close;
    // PlayFailure raises fail and stops there.
    if (order != InterstitialOrder::PlayFailure) Raise(Kind::Interstitial, nullptr, &I::onClose, placementId);
}

// Reads extra_ without locking, as Raise calls it with the mutex already held.
std::string StandaloneAdMediationClient::CallbackInfo(const std::string& placementId) const {
    Json info = {{"network_firm_id", 0}, {"adsource_id", "standalone"}, {"placement_id", placementId}};
    // Extra pairs win over the fixed fields: a pair of network_firm_id and 7 replaces the number 0
    // with the string "7".
    for (const auto& [key, value] : extra_) info[key] = value;
    return info.dump();
}

// Worker thread. The handlers are copied under the lock and run outside it.
void StandaloneAdMediationClient::Raise(Kind kind, Handler RewardedHandlers::*rewarded,
                                        Handler InterstitialHandlers::*interstitial, const std::string& placementId) {
    std::vector<Handler> handlers;
    EventArgs args;
    {
        std::lock_guard lock(mutex_);
        // A null member pointer means the event is not raised for this kind, as with onShow, which
        // rewarded ads lack.
        if (kind == Kind::Rewarded && rewarded)
            for (const RewardedHandlers& h : rewarded_) handlers.push_back(h.*rewarded);
        if (kind == Kind::Interstitial && interstitial)
            for (const InterstitialHandlers& h : interstitial_) handlers.push_back(h.*interstitial);
        args.placementId = placementId;
        args.callbackInfo = CallbackInfo(placementId);
        if (!initialized_) args.errorMessage = "not initialised";
    }
    for (const Handler& handler : handlers)
        if (handler) handler(args);
}

}  // namespace engine
