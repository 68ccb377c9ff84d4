/*
 * Holds the process-wide events in one hub and hands out references to them, so that a sender and
 * a listener that never meet reach the same event object.
 */
#include "base/EventController.h"

namespace {
struct Hub {
    engine::Event<int> getGradeReward;
    engine::Event<bool> stopFollowCamera;
    engine::Event<bool> sdkLoginResult;
    engine::Event<bool> rewardVideoWatchOver;
    engine::Event<> adsVideoClose;
};

Hub& TheHub() {
    // Built at the first call and kept until the process ends, so static initialisation order does
    // not matter to callers.
    static Hub hub;
    return hub;
}
}  // namespace

engine::Event<int>& EventController::getGradeRewardEvent() { return TheHub().getGradeReward; }
engine::Event<bool>& EventController::stopFollowCameraEvent() { return TheHub().stopFollowCamera; }
engine::Event<bool>& EventController::sdkLoginResultEvent() { return TheHub().sdkLoginResult; }
engine::Event<bool>& EventController::rewardVideoWatchOverEvent() { return TheHub().rewardVideoWatchOver; }
engine::Event<>& EventController::adsVideoCloseEvent() { return TheHub().adsVideoClose; }

// Empties the events in place instead of replacing the hub, so references handed out earlier stay
// valid. An event added to the hub needs its own line here, or its listeners leak from one test
// into the next.
void EventController::ClearForTests() {
    Hub& hub = TheHub();
    hub.getGradeReward.Clear();
    hub.stopFollowCamera.Clear();
    hub.sdkLoginResult.Clear();
    hub.rewardVideoWatchOver.Clear();
    hub.adsVideoClose.Clear();
}
