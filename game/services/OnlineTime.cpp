/*
 * Counts play time as a stored total plus the span since a moving time mark. Awake loads the total
 * and sets the mark; ticks, loss of focus and quitting all go through TrackOnlineTime, which adds
 * the span, moves the mark, saves and sends an analytics event.
 */
#include "services/OnlineTime.h"

#include "base/SDKControllerBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"

float OnlineTime::TotalOnlineTime() const {
    return mTotalOnlineTime + (engine::Time::realtimeSinceStartup() - mLastRecordTime);
}

void OnlineTime::SetTotalOnlineTime(float seconds) {
    mTotalOnlineTime = seconds;
    SDKControllerBase::SetFloat(kTotalOnlineTimeKey, seconds);
    engine::PlayerPrefs::Save();
}

void OnlineTime::TrackOnlineTime() {
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - mLastRecordTime;
    // The mark moves together with the total, so no span counts twice: total 100, mark 40 and now
    // 70 give total 130 and mark 70.
    mLastRecordTime = now;
    SetTotalOnlineTime(mTotalOnlineTime + elapsed);
    // Without the bridge on this object only the event is skipped; the total is already saved.
    if (TovuApplication* bridge = gameObject()->GetComponent<TovuApplication>()) {
        engine::Json values = engine::Json::object();
        values["time"] = elapsed;
        values["AppTag"] = bridge->appTag();
        bridge->AnalyticsCustom("Event_GameRunTime", values);
    }
}

void OnlineTime::Awake() {
    mTotalOnlineTime = SDKControllerBase::GetFloat(kTotalOnlineTimeKey, 0.0f);
    mLastRecordTime = engine::Time::realtimeSinceStartup();
    RegisterMethod("OnTick", [this] { OnTick(); });
    InvokeRepeating("OnTick", kTickSeconds, kTickSeconds);
}

void OnlineTime::OnApplicationFocus(bool focus) {
    // Regaining focus only moves the mark, so the unrecorded time away is not added; losing it
    // records the span so far.
    if (focus)
        mLastRecordTime = engine::Time::realtimeSinceStartup();
    else
        TrackOnlineTime();
}

void OnlineTime::OnApplicationQuit() { TrackOnlineTime(); }
