/*
 * Show subscribes to the SDK login result, whose latest value decides whether a press runs the
 * stored callback; OnDestroy drops the subscription.
 */
#include "framework/SplashNode.h"

#include "base/EventController.h"
#include "engine/core/Log.h"

void SplashNode::Show(std::function<void()> callback) {
    mCallback = std::move(callback);
    mShown = true;
    EventController::sdkLoginResultEvent().Add(this, &SplashNode::OnLoginResult);
    engine::Debug::Log("SplashNode: splash shown; the start button waits for the SDK login");
}

void SplashNode::OnLoginResult(bool success) { mStartEnabled = success; }

void SplashNode::OnPressStart() {
    // A press before a successful login, or with an empty callback, does nothing.
    if (mStartEnabled && mCallback) mCallback();
}

void SplashNode::OnDestroy() { EventController::sdkLoginResultEvent().Remove(this, &SplashNode::OnLoginResult); }
