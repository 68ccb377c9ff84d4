#pragma once
#include "engine/scene/Event.h"

// Process-wide events through which unrelated objects talk.
class EventController {
public:
    // The index of the grade whose reward was just taken.
    static engine::Event<int>& getGradeRewardEvent();
    // true: the follow camera stops following; false: it follows again.
    static engine::Event<bool>& stopFollowCameraEvent();
    // The SDK login result.
    static engine::Event<bool>& sdkLoginResultEvent();
    // A rewarded video ended; true when it was watched to the end.
    static engine::Event<bool>& rewardVideoWatchOverEvent();
    // An ad video was closed.
    static engine::Event<>& adsVideoCloseEvent();

    // Tests: drops every listener.
    static void ClearForTests();
};
