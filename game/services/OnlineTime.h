#pragma once
#include "base/PlayTimeSource.h"
#include "base/TovuApplication.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// Accumulates the player's total time in the game (over all runs) and
// reports the play time every 30 s through the bridge's analytics.
class OnlineTime : public engine::MonoBehaviour, public PlayTimeSource {
public:
    static void Declare(engine::ComponentDecl<OnlineTime>& d) {
        d.Name("OnlineTime").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kTotalOnlineTimeKey = TovuApplication::kTotalOnlineTimeKey;
    static constexpr float kTickSeconds = 30.0f;

    float mTotalOnlineTime = 0.0f;
    int minRequestInterval = 0;
    float mLastRecordTime = 0.0f;

    // Stored total plus the real time since the last record.
    float TotalOnlineTime() const override;
    // Stores and saves.
    void SetTotalOnlineTime(float seconds);

    // Adds the time since the last record and reports it.
    void TrackOnlineTime();
    void OnTick() { TrackOnlineTime(); }

    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
};
