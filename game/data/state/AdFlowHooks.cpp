/*
 * Keeps one process-wide set of hooks and routes each request to its hook, or to a built-in
 * fallback when the slot is empty. Install fills slots one by one, so layers may install their
 * parts separately.
 */
#include "data/state/AdFlowHooks.h"

#include "base/SDKControllerBase.h"
#include "engine/core/Log.h"

// A local static is built on first use, so calls during static initialisation also work.
AdFlowHooks::Set& AdFlowHooks::Current() {
    static Set hooks;
    return hooks;
}

void AdFlowHooks::Install(Set hooks) {
    Set& current = Current();
    if (hooks.createRewardAd) current.createRewardAd = std::move(hooks.createRewardAd);
    if (hooks.showToast) current.showToast = std::move(hooks.showToast);
    if (hooks.openRateBox) current.openRateBox = std::move(hooks.openRateBox);
}

bool AdFlowHooks::RequestRewardAd() {
    if (const Set& current = Current(); current.createRewardAd) return current.createRewardAd();
    SDKControllerBase::CreateRewardAd();
    return true;
}

void AdFlowHooks::Toast(const std::string& text) {
    if (const Set& current = Current(); current.showToast)
        current.showToast(text);
    else
        engine::Debug::Log("Tips: " + text);
}

void AdFlowHooks::RateBox(std::function<void(bool liked)> choice) {
    // The fallback answers before RateBox returns, so callers must be ready for choice to run at
    // once.
    if (const Set& current = Current(); current.openRateBox)
        current.openRateBox(std::move(choice));
    else if (choice)
        choice(false);
}

void AdFlowHooks::ResetForTests() { Current() = Set{}; }
