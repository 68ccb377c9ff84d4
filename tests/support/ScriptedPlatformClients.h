/*
 * Stands in for the login, compliance and ad clients without any platform behind them. Calls land
 * in public vectors, counters and flags that a test reads directly. Callbacks are either stored
 * until the test fires them or, where answerAtOnce is set, run inside the call itself, which
 * covers callers that must cope with both timings. Nothing is locked, so the code under test and
 * the test must share a thread.
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdMediationClient.h"
#include "engine/platform/TapCompliance.h"
#include "engine/platform/TapTapClient.h"

// Test doubles of the platform clients: every call is recorded and every
// answer is given by the test, when it chooses, on the calling thread.
namespace moto_test {

class ScriptedTapTap : public engine::TapTapClient {
public:
    std::vector<CoreOptions> inits;
    std::vector<std::vector<std::string>> logins;
    std::vector<LoginCallback> pendingLogins;
    std::vector<AccountCallback> pendingAccounts;
    bool answerAtOnce = false;  // complete logins and account look-ups in the call
    // Used only for immediate answers; FinishAccount passes its own. Set it to nullopt to answer
    // that no account was found.
    std::optional<Account> account = Account{"union-7", "open-7", "Rider"};

    void Init(const CoreOptions& core, const std::vector<ComplianceOptions>& modules) override {
        // Every core configuration is kept, but only the latest module list.
        inits.push_back(core);
        lastModules = modules;
    }
    bool initialized() const override { return !inits.empty(); }
    void LoginWithScopes(const std::vector<std::string>& scopes, LoginCallback done) override {
        // Recorded before answering, so logins counts calls in both modes, while pendingLogins
        // holds only the unanswered ones.
        logins.push_back(scopes);
        if (answerAtOnce) return done(Result{});
        pendingLogins.push_back(std::move(done));
    }
    void GetCurrentAccount(AccountCallback done) override {
        if (answerAtOnce) return done(Result{}, account);
        pendingAccounts.push_back(std::move(done));
    }
    void FinishLogin(Result result) {
        // Answers the oldest request and needs at least one pending. The callback is taken out of
        // the list before it runs, because it may start another login and so grow the same vector.
        auto done = pendingLogins.front();
        pendingLogins.erase(pendingLogins.begin());
        done(result);
    }
    void FinishAccount(Result result, std::optional<Account> found) {
        // Same order as FinishLogin: remove first, then call, since the callback may ask for the
        // account again.
        auto done = pendingAccounts.front();
        pendingAccounts.erase(pendingAccounts.begin());
        done(result, found);
    }
    std::vector<ComplianceOptions> lastModules;
};

class ScriptedCompliance : public engine::TapCompliance {
public:
    Callback callback;
    int registrations = 0;
    std::vector<std::string> startups;
    std::optional<int> answerAtOnce;  // a code sent back from Startup itself

    void RegisterCallback(Callback c) override {
        // A later registration replaces the earlier callback; the counter reveals repeats.
        callback = std::move(c);
        ++registrations;
    }
    void Startup(const std::string& unionId) override {
        startups.push_back(unionId);
        // The caller gets its code before Startup returns, and only if it registered first.
        if (answerAtOnce && callback) callback(*answerAtOnce, "scripted");
    }
    void Send(int code) {
        if (callback) callback(code, "scripted");
    }
};

class ScriptedAds : public engine::AdMediationClient {
public:
    // Tests raise ad events by calling the stored handlers themselves; showing an ad only counts
    // and fires none of them.
    RewardedHandlers rewarded;
    InterstitialHandlers interstitial;
    int rewardedRegistrations = 0;
    int interstitialRegistrations = 0;
    std::string appId, appKey;
    bool debugLog = false;
    Pairs extra;
    std::vector<std::string> autoLoadRewarded, autoLoadInterstitial;
    bool rewardedReady = false, interstitialReady = false;
    int rewardedShown = 0, interstitialShown = 0;

    void SetDebugLog(bool on) override { debugLog = on; }
    void Init(const std::string& id, const std::string& key) override {
        appId = id;
        appKey = key;
    }
    void SetRewardedLocalExtra(const std::string&, const Pairs& e) override { extra = e; }
    void AddRewardedHandlers(RewardedHandlers h) override {
        rewarded = std::move(h);
        ++rewardedRegistrations;
    }
    void AutoLoadRewarded(const std::vector<std::string>& ids) override { autoLoadRewarded = ids; }
    void AddInterstitialHandlers(InterstitialHandlers h) override {
        interstitial = std::move(h);
        ++interstitialRegistrations;
    }
    void AutoLoadInterstitial(const std::vector<std::string>& ids) override { autoLoadInterstitial = ids; }
    // One flag answers for every ad id, and showing an ad does not clear it.
    bool IsRewardedReady(const std::string&) const override { return rewardedReady; }
    void ShowRewarded(const std::string&) override { ++rewardedShown; }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string&) override { ++interstitialShown; }
};

}  // namespace moto_test
